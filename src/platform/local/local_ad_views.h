#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/render/graphic.h"
#include "platform/online/ad_format.h"

// What the two ad stand-ins share.
namespace lumora {

// Why an ad of that format cannot be loaded now, if it cannot.
std::optional<AdError> LoadError(AdFormat format);

// A banner in the bottom strip. One with two forms starts open and folds on its own button.
class BannerStrip : public Component {
 public:
  void ClickBanner() { OnClicked(); }
  void CollapseBanner() { SetOpen(false); }
  void ExpandBanner() { SetOpen(true); }
  void SetOpen(bool open);

  Event<> OnClicked;
  Ref<Graphic> background;
  Ref<Node> open_form;
  Ref<Node> collapsed_form;
};

// A full-screen ad. It pauses the game for as long as it shows, and so keeps its own time.
class AdCard : public Component {
 public:
  static constexpr float kRewardSeconds = 3;

  void Present(AdFormat format);
  void CloseAd();

  // The seconds still to watch; raised only for a rewarded ad, last of all with 0.
  Event<float> OnCountdown;
  Event<> OnRewardEarned;
  Event<> OnClosed;

 private:
  void Update() override;

  float seconds_left_ = 0;
};

}  // namespace lumora
