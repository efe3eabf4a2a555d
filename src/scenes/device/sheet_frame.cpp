#include "scenes/device/sheet_frame.h"

#include "scenes/popups/message_panel.h"

namespace lumora {
namespace {

// Over the game and under the ads.
constexpr int kSheetOrder = 900;
constexpr float kHeaderHeight = 170;

}  // namespace

Ui SheetFrame(DeviceSheet& sheet, std::string title, float height) {
  const Ui root = sheet.node();
  root.Add<Canvas>(kSheetOrder);

  const float whole_height = kHeaderHeight + height + theme::kBannerHeight;
  const Ui dim = root.Panel(theme::kDim).Named("Dim").Covering();
  const Ui panel = dim.Box("Sheet").Bottom(whole_height, -whole_height);
  sheet.panel = panel;
  // Its lower corners lie below the screen.
  panel.Panel(theme::kPage, theme::kCardRadius).Down(0, -theme::kCardRadius);

  const Ui header = panel.Box("Header").Top(kHeaderHeight);
  header.Label(std::move(title), 56).Across(48, 180).Aligned(Align::Left);
  header.RoundButton("close", HANDLER(sheet, CloseSheet)).At(Anchor::Right, 94);
  const Ui body = panel.Box("Body").Down(kHeaderHeight, theme::kBannerHeight);
  // In front of the dim, so that what the sheet has to tell is seen.
  BuildMessagePanel(root);
  return body;
}

}  // namespace lumora
