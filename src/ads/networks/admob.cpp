/*
 * Creates, loads and shows the collapsible banner through the BannerNetwork service, with one view
 * per addition. The end of initialisation requests the first banner. Each view's events report its
 * revenue to both services and update the state that this adapter and the manager share.
 */
#include "ads/networks/admob.h"

#include "ads/ads_manager.h"
#include "ads/analytics/firebase_manager.h"
#include "engine/core/clock.h"
#include "platform/service.h"

namespace lumora {
namespace {

constexpr Vec2 kStandardBannerSize{320, 50};

}  // namespace

void Admob::Init() {
  BannerNetwork& sdk = Service<BannerNetwork>();
  sdk.SetPausesGameInBackground(true);
  sdk.Initialize({this, [this] { RequestCollapsibleBanner(AdditionAdsType::General); }});
}

void Admob::RequestCollapsibleBanner(AdditionAdsType addition) {
  bannerCollapsibleView.erase(addition);
  // An existing entry is set to false but kept, so UsableView goes on returning the view while the
  // new one loads. Before the first success there is no entry, and none is made here.
  if (dictBannerCollapsibleLoaded.contains(addition)) dictBannerCollapsibleLoaded[addition] = false;

  const std::string unit = GetIdAds(AdsType::CollapBanner, addition);
  const auto& view = bannerCollapsibleView[addition] =
      Service<BannerNetwork>().CreateBanner(unit, kStandardBannerSize);
  view->OnLoaded.Add(this, [this, addition] { dictBannerCollapsibleLoaded[addition] = true; });
  view->OnPaid.Add(this, [unit](const AdValue& adValue) {
    FirebaseManager::AdjustTrackRevenue(adValue);
    FirebaseManager::FirebaseTrackRevenue(adValue, AdsType::CollapBanner, unit);
  });
  // Without this cause, the player's return from the clicked ad would bring an app-open ad.
  view->OnClicked.Add(this, [this] { manager_.causeLeaveGame = CauseLeaveGame::ShowAds; });
  view->Load({{"collapsible", "bottom"}});
}

void Admob::ShowCollapBanner(AdditionAdsType addition) {
  BannerView* view = UsableView(addition);
  if (!view) return;
  // Stamped even while the view is still loading, so the interval between banners counts from this
  // call.
  manager_.lastTimeShowCollapseBanner = Time::Now();
  view->Show();
}

void Admob::HideCollapBanner(AdditionAdsType addition) {
  if (BannerView* view = UsableView(addition)) view->Hide();
}

BannerView* Admob::UsableView(AdditionAdsType addition) {
  if (!dictBannerCollapsibleLoaded.contains(addition)) return nullptr;
  return bannerCollapsibleView[addition].get();
}

}  // namespace lumora
