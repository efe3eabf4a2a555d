#pragma once

#include "engine/scene/node.h"
#include "platform/local/mailbox.h"
#include "platform/online/banner_network.h"

namespace lumora {

// Serves a placeholder for the collapsible banner.
class LocalBannerNetwork : public BannerNetwork {
 public:
  // The template's root carries a BannerStrip with both forms.
  explicit LocalBannerNetwork(Template banner) : banner_template_(std::move(banner)) {}

  // These banners never cover the game.
  void SetPausesGameInBackground(bool) override {}
  void Initialize(Callback<> done) override { mailbox_.Post(done); }
  std::unique_ptr<BannerView> CreateBanner(const std::string& unit, Vec2 size) override;

 private:
  Template banner_template_;
  Mailbox mailbox_;
};

}  // namespace lumora
