#include "scenes/prompts/prompts.h"

#include "ads/popup_ads_break.h"
#include "scenes/kit/pieces.h"
#include "screens/prompts/popup_no_internet.h"
#include "screens/prompts/popup_rate.h"

namespace lumora {
namespace {

// None of them slides away either.
template <class Popup>
Popup& AddInstant(Node& root) {
  Popup& popup = root.Add<Popup>();
  popup.m_openStyle = BasePopup::PopupOpenStyle::None;
  return popup;
}

// A modal card that begins with a picture, a heading and two lines of text.
Ui Notice(Node& root, float height, const std::string& emoji, std::string heading,
          std::string text) {
  const Ui card = Modal(root, height);
  EmptyState(card, emoji, std::move(heading), std::move(text)).Top(540, 70).Across(50);
  return card;
}

}  // namespace

void BuildRatePopup(Node& root) {
  auto& popup = AddInstant<PopupRate>(root);
  const Ui card = Notice(root, 1010, "🎨", "Enjoying Lumora?",
                         "Tap the stars to tell us\nhow much you like it.");
  card.RoundButton("close", HANDLER(popup, FastClose), theme::kQuietText)
      .At(Anchor::TopRight, 86, 86);

  const Ui row = card.Box("Stars").Size(750, 150).Bottom(150, 240);
  const Handler stars[] = {HANDLER(popup, Star_1), HANDLER(popup, Star_2), HANDLER(popup, Star_3),
                           HANDLER(popup, Star_4), HANDLER(popup, Star_5)};
  for (int i = 0; i < int(std::size(stars)); ++i) {
    const Ui star = row.Box().Column(i, int(std::size(stars))).OnClick(stars[i]);
    star.Icon("star", 140, theme::kLine);
    popup.listStars.push_back(star.Icon("star", 140, theme::kReward));
  }
  const Ui rate = card.PillButton("Rate", HANDLER(popup, Rate)).Bottom(theme::kButtonHeight, 70);
  TellWhen(rate, popup.OnCannotOpen, "No web browser");
}

void BuildNoInternetPopup(Node& root) {
  auto& popup = AddInstant<PopupNoInternet>(root);
  Notice(root, 840, "📡", "No internet", "Videos need a connection.\nGo online and try again.")
      .PillButton("OK", HANDLER(popup, FastClose))
      .Bottom(theme::kButtonHeight, 70);
}

void BuildAdsBreakPopup(Node& root) {
  AddInstant<PopupAdsBreak>(root);
  EmptyState(Page(root), "☕", "Ad break", "Rest your eyes for a moment.\nYour picture will wait.");
}

}  // namespace lumora
