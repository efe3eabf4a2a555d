#include "platform/local/device_sheet.h"

#include "engine/core/clock.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"

namespace lumora {
namespace {

constexpr float kRiseSeconds = 0.2f;

}  // namespace

void DeviceSheet::Update() {
  // By hand, since tweens stand still while the game is paused.
  shown_for_ += Time::UnscaledDelta();
  const float risen = Eased(Ease::OutQuad, Clamp01(shown_for_ / kRiseSeconds));
  panel->position.y = panel->Size().y * (risen - 0.5f);

  // An ad that came up over the sheet has the key first.
  if (!Input::BackPressed() || World::Get().IsPausedBy(PauseReason::Covered)) return;
  Input::ConsumeBack();
  CloseSheet();
}

Node& DeviceSheet::Instantiate(const Template& look) {
  return World::Get().DeviceRoot().Instantiate(look);
}

}  // namespace lumora
