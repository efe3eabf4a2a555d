/*
 * Purchases go through Pay, which takes the gems and refreshes the balance and the dimmed cards,
 * and then through HandOver, which grants the boosters and shows their icons. Gems from videos and
 * the daily gift go through AddGems instead. Whatever changes the balance has to refresh the cards
 * as well, since they do not watch it themselves.
 */
#include "rewards/shop/popup_shop.h"

#include <fmt/core.h>

#include "ads/ad_moments.h"
#include "app/pools/object_pooling_manager.h"
#include "app/sound/sound_manager.h"
#include "data/preferences/game_data.h"
#include "engine/core/clock.h"
#include "rewards/effects/booster_claim_fx.h"
#include "screens/menu/main_menu.h"

namespace lumora {
namespace {

constexpr int kSalePrice = 80;
constexpr int kFullPrice = 120;
constexpr float kPackIconOffset = 100;

}  // namespace

PopupShop::Pack PopupShop::Pack1() {
  // Computed at each call, so the label and the price charged follow the sale flag: 80 while it is
  // unset, 120 after.
  return {TypeBooster::AUTO_PAINT, TypeBooster::FINDER,
          GameData::BuyPackSale ? kFullPrice : kSalePrice};
}

void PopupShop::FastClose() {
  PlayTapSound();
  // The menu may be absent, as when the shop opens over a picture.
  if (MainMenu::Instance()) MainMenu::Instance()->UpdateGem();
  BasePopup::FastClose();
}

void PopupShop::BuyBooster(int price, TypeBooster typeBooster, int amountbooster) {
  if (Pay(price)) HandOver(typeBooster, amountbooster, 0);
}

void PopupShop::BuyPack(const Pack& pack) {
  if (Pay(pack.price)) {
    // The two icons appear 100 to either side of the centre, so they do not cover each other.
    HandOver(pack.left, kPackAmount, -kPackIconOffset);
    HandOver(pack.right, kPackAmount, kPackIconOffset);
  }
  ShowPack1Price();
}

void PopupShop::WatchVideoForGems(int gems) {
  PlayTapSound();
  AdMoments::ShowRewarded(fmt::format("Pack Gem x{}", gems),
                          {this, [this, gems] { AddGems(gems); }});
}

void PopupShop::ClaimFreeGems() {
  PlayTapSound();
  // Set before ShowFreeGems, which swaps the button for the taken mark according to this flag.
  GameData::IsClaimGiftToday = true;
  AddGems(kFreeGems);
  ShowFreeGems();
}

void PopupShop::OnEnable() {
  ShowPack1Price();
  gem_counter_.ShowBalance(*txtAmountGem);
  ShowFreeGems();
  ShowWhatIsAffordable();
}

bool PopupShop::Pay(int price) {
  PlayTapSound();
  // An exact balance is enough: 25 gems pay for a price of 25 and leave 0.
  const bool affordable = GameData::Gem >= price;
  if (affordable) {
    GameData::Gem -= price;
  } else {
    OnRefused();
  }
  gem_counter_.CountToBalance(*txtAmountGem);
  ShowWhatIsAffordable();
  return affordable;
}

void PopupShop::HandOver(TypeBooster type, int amount, float x) {
  // The grant comes first and does not depend on the effect.
  Boosters::Grant(type, amount);
  ObjectPoolingManager::Instance()
      .SpawnUnder<BoosterClaimFX>(*rectTF_Spawn, Boosters::IconTemplate(type))
      .Spawn(x, 0);
}

void PopupShop::AddGems(int gems) {
  GameData::Gem += gems;
  ShowWhatIsAffordable();
  StartRoutine(gem_counter_.Collect(rectTF_Spawn, rectTFGemBar, txtAmountGem));
}

void PopupShop::ShowPack1Price() {
  salePack_1->SetActive(!GameData::BuyPackSale);
  txtPricePackBooster_1->text = std::to_string(Pack1().price);
}

void PopupShop::ShowWhatIsAffordable() {
  // The price is a function, so a pack whose price changes is compared with its current one.
  for (const PricedCard& card : pricedCards) card.dimmed->SetEnabled(GameData::Gem < card.price());
}

void PopupShop::ShowFreeGems() {
  const std::string today = WallClock::Local().ToIsoDate();
  // Any date other than the stored one renews the gift; on the same date the claim flag stands.
  if (GameData::CheckToday.Get() != today) {
    GameData::IsClaimGiftToday = false;
    GameData::CheckToday = today;
  }
  GO_ButtonFreePackGem_1->SetActive(!GameData::IsClaimGiftToday);
  freeGemsTaken->SetActive(GameData::IsClaimGiftToday);
}

}  // namespace lumora
