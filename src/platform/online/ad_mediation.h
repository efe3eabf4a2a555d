#pragma once

#include <map>
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "platform/online/ad_format.h"

namespace lumora {

// The ad that an event is about.
struct AdInfo {
  std::string ad_unit_id;
  std::string ad_format;
  std::string network_name;
  std::string placement;
  // In US dollars.
  double revenue = 0;
  // Only of the two failure events.
  AdError error = AdError::NoFill;
};

struct AdEvents {
  using AdEvent = Event<const AdInfo&>;

  AdEvent OnLoaded;
  AdEvent OnLoadFailed;
  AdEvent OnDisplayed;
  AdEvent OnDisplayFailed;
  AdEvent OnClicked;
  AdEvent OnHidden;
  AdEvent OnRewardReceived;
  AdEvent OnRevenuePaid;
};

// The service behind the banner and the full-screen ads. No event is raised inside a call.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void Initialize(const std::string& sdk_key) = 0;

  // At the bottom centre of the screen. It loads by itself and stays hidden until it is shown.
  virtual void CreateBanner(const std::string& unit) = 0;
  virtual void SetBannerExtra(const std::string& unit, const std::string& key,
                              const std::string& value) = 0;
  virtual void SetBannerBackground(const std::string& unit, Color color) = 0;
  virtual void SetBannerShown(const std::string& unit, bool shown) = 0;

  // For the full-screen formats. The game is paused while one of them shows.
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;

  AdEvents& Events(AdFormat format) { return events_[format]; }
  Event<> OnInitialized;

 private:
  std::map<AdFormat, AdEvents> events_;
};

}  // namespace lumora
