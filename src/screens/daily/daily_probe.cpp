#include "screens/daily/daily_probe.h"

#include "data/content/data_manager.h"
#include "engine/core/back_off.h"
#include "platform/network/network.h"
#include "platform/service.h"

namespace lumora {
namespace {

constexpr float kProbeInterval = 2;

}  // namespace

void DailyProbe::OnEnable() {
  was_reached_ = false;
  asked_again_ = 0;
  StartRoutine(KeepProbing());
  StartRoutine(KeepAskingForMissingPictures());
}

Routine DailyProbe::KeepProbing() {
  for (;;) {
    co_await Probe();
    co_await Seconds(kProbeInterval);
  }
}

Routine DailyProbe::Probe() {
  const WebRequestPtr request = Service<Network>().Get(DataManager::jsonURL());
  co_await UntilDone(request);
  const bool reached = request->Succeeded();
  const bool was_reached = std::exchange(was_reached_, reached);

  DataManager& data = DataManager::Instance();
  if (reached && data.m_dailyImages.Count() == 0) {
    co_await data.GetDataDaily();
  } else if (reached && !was_reached) {
    // Not with every probe: a picture that the server lacks would be asked for without end.
    data.FetchMissingDailyTextures();
    asked_again_ = 0;
    OnRefetching();
  }
  OnProbed(reached);
}

// A server that is busy or unwell is given longer each time, and one that has given every picture
// is not asked at all.
Routine DailyProbe::KeepAskingForMissingPictures() {
  for (;;) {
    co_await Seconds(BackOffSeconds(asked_again_ + 1));
    if (DataManager::Instance().FetchAwaitedDailyTextures()) ++asked_again_;
  }
}

}  // namespace lumora
