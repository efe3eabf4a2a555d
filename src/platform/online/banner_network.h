#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace lumora {

// What one impression paid.
struct AdValue {
  // Single precision, as the revenue reports have it.
  float Amount() const { return float(micros) / 1e6f; }

  int64_t micros = 0;
  std::string currency_code;
};

// A banner at the bottom of the screen, which goes with this object. It shows as soon as it has
// loaded, unless it was hidden.
class BannerView {
 public:
  using Extras = std::map<std::string, std::string>;

  virtual ~BannerView() = default;

  virtual void Load(const Extras& extras) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

  Event<> OnLoaded;
  Event<> OnClicked;
  Event<const AdValue&> OnPaid;
};

// The service behind the collapsible banner. No event is raised inside a call.
class BannerNetwork {
 public:
  virtual ~BannerNetwork() = default;

  virtual void SetPausesGameInBackground(bool pauses) = 0;
  virtual void Initialize(Callback<> done) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unit, Vec2 size) = 0;
};

}  // namespace lumora
