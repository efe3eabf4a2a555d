/*
 * Builds a bottom sheet of four stacked buttons on a canvas of its own, over a dim that dismisses
 * it when tapped. The buttons start without captions; ActionSheetUI gets each button with its
 * label and is told the place of the one pressed.
 */
#include "scenes/launch/action_sheet_look.h"

#include "scenes/kit/ui.h"
#include "screens/works/action_sheet.h"

namespace lumora {
namespace {

constexpr int kOverTheScreens = 20;
// From the bottom up: the way out is the quietest, the likeliest choice the loudest.
constexpr Color kButtonColors[] = {theme::kPage, theme::kSoftAction, theme::kSoftAction,
                                   theme::kAction};
// From one button's bottom edge to the next: 126 plus a gap of 24 makes 150.
constexpr float kPitch = theme::kButtonHeight + 24;
constexpr float kPadding = 44;

}  // namespace

void BuildActionSheet(Node& scene) {
  const Ui canvas = scene.AddChild("ActionSheet");
  canvas.Add<Canvas>(kOverTheScreens);
  auto& sheet = canvas.Add<ActionSheetUI>();
  // The dim is itself a button, and a pressed scale of 1 keeps it at full size while held.
  canvas.Panel(theme::kDim).OnClick(HANDLER(sheet, Dismiss)).Get<Button>().pressed_scale = 1;

  // Three pitches and one last button between two paddings: 88 + 126 + 450 = 664.
  const float height =
      2 * kPadding + theme::kButtonHeight + kPitch * (std::size(kButtonColors) - 1);
  const Ui card = canvas.Card().Bottom(height, theme::kBannerHeight + 16);
  // Blocking keeps taps between the buttons from reaching the dim and closing the sheet.
  card.Across(theme::kMargin).Blocking();

  for (int place = 0; place < int(std::size(kButtonColors)); ++place) {
    // Captures `place` by value, since the loop variable changes and is gone by the time of a tap.
    const auto choose = [&sheet, place] { sheet.OnButtonClick(place); };
    const Ui button =
        card.PillButton("", {"OnButtonClick", {&sheet, choose}}, kButtonColors[place]);
    button.Bottom(theme::kButtonHeight, kPadding + kPitch * float(place)).Across(kPadding);
    auto& entry = button.Add<ActionSheetButton>();
    entry.button = button.Get<Button>();
    entry.label = button.Child("Label").Get<Text>();
    // Added in order of place, so an index into `buttons` equals the number passed to
    // OnButtonClick, with 0 at the bottom.
    sheet.buttons.emplace_back(entry);
  }
}

}  // namespace lumora
