#include "scenes/photos/creation_popup_look.h"

#include <fmt/core.h>

#include "engine/ui/square_fitter.h"
#include "photos/creation/creation_popup.h"
#include "scenes/kit/pieces.h"
#include "scenes/photos/notice.h"
#include "scenes/popups/message_panel.h"

namespace lumora {
namespace {

constexpr float kControlsHeight = 420;

// The largest square between the top bar and the controls.
Ui Viewport(Ui parent) {
  const Ui room = parent.Box().Across(theme::kMargin).Down(theme::kTopBarHeight, kControlsHeight);
  const Ui square = room.Box("Viewport");
  square.Add<SquareFitter>();
  return square;
}

void Title(Ui step, std::string text) {
  step.Label(std::move(text), 68).Top(theme::kTopBarHeight).Across(180).Aligned(Align::Left);
}

Button& SideButton(Ui row, float x, std::string icon, std::string caption, Handler handler) {
  const Ui button = row.RoundButton(std::move(icon), std::move(handler), theme::kAction);
  button.Size(132, 132).At(Anchor::Center, x);
  button.Label(std::move(caption), theme::kCaption, theme::kQuietText).Bottom(50, -64).Width(240);
  return button.Get<Button>();
}

Button& Shutter(Ui row, Handler handler) {
  const Ui ring = row.Ring(220, 12, theme::kAction).OnClick(std::move(handler));
  ring.Disc(172, theme::kAction).Icon("photo_camera", 84, kWhite);
  return ring.Get<Button>();
}

// What stands in place of the preview while no camera runs, and which buttons work meanwhile.
void BuildCameraStates(Ui step, CreationPopup& popup, Button& shutter, Button& change) {
  const Ui card = Viewport(step).Card().Named("NoCamera").Hidden();
  const Ui notice = card.Box().Height(600).Across(36);
  notice.Disc(200, theme::kSoftAction).Top(200).Icon("no_photography", 110, theme::kAction);
  Text& heading = notice.Label("", 56).Top(80, 228).Get<Text>();
  notice.Paragraph("You can still make a picture\nfrom an image in your gallery.").Top(120, 316);
  notice.PillButton("Open gallery", HANDLER(popup, GalleryButtonClicked))
      .Bottom(theme::kButtonHeight)
      .Width(480);

  CameraPlugin& camera = *popup.m_cameraPlugin;
  const auto show = [&, card](std::string trouble) {
    card.node().SetActive(!trouble.empty());
    shutter.interactable = trouble.empty();
    change.interactable = camera.DeviceCount() > 0;
    heading.text = std::move(trouble);
  };
  camera.InitComplete.Add(&popup,
                          [show](bool started) { show(started ? "" : "No access to the camera"); });
  camera.OnUnavailable.Add(&popup, [show, &camera] {
    show(camera.DeviceCount() > 0 ? "The camera did not start" : "No camera found");
  });
}

void BuildCameraStep(Ui page, CreationPopup& popup) {
  const Ui step = page.Box("CameraStep");
  popup.m_firstButtonsBlock = step;
  Title(step, "Take a photo");
  step.RoundButton("close", HANDLER(popup, CloseButtonClick)).At(Anchor::TopLeft, 94, 90);

  const Ui row = step.Box().Bottom(kControlsHeight);
  SideButton(row, -320, "photo_library", "Gallery", HANDLER(popup, GalleryButtonClicked));
  Button& shutter = Shutter(row, HANDLER(popup, PhotoButtonClicked));
  Button& change =
      SideButton(row, 320, "cameraswitch", "Switch", HANDLER(popup, ChangeCameraButtonCLicked));
  BuildCameraStates(step, popup, shutter, change);
}

void BuildQualitySlider(Ui step, CreationPopup& popup) {
  const Ui card = step.Card().Named("Quality").Bottom(200, 186).Across(theme::kMargin);
  popup.GO_Slider = card;
  const Ui words = card.Box().Top(60, 24).Across(44);
  words.Label("Detail").Left(300).Aligned(Align::Left);
  Text& result = words.Label("", theme::kCaption, theme::kQuietText).Right(600).Get<Text>();
  result.align = Align::Right;

  const Ui track = card.ProgressBar(2.5f).Named("QualitySlider").Bottom(20, 52).Across(76);
  const Ui handle = track.Disc(68, theme::kAction).Shadowed();
  handle.Disc(28, kWhite);
  Slider& slider = track.Get<Slider>();
  slider.min_value = 0.6f;
  slider.handle = handle;
  popup.m_qualitySlider = slider;
  slider.OnValueChanged.Add(&popup, &CreationPopup::QualitySliderValueChanged);
  slider.OnValueChanged.Add(&result, [&result, &popup](float) {
    result.text =
        fmt::format("{0} × {0} cells, up to {1} colours", popup.CellsPerSide(), popup.ColorLimit());
  });
}

void BuildConfirmStep(Ui page, CreationPopup& popup) {
  const Ui step = page.Box("ConfirmStep").Hidden();
  popup.m_okButtonsBlock = step;
  Title(step, "Frame it");
  step.RoundButton("close", HANDLER(popup, CloseButtonClick)).At(Anchor::TopLeft, 94, 90);
  step.Label("Drag to move\nPinch or scroll to zoom", 32, theme::kQuietText)
      .Top(theme::kTopBarHeight)
      .Right(440, 40)
      .Aligned(Align::Right);
  BuildQualitySlider(step, popup);

  const Ui buttons = step.Box().Bottom(theme::kButtonHeight, 30).Across(theme::kMargin);
  buttons.PillButton("Back", HANDLER(popup, BackButtonClick), theme::kSoftAction)
      .Column(0, 2, theme::kMargin);
  buttons.PillButton("OK", HANDLER(popup, OkButtonClick)).Column(1, 2, theme::kMargin);
}

}  // namespace

void BuildCreationPopup(Node& root) {
  auto& popup = root.Add<CreationPopup>();
  popup.m_cameraPlugin = root.Add<CameraPlugin>();
  const Ui page = Page(root);

  const Ui frame = Viewport(page).Card();
  popup.m_inputReceiver = frame.Add<CreationPopupInputReceiver>();
  popup.m_image = frame.Picture().Inset(22).Get<RawImage>();
  BuildCameraStep(page, popup);
  BuildConfirmStep(page, popup);

  popup.GO_PopupOverSize =
      Notice(root, "🐘", "This image is too large",
             fmt::format("The limit is {} MB as a PNG: a photo\nof about 900 × 900 pixels.",
                         CreationPopup::kLargestImageMiB),
             HANDLER(popup, ClosePopupOverSize));
  // Its own, so that a message goes with the popup.
  BuildMessagePanel(root);
}

}  // namespace lumora
