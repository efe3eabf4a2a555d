/*
 * Plays a light impact on the device, provided the vibration setting is on at the time of the
 * call.
 */
#pragma once

#include "app/singleton.h"
#include "data/preferences/game_data.h"
#include "platform/device.h"
#include "platform/service.h"

namespace lumora {

class VibrationManager : public Singleton<VibrationManager> {
 public:
  void LightVibration() {
    if (GameData::Vibration) Service<Device>().PlayLightImpact();
  }
};

}  // namespace lumora
