#include "platform/local/device_sheet.h"

#include "engine/core/clock.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/back_key.h"

namespace lumora {
namespace {

constexpr float kRiseSeconds = 0.2f;

}  // namespace

void DeviceSheet::Update() {
  // By hand, since tweens stand still while the game is paused.
  shown_for_ += Time::UnscaledDelta();
  const float risen = Eased(Ease::OutQuad, Clamp01(shown_for_ / kRiseSeconds));
  panel->position.y = panel->Size().y * (risen - 0.5f);
}

void DeviceSheet::OnEnable() {
  BackKey::Offer(*this, BackLayer::Device, [this] {
    CloseSheet();
    return true;
  });
}

Node& DeviceSheet::Instantiate(const Template& look) {
  return World::Get().DeviceRoot().Instantiate(look);
}

}  // namespace lumora
