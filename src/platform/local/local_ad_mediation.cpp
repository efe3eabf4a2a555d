/*
 * Plays an ad service with placeholder views, keeping one slot per ad format. Load marks the slot,
 * and FinishLoad, run from the mailbox, makes it ready or reports why not; Show then uses the ad
 * up and puts a card over the game. The banner appears once it is both wanted and ready, whichever
 * comes first. Listeners are called from the mailbox, not from within the call that caused the
 * event.
 */
#include "platform/local/local_ad_mediation.h"

#include "engine/scene/world.h"

namespace lumora {
namespace {

constexpr double kBannerRevenue = 0.0005;
constexpr double kCardRevenue = 0.01;

}  // namespace

void LocalAdMediation::Initialize(const std::string&) {
  mailbox_.Post([this] { OnInitialized(); });
}

void LocalAdMediation::CreateBanner(const std::string& unit) {
  banner_ = World::Get().DeviceRoot().Instantiate(banner_template_).Get<BannerStrip>();
  banner_->node().SetActive(false);
  banner_->OnClicked.Add(this, [this] { RaiseLater(AdFormat::Banner, &AdEvents::OnClicked); });
  Load(AdFormat::Banner, unit);
}

void LocalAdMediation::SetBannerBackground(const std::string&, Color color) {
  if (banner_) banner_->background->color = color;
}

void LocalAdMediation::SetBannerShown(const std::string& unit, bool shown) {
  // Kept even before there is a strip, so that FinishLoad can show it later.
  banner_wanted_ = shown;
  if (!banner_) return;
  if (shown && !IsReady(AdFormat::Banner, unit)) Load(AdFormat::Banner, unit);
  RefreshBanner();
}

void LocalAdMediation::Load(AdFormat format, const std::string& unit) {
  Slot& slot = slots_[format];
  slot.unit = unit;
  // A second call during a load only changes the unit; the one pending FinishLoad serves both.
  if (!std::exchange(slot.loading, true)) mailbox_.Post([this, format] { FinishLoad(format); });
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& unit) const {
  const auto slot = slots_.find(format);
  return slot != slots_.end() && slot->second.ready && slot->second.unit == unit;
}

void LocalAdMediation::Show(AdFormat format, const std::string& unit) {
  if (const auto error = TakeForDisplay(format, unit)) {
    return RaiseLater(format, &AdEvents::OnDisplayFailed, *error);
  }
  card_ = World::Get().DeviceRoot().Instantiate(card_template_).Get<AdCard>();
  card_->OnRewardEarned.Add(this, [=, this] { RaiseLater(format, &AdEvents::OnRewardReceived); });
  // OnClosed comes while the card still exists, so a listener showing the next ad straight from it
  // would get AlreadyShowing.
  card_->OnClosed.Add(this, [=, this] { RaiseLater(format, &AdEvents::OnHidden); });
  card_->Present(format);
  RaiseLater(format, &AdEvents::OnDisplayed);
  RaiseLater(format, &AdEvents::OnRevenuePaid);
}

void LocalAdMediation::FinishLoad(AdFormat format) {
  Slot& slot = slots_[format];
  std::optional<AdError> error = LoadError(format);
  // A scripted failure replaces the real outcome: with a count of 2, two loads end in NoFill and
  // the third is decided by LoadError.
  if (slot.loads_to_fail > 0) {
    --slot.loads_to_fail;
    error = AdError::NoFill;
  }
  // Cleared before the events, so that a listener may call Load again at once.
  slot.loading = false;
  if (error) return Raise(format, &AdEvents::OnLoadFailed, *error);
  slot.ready = true;
  if (format == AdFormat::Banner) RefreshBanner();
  Raise(format, &AdEvents::OnLoaded);
}

void LocalAdMediation::RefreshBanner() {
  const bool shown = banner_wanted_ && slots_[AdFormat::Banner].ready;
  // Revenue counts each time the strip appears, so a call that changes nothing must not reach it.
  if (shown == banner_->node().IsActive()) return;
  banner_->node().SetActive(shown);
  if (shown) RaiseLater(AdFormat::Banner, &AdEvents::OnRevenuePaid);
}

// A loaded ad is good for one attempt to show it.
std::optional<AdError> LocalAdMediation::TakeForDisplay(AdFormat format, const std::string& unit) {
  if (!IsReady(format, unit)) return AdError::NotReady;
  Slot& slot = slots_[format];
  // Spent before the checks below, so AlreadyShowing costs the ad too, while NotReady costs
  // nothing.
  slot.ready = false;
  if (card_) return AdError::AlreadyShowing;
  if (std::exchange(slot.display_fails, false)) return AdError::DisplayFailed;
  return {};
}

void LocalAdMediation::Raise(AdFormat format, Which event, AdError error) {
  (Events(format).*event)({.ad_unit_id = slots_[format].unit,
                           .ad_format = ToString(format),
                           .network_name = "Placeholder",
                           .placement = "default",
                           .revenue = format == AdFormat::Banner ? kBannerRevenue : kCardRevenue,
                           .error = error});
}

void LocalAdMediation::RaiseLater(AdFormat format, Which event, AdError error) {
  mailbox_.Post([=, this] { Raise(format, event, error); });
}

}  // namespace lumora
