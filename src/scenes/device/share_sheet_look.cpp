/*
 * Builds the look of the share sheet: a card with picture, subject and text above two buttons.
 * SheetFrame supplies the panel and its body, and ShareSheet gets the widgets to fill. The buttons
 * call the sheet, and its events report back what came of it.
 */
#include "scenes/device/share_sheet_look.h"

#include "platform/local/share_sheet.h"
#include "scenes/device/sheet_frame.h"
#include "scenes/kit/pieces.h"

namespace lumora {
namespace {

void BuildShareSheet(Node& root) {
  auto& sheet = root.Add<ShareSheet>();
  const Ui body = SheetFrame(sheet, "Share", 950).Across(48);

  // The card's parts are stacked by hand: picture 28 to 528, subject 548 to 612, text 614 to 724,
  // within a height of 750. Changing one height means moving those below it.
  const Ui card = body.Card().Top(750, 6);
  sheet.image = card.Picture().Top(500, 28).Across(28).Get<RawImage>();
  sheet.subject = card.Label("", theme::kHeading).Top(64, 548).Across(28).Get<Text>();
  // As wide as can be, since a link cannot be broken.
  sheet.text = card.Paragraph("", theme::kCaption).Top(110, 614).Across(24).Get<Text>();

  const Ui buttons = body.Box().Bottom(theme::kButtonHeight, 32);
  const Ui copy = buttons.PillButton("Copy text", HANDLER(sheet, CopyText), theme::kSoftAction);
  Text& label = copy.Column(0, 2, theme::kMargin).Child("Label").Get<Text>();
  // The label is captured by reference and is also the key of the subscription. Nothing here sets
  // the old text back, so it reads "Copied" from then on.
  sheet.OnCopied.Add(&label, [&label] { label.text = "Copied"; });
  const Ui open = buttons.PillButton("Open image", HANDLER(sheet, OpenFile));
  TellWhen(open.Column(1, 2, theme::kMargin), sheet.OnCannotOpen, "No image viewer");
}

}  // namespace

Template ShareSheetLook() { return {"ShareSheet", BuildShareSheet}; }

}  // namespace lumora
