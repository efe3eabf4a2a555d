#pragma once

#include <functional>

#include "engine/render/drawable.h"
#include "rewards/boosters/boosters.h"
#include "rewards/effects/gem_counter.h"
#include "screens/framework/base_popup.h"

namespace lumora {

// Turns gems into boosters, and gives gems for videos and once a day for free.
class PopupShop : public BasePopup {
 public:
  struct BoosterOffer {
    TypeBooster type;
    int amount;
    int price;
  };
  struct Pack {
    TypeBooster left, right;
    int price;
  };

  static constexpr BoosterOffer kBoosterOffers[] = {{TypeBooster::AUTO_PAINT, 2, 25},
                                                    {TypeBooster::BUCKET, 1, 15},
                                                    {TypeBooster::MAGIC_WAND, 1, 15},
                                                    {TypeBooster::FINDER, 1, 15}};
  // Of each of a pack's two boosters.
  static constexpr int kPackAmount = 10;
  static constexpr int kFreeGems = 9;
  static constexpr int kVideoGems[] = {9, 12};
  static Pack Pack1();
  static Pack Pack2() { return {TypeBooster::MAGIC_WAND, TypeBooster::BUCKET, 120}; }

  std::string PopupName() const override { return "popup_Shop"; }
  void FastClose() override;

  void BuyBooster(int price, TypeBooster typeBooster, int amountbooster);
  void BuyPack(const Pack& pack);
  void WatchVideoForGems(int gems);
  void ClaimFreeGems();

  // Raised when a purchase fails for lack of gems.
  Event<> OnRefused;

  // A card that costs gems. It is dimmed while the balance falls short of its price, and a tap on
  // it is refused then as ever.
  struct PricedCard {
    Ref<Opacity> dimmed;
    std::function<int()> price;
  };
  std::vector<PricedCard> pricedCards;

  Ref<Text> txtAmountGem;
  Ref<Text> txtPricePackBooster_1;
  Ref<Node> salePack_1;
  Ref<Node> GO_ButtonFreePackGem_1;
  // Stands in its place for the rest of the day.
  Ref<Node> freeGemsTaken;
  Ref<Node> rectTF_Spawn;
  Ref<Node> rectTFGemBar;

 protected:
  void OnEnable() override;

 private:
  // Takes the price, when the player has that much.
  bool Pay(int price);
  void HandOver(TypeBooster type, int amount, float x);
  void AddGems(int gems);
  void ShowPack1Price();
  void ShowWhatIsAffordable();
  void ShowFreeGems();

  GemCounter gem_counter_;
};

}  // namespace lumora
