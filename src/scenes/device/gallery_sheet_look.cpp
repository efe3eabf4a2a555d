/*
 * Builds the look of the image gallery sheet and of the tiles in it. SheetFrame makes the canvas,
 * the panel and the header; this code fills the body with a scrolling list, a spinner and an empty
 * state. GallerySheet receives the widgets it needs, along with the tile template and the measures
 * of its grid.
 */
#include "scenes/device/gallery_sheet_look.h"

#include "platform/local/gallery_sheet.h"
#include "scenes/device/sheet_frame.h"
#include "scenes/kit/pieces.h"

namespace lumora {
namespace {

void BuildTile(Node& node) {
  const Ui root = node;
  auto& tile = root.Add<GalleryTile>();
  root.Add<Button>();
  root.Panel(theme::kLine);
  tile.image = root.Picture().Get<RawImage>();

  // The icon and the file name are children of this box, so showing the one box brings up both
  // over the picture.
  const Ui damaged = root.Box("Damaged").Hidden();
  tile.damaged = damaged;
  damaged.Icon("broken_image", 110, theme::kQuietText).At(Anchor::Center, 0, 24);
  tile.damaged_name =
      damaged.Label("", 28, theme::kQuietText).Bottom(44, 56).Across(16).Get<Text>();
}

void BuildGallerySheet(Node& root) {
  auto& sheet = root.Add<GallerySheet>();
  sheet.headroom = theme::kTopBarHeight;
  sheet.columns = 3;
  sheet.gap = 12;
  sheet.tile_look = {"Tile", BuildTile};

  // SheetFrame also sets sheet.panel, which the next line follows, so it has to run first.
  const Ui body = SheetFrame(sheet, "", /*height=*/0);
  // SheetFrame returns the body alone, so the title is found by the names it gives its children.
  sheet.title = Ui(*sheet.panel).Child("Header").Child("Label").Get<Text>();
  sheet.list = body.Scroll(Axis::Vertical).Across(20).Get<ScrollView>();
  sheet.spinner = Spinner(body, 120);

  const Ui empty =
      EmptyState(body, "🖼️", "No images yet", "Put PNG or JPEG files into this folder:");
  sheet.empty_state = empty.At(Anchor::Center, 0, 70).Hidden();
  // Hangs below the empty state and reaches 50 units beyond it on both sides. As its child, it is
  // hidden and shown with it.
  const Ui folder = empty.Pill(theme::kCard).Bottom(96, -96).Across(-50);
  sheet.folder_name = folder.Label("", theme::kCaption).Across(36).Get<Text>();
}

}  // namespace

Template GallerySheetLook() { return {"GallerySheet", BuildGallerySheet}; }

}  // namespace lumora
