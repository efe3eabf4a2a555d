#include "scenes/photos/photos_tab.h"

#include "engine/image/transform.h"
#include "engine/ui/sprites.h"
#include "photos/my_photos_popup.h"
#include "scenes/photos/notice.h"

namespace lumora {
namespace {

constexpr char kExample[] = "🦜";

void Print(Ui parent, TexturePtr picture, float x, float y, float tilt) {
  const Ui print = parent.Panel(theme::kCard, 28).Shadowed().Size(380, 400);
  print.At(Anchor::Center, x, y).node().rotation = Euler(0, 0, tilt);
  print.Picture(std::move(picture)).Inset(36);
}

// A photo beside the picture that is made of it.
void BuildExample(Ui stage) {
  const TexturePtr photo = Sprites::Emoji(kExample);
  Print(stage, photo, -226, 10, 6);
  Print(stage, Texture::Make(OverWhite(ResizeNearest(photo->image(), 28, 28))), 226, -10, 0);
  stage.Disc(116, theme::kReward).Shadowed().Icon("arrow_forward", 68);
}

}  // namespace

MenuTab& BuildPhotosTab(Ui tabs, Ui overlays) {
  const Ui root = tabs.Box("Photos").Hidden();
  auto& tab = root.Add<MyPhotosPopup>();
  tab.m_openStyle = BasePopup::PopupOpenStyle::FromRight;

  const Ui column = root.Box().Height(880).Across(theme::kMargin);
  BuildExample(column.Panel(theme::kSoftAction, theme::kCardRadius).Top(500));
  column.Label("Colour your own photos", 64).Top(90, 524);
  column.Paragraph("Take a photo or pick one from your gallery\nand turn it into pixel art.")
      .Top(110, 616);
  column.PillButton("Create a picture", HANDLER(tab, StartCreating)).Bottom(theme::kButtonHeight);

  tab.PopupComingSoon =
      Notice(overlays, "📸", "Coming soon", "Pictures from your own photos\nare on their way.",
             HANDLER(tab, HidePopupComingSoon));
  return tab;
}

}  // namespace lumora
