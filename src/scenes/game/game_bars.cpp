/*
 * Builds the frame around a picture being coloured: top bar, bottom bar with the palette, and an
 * overlay for floating controls. BuildGameBars lays these out, gives the moving parts to
 * GameScreen and the palette, counters and progress to ColorsPanel, and returns the places a scene
 * may add to. The palette's buttons and the splashes of paint are templates, added to a scene's
 * list by AddPaletteTemplates. The premium cover and the deeper shadow are helpers for the scenes.
 */
#include "scenes/game/game_bars.h"

#include "coloring2d/view/paint_particle.h"
#include "engine/ui/sprites.h"
#include "rewards/effects/vfx.h"
#include "scenes/kit/pieces.h"

namespace lumora {
namespace {

constexpr float kPaletteHeight = 200;
constexpr float kToolRowHeight = 150;
constexpr float kEdgeShadow = 18;
constexpr float kSwatch = 112;
// The progress ring is 112 + 2 * 15 = 142 wide, so it just fits within this width. ColorsPanel
// gets the same number to place the buttons by.
constexpr float kColorButtonWidth = 146;

// Narrows a full-width row to its buttons when they are few, which centres them.
class HugsContent : public Component {
  void Layout() override {
    // Measured against the parent, since this row's own width is what the result changes. In a
    // parent 1080 wide, content of 700 leaves 380 spare and the row shrinks by that. Content of
    // 1500 gives -420, which is cut to 0: the row keeps its full width and scrolls.
    const float spare = node().parent()->Size().x - node().Get<ScrollView>()->content->Size().x;
    node().size_delta.x = -std::max(spare, 0.f);
  }
};

// An opaque bar that no finger passes.
Ui Bar(Ui parent, std::string name) {
  return parent.Panel(theme::kPage).Named(std::move(name)).Blocking();
}

// The shadow that a bar casts on the picture.
Ui Shade(Ui bar, float top_alpha, float bottom_alpha) {
  const Ui shade = bar.Panel(theme::kText.WithAlpha(top_alpha));
  shade.Get<Shape>().bottom_color = theme::kText.WithAlpha(bottom_alpha);
  return shade;
}

// Swells a node from `from` times its size with a little bounce.
AnimationState Pop(Node& node, float from, float seconds) {
  return {.seconds = seconds, .pose = [&node, from](float t) {
            node.scale = Vec3(glm::mix(from, 1.f, Eased(Ease::OutBack, t)));
          }};
}

void BuildColorImage(Node& node) {
  const Ui root = Ui(node).Size(kColorButtonWidth, kPaletteHeight - 24);
  auto& image = root.Add<ColorImage>();
  image.btn = root.OnClick(HANDLER(image, Click)).Get<Button>();
  // A disabled button keeps its full colour, so a swatch still shows its paint when it cannot be
  // pressed.
  image.btn->disabled_opacity = 1;

  const Ui swatch = root.Disc(kSwatch, kWhite);
  image.m_image = swatch.Get<Shape>();
  // Sets the palest colours off from the bar.
  swatch.Ring(0, 2, theme::kText.WithAlpha(0.1f)).Inset(0);
  image.m_title = swatch.Label("", theme::kHeading).Get<Text>();
  const Ui tick = swatch.Icon("check", 60);
  image.tick = tick.Get<Text>();
  // Two rings of the same size lie on each other: the pale one is the track, and the darker one, a
  // child of it, shows progress by its fill amount.
  const Ui track = swatch.Ring(0, 9, theme::kSoftAction).Inset(-15);
  image.m_imgSlider = track.Ring(0, 9, theme::kAction).Inset(0).Get<Shape>();
  image.m_imgSlider->fill_amount = 0;
  image.anim = root.Add<Animator>().AddState("DoneColor", Pop(tick.node(), 0.2f, 0.35f));
}

// In canvas units; it takes its colours when it is played.
void BuildSplash(Node& node) {
  auto& drops = node.Add<ParticleSystem>(ParticleStyle{.burst = 9,
                                                       .lifetime = {0.3f, 0.5f},
                                                       .size = {16, 34},
                                                       .speed = {220, 520},
                                                       .gravity = 420,
                                                       .drag = 0.99f,
                                                       .texture = Sprites::Icon("lens")});
  // The burst waits for a call to play, so a splash that is merely switched on shows nothing.
  drops.plays_on_enable = false;
  drops.sorting_order = 1;
  node.Add<VFX>();
}

void BuildPalette(Ui bar, ColorsPanel& panel) {
  const Ui row = bar.Scroll(Axis::Horizontal).Bottom(kPaletteHeight, theme::kBannerHeight);
  // The selected swatch rises, so the row hangs a little low.
  row.Content().Down(12, -12);
  row.Add<HugsContent>();
  panel.scrollRect = row.Get<ScrollView>();
  panel.button_width = kColorButtonWidth;
  panel.button_spacing = 4;
  panel.row_padding = 26;

  // A child of the bar and not of the row's content, so scrolling does not carry it along by
  // itself.
  const Ui pointer = bar.Box("ColorPointer").Hidden();
  pointer.Pill(theme::kAction).Size(36, 8).At(Anchor::Bottom, -5, 11);
  panel.m_colorPointer = pointer.Add<ColorPointer>();
}

void BuildCellsLeft(Ui overlay, ColorsPanel& panel) {
  const Ui pill = Floating(overlay.Pill(theme::kCard)).Size(164, 76).At(Anchor::TopLeft, 98, 72);
  // The ring keeps a pale colour visible against the card, as on the swatches.
  const Ui dot = pill.Disc(40, kWhite).At(Anchor::Left, 38);
  dot.Ring(40, 2, theme::kText.WithAlpha(0.1f));
  panel.restColorIndicator = dot.Get<Shape>();
  panel.restLabel = pill.Label("", 38).Across(64, 14).Get<Text>();
  panel.restColorPanel =
      pill.Add<Animator>().AddState("RestPanelDefaultAni", Pop(pill.node(), 0.8f, 0.25f));
}

// Hands the slider to the panel and returns the bar itself, so that a scene can attach more to it.
Ui BuildProgress(Ui top_bar, ColorsPanel& panel) {
  const Ui column = top_bar.Box("Progress").Across(176, 330);
  panel.txtProgress = column.Label("0%").Top(56, 34).Aligned(Align::Left).Get<Text>();
  const Ui bar = column.ProgressBar(1).Top(28, 104);
  panel.sliderProgress = bar.Get<Slider>();
  return bar;
}

}  // namespace

GameBars BuildGameBars(GameScreen& screen, Camera& camera, GameBarsOptions options) {
  const float tools_height = options.has_tool_row ? kToolRowHeight : 0;
  // From the bottom up: room for the banner ad, the palette, then the tool row if there is one.
  // The picture's space ends where this begins.
  const float bottom_height = theme::kBannerHeight + kPaletteHeight + tools_height;
  const Ui root = Ui(screen.node()).Hidden();
  // The order of the children decides what lies in front: the work area is behind, the content
  // with the bars over it, and the block plane over both.
  const Ui work_area = root.Box("WorkArea");
  const Ui picture_space = root.Box("PictureSpace").Down(theme::kTopBarHeight, bottom_height);

  const Ui content = root.Box("Content");
  // Built before the bars, so that they cover a floating control where the two meet.
  const Ui overlay = content.Box("Overlay").Down(theme::kTopBarHeight, bottom_height);
  const Ui bottom = Bar(content, "BottomBar").Bottom(bottom_height);
  const Ui top = Bar(content, "TopBar").Top(theme::kTopBarHeight);
  // The negative offset puts the shadow wholly outside the bar, darkest at the bar's edge. The top
  // bar's shadow mirrors it.
  Shade(bottom, 0, 0.07f).Top(kEdgeShadow, -kEdgeShadow);
  Shade(top, 0.07f, 0).Bottom(kEdgeShadow, -kEdgeShadow);
  screen.m_content = content;
  screen.m_topPanels = {top};
  screen.m_bottomPanels = {bottom};
  screen.m_blockPlane = root.Box("BlockPlane").Blocking();

  auto& panel = bottom.Add<ColorsPanel>();
  screen.m_colorsPanel = panel;
  panel.m_mainCamera = camera;
  BuildPalette(bottom, panel);
  BuildCellsLeft(overlay, panel);
  screen.ok_button = overlay.PillButton("Done", HANDLER(screen, OkButtonClick), theme::kDone)
                         .Width(380)
                         .At(Anchor::Bottom, 0, 90)
                         .Hidden();

  top.RoundButton("arrow_back", HANDLER(screen, BackButtonClick)).At(Anchor::Left, 86);
  const Ui progress_bar = BuildProgress(top, panel);
  // Moves the handler out of options, which is a copy of its own, so open_shop must not be read
  // after this.
  const Ui gems = GemBar(top, std::move(options.open_shop)).At(Anchor::Right, 163);
  panel.txtGem = gems.Child("Label").Get<Text>();

  const Ui tool_row = bottom.Box("Tools").Top(tools_height);
  // The order must match the fields of GameBars. They are all of type Ui, so the compiler would
  // not notice two swapped.
  return {work_area, picture_space, overlay, top, progress_bar, gems, tool_row};
}

Ui BuildPremiumCover(Ui root) {
  const Ui cover = root.Box("VideoWaiter").Hidden();
  const Ui page = Page(cover);
  EmptyState(page, "👑", "Unlocking your picture", "It will be yours to keep in a moment.")
      .At(Anchor::Center, 0, 80);
  Spinner(page, 96).At(Anchor::Center, 0, -290);
  return cover;
}

Ui Floating(Ui control) {
  control.Get<Shape>().shadow = {theme::kText.WithAlpha(0.24f), 14, 4};
  return control;
}

// Both particle names get the same builder, so a change to the splash shows in the 2D and the 3D
// game alike.
void AddPaletteTemplates(std::vector<Template>& pooled) {
  pooled.push_back({ColorImage::kTemplate, BuildColorImage});
  pooled.push_back({kPaintParticle2D, BuildSplash});
  pooled.push_back({kPaintParticle3D, BuildSplash});
}

}  // namespace lumora
