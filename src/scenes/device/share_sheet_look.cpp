#include "scenes/device/share_sheet_look.h"

#include "platform/local/share_sheet.h"
#include "scenes/device/sheet_frame.h"

namespace lumora {
namespace {

void BuildShareSheet(Node& root) {
  auto& sheet = root.Add<ShareSheet>();
  const Ui body = SheetFrame(sheet, "Share", 790).Across(48);

  const Ui card = body.Card().Top(590, 6);
  sheet.image = card.Picture().Left(310, 28).Down(28, 28).Get<RawImage>();
  const Ui words = card.Box().Across(372, 32);
  sheet.subject = words.Label("", 52).Top(80, 130).Aligned(Align::Left).Get<Text>();
  sheet.text = words.Paragraph("", theme::kCaption).Top(230, 210).Aligned(Align::Left).Get<Text>();

  const Ui buttons = body.Box().Bottom(theme::kButtonHeight, 32);
  const Ui copy = buttons.PillButton("Copy text", HANDLER(sheet, CopyText), theme::kSoftAction);
  Text& label = copy.Column(0, 2, theme::kMargin).Child("Label").Get<Text>();
  sheet.OnCopied.Add(&label, [&label] { label.text = "Copied"; });
  buttons.PillButton("Open image", HANDLER(sheet, OpenFile)).Column(1, 2, theme::kMargin);
}

}  // namespace

Template ShareSheetLook() { return {"ShareSheet", BuildShareSheet}; }

}  // namespace lumora
