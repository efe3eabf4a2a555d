#pragma once

#include "screens/framework/base_popup.h"

namespace lumora {

// Asks for one to five stars, and leads a pleased player on to the store.
class PopupRate : public InstantPopup {
 public:
  // For the game screens, when they are shown: opens it once when the second picture has been
  // played, and once in a long later session, for a player who has not rated yet.
  static void OpenIfDue();

  std::string PopupName() const override { return "ratePopup"; }
  static constexpr std::string_view kTemplate = "PopupRate";
  void FastClose() override { CloseAtOnce(); }

  void Star_1() { SetStars(1); }
  void Star_2() { SetStars(2); }
  void Star_3() { SetStars(3); }
  void Star_4() { SetStars(4); }
  void Star_5() { SetStars(5); }
  void SetStars(int value);
  void Rate();

  // The machine has nothing that shows the store's page; raised once the popup has gone.
  Event<> OnCannotOpen;
  // The filled stars, in order.
  std::vector<Ref<Node>> listStars;

 private:
  void OnEnable() override;
  void OnDisable() override;

  int valueStars = 0;
};

}  // namespace lumora
