/*
 * Makes banner views that show a placeholder strip and report loading, clicks and payment through
 * a mailbox. Load leads to FinishLoad; that, Show and Hide all go through SetHidden, which
 * switches the strip and decides on the payment.
 */
#include "platform/local/local_banner_network.h"

#include "engine/scene/world.h"
#include "platform/local/local_ad_views.h"

namespace lumora {
namespace {

constexpr int64_t kRevenueMicros = 1200;

class LocalBannerView : public BannerView, public Object {
 public:
  explicit LocalBannerView(const Template& look)
      : strip_(World::Get().DeviceRoot().Instantiate(look).Get<BannerStrip>()) {
    strip_->node().SetActive(false);
    strip_->OnClicked.Add(this, [this] { mailbox_.Post([this] { OnClicked(); }); });
  }

  ~LocalBannerView() override {
    if (strip_) strip_->node().DestroyImmediate();
  }

  void Load(const Extras& extras) override {
    strip_->SetOpen(extras.contains("collapsible"));
    mailbox_.Post([this] { FinishLoad(); });
  }

  void Show() override { SetHidden(false); }
  void Hide() override { SetHidden(true); }

 private:
  enum class State { Loading, Failed, Loaded, Paid };

  void FinishLoad() {
    state_ = LoadError(AdFormat::CollapsibleBanner) ? State::Failed : State::Loaded;
    // Applies the new state: a banner not hidden meanwhile appears without a call to Show.
    SetHidden(hidden_);
    // The state may be Paid by now, so only Failed is ruled out.
    if (state_ != State::Failed) OnLoaded();
  }

  void SetHidden(bool hidden) {
    hidden_ = hidden;
    strip_->node().SetActive(!hidden && state_ != State::Failed);
    if (hidden || state_ != State::Loaded) return;
    // Paid once per load, however often the banner is hidden and shown again.
    state_ = State::Paid;
    mailbox_.Post([this] { OnPaid({kRevenueMicros, "USD"}); });
  }

  Ref<BannerStrip> strip_;
  Mailbox mailbox_;
  State state_ = State::Loading;
  bool hidden_ = false;
};

}  // namespace

std::unique_ptr<BannerView> LocalBannerNetwork::CreateBanner(const std::string&, Vec2) {
  return std::make_unique<LocalBannerView>(banner_template_);
}

}  // namespace lumora
