#pragma once

#include "platform/local/local_ad_views.h"
#include "platform/local/mailbox.h"
#include "platform/online/ad_mediation.h"

namespace lumora {

// Serves placeholders: a strip for the banner and a card for each full-screen ad.
class LocalAdMediation : public AdMediation, public Object {
 public:
  // The templates' roots carry a BannerStrip and an AdCard.
  LocalAdMediation(Template banner, Template card)
      : banner_template_(std::move(banner)), card_template_(std::move(card)) {}

  void Initialize(const std::string& sdk_key) override;

  void CreateBanner(const std::string& unit) override;
  // The strip is as wide as the screen whatever is asked for.
  void SetBannerExtra(const std::string&, const std::string&, const std::string&) override {}
  void SetBannerBackground(const std::string& unit, Color color) override;
  void SetBannerShown(const std::string& unit, bool shown) override;

  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit) override;

  // Scripted trouble.
  void FailNextLoads(AdFormat format, int count) { slots_[format].loads_to_fail = count; }
  void FailNextDisplay(AdFormat format) { slots_[format].display_fails = true; }

 private:
  using Which = AdEvents::AdEvent AdEvents::*;

  struct Slot {
    std::string unit;
    bool loading = false;
    bool ready = false;
    int loads_to_fail = 0;
    bool display_fails = false;
  };

  void FinishLoad(AdFormat format);
  void RefreshBanner();
  std::optional<AdError> TakeForDisplay(AdFormat format, const std::string& unit);
  void Raise(AdFormat format, Which event, AdError error = {});
  void RaiseLater(AdFormat format, Which event, AdError error = {});

  Template banner_template_;
  Template card_template_;
  Mailbox mailbox_;
  std::map<AdFormat, Slot> slots_;
  Ref<BannerStrip> banner_;
  bool banner_wanted_ = false;
  Ref<AdCard> card_;
};

}  // namespace lumora
