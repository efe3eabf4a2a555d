/*
 * Builds the picture tiles, the rows and grids that hold them, and the row of category chips. The
 * builders create the nodes and store them in the fields of the tile, grid or chip, which later
 * shows, hides and fills them; most optional marks therefore start hidden. Rows and chips are
 * returned as templates, and a grid knows its row template only by name.
 */
#include "scenes/tiles/tiles.h"

#include "engine/render/particle_system.h"
#include "engine/ui/sprites.h"
#include "scenes/kit/pieces.h"

namespace lumora {
namespace {

Ui InCorner(Ui mark, Anchor corner, float scale) {
  // Half the mark plus a margin of 22, both scaled, gives the distance of its centre from the
  // corner. A disc of 72 sits at 58, or at 29 at half scale. The mark's size is read here, so it
  // must be set before the call.
  const Vec2 inset = (mark.node().size_delta / 2.f + 22.f) * scale;
  mark.node().scale = {scale, scale, 1};
  return mark.At(corner, inset.x, inset.y).Hidden();
}

}  // namespace

PictureView& BuildPictureView(Ui parent) {
  // Made in a statement of its own, because C++ does not fix the order in which arguments are
  // evaluated. This picture has to come first, so that the second one lies over it.
  RawImage& image = parent.Picture().Get<RawImage>();
  return parent.Add<PictureView>(image, parent.Picture().Get<RawImage>());
}

Ui Glitter(Ui parent) {
  const Ui glitter = parent.Box("Glitter").Hidden();
  // Gold fills two of the three colour entries, so it outweighs the tinted one.
  glitter.Add<ParticleSystem>(ParticleStyle{
      .per_second = 6,
      .loops = true,
      .lifetime = {0.8f, 1.4f},
      .size = {34, 66},
      .twinkles = true,
      .colors = {theme::kReward, theme::kReward, Lerp(theme::kAction, kWhite, 0.4f)},
      .texture = Sprites::Icon("auto_awesome"),
  });
  return glitter;
}

// `tile` must already be on `root`, as the click goes straight to it. `mark_scale` shrinks the
// picture's margin along with the marks, so at 0.5 the margin is 32; the spinner and the text keep
// their size.
void BuildTile(Ui root, PictureTile& tile, float mark_scale) {
  root.OnClick(HANDLER(tile, Click)).Get<Button>().pressed_scale = 0.97f;
  const Ui card = root.Card();
  const Ui picture = card.Box().Inset(64 * mark_scale);
  tile.m_view = BuildPictureView(picture);
  tile.GO_FX = Glitter(picture);
  tile.m_imageWaiter = Spinner(card, 72);
  const Ui unavailable = card.Box("Unavailable").Hidden();
  unavailable.Icon("broken_image", 130 * mark_scale, theme::kQuietText)
      .At(Anchor::Center, 0, 30 * mark_scale);
  unavailable.Label("Not available", theme::kCaption, theme::kQuietText)
      .Bottom(50, 70 * mark_scale)
      .Across(16);
  // Filled in before the tile is used, so the tile can swap the picture for this notice without
  // building anything.
  tile.m_unavailable = unavailable;

  const Ui tick = card.Disc(72, theme::kDone);
  tick.Icon("check", 52, kWhite);
  tile.m_completedMark = InCorner(tick, Anchor::TopRight, mark_scale);
  // Words keep their size on a small tile, so that they can still be read.
  tile.m_3dMark = InCorner(Badge(card, "3D", theme::kAction).Width(96), Anchor::BottomLeft, 1);
}

void BuildImagePreview(Ui root, ImagePreview& tile, float mark_scale) {
  // Comes first, so that the marks added to `root` afterwards are drawn over the card.
  BuildTile(root, tile, mark_scale);
  // Easy and Hard share a corner and both start hidden, so at most one of them should be shown at
  // a time.
  tile.GO_LevelEasy = InCorner(Badge(root, "Easy", theme::kDone), Anchor::TopLeft, 1);
  tile.GO_LevelHard = InCorner(Badge(root, "Hard", theme::kAlert), Anchor::TopLeft, 1);
  tile.m_adLocked = InCorner(VideoMark(root, 76), Anchor::BottomRight, mark_scale);
}

Template RowTemplate(std::string name, PictureTile& (*build_tile)(Ui)) {
  // Runs once for each row created. The previews are stored from left to right, so an index in
  // m_previews is also the column.
  return {std::move(name), [build_tile](Ui root) {
            auto& row = root.Add<GroupOfPreviews>();
            for (int column = 0; column < PreviewGrid::kColumns; ++column) {
              const Ui place = root.Box().Column(column, PreviewGrid::kColumns, 20);
              row.m_previews.emplace_back(build_tile(place));
            }
          }};
}

PreviewGrid& BuildGrid(Ui root, std::string row_template, Ui empty_state) {
  const Ui scroll = root.Scroll(Axis::Vertical);
  auto& grid = root.Add<PreviewGrid>();
  // Must match the name given to RowTemplate, since the grid has nothing else to find its rows by.
  grid.row_template = std::move(row_template);
  grid.m_scrollRect = scroll.Get<ScrollView>();
  // Inside the scroll view, so that a finger on it still stops and drags the list.
  grid.m_blockPlane = scroll.Box("FastScroll").Blocking().Hidden();
  grid.empty_state = empty_state.Hidden();
  return grid;
}

Template ChipTemplate(std::string name, Color color) {
  return {std::move(name), [color](Ui root) {
            // Only the height is fixed here. The width starts at 0, and the chip keeps the
            // background's node so that it can be resized.
            auto& chip = root.Size(0, 92).Add<Chip>();
            root.OnClick(HANDLER(chip, Select));
            const Ui background = root.Pill(color).Width(0);
            chip.rect_tfBG = background;
            // A child of the background, so it moves with it, and built before the label, so the
            // name stays readable on top.
            chip.BGSelect = background.Pill(theme::kAction);
            chip.txtName = root.Label("", 38).Get<Text>();
          }};
}

ChipRow& BuildChipRow(Ui parent) {
  const Ui scroll = parent.Scroll(Axis::Horizontal).Top(kChipRowHeight);
  scroll.Content().Line(Axis::Horizontal, 41, 42);
  // The ChipRow sits on the scroll view's own node, not on `parent`, so hiding the row hides only
  // the strip.
  auto& row = scroll.Add<ChipRow>();
  row.scroll = scroll.Get<ScrollView>();
  return row;
}

}  // namespace lumora
