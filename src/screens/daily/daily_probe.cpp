#include "screens/daily/daily_probe.h"

#include "data/content/data_manager.h"
#include "platform/network/network.h"
#include "platform/service.h"

namespace lumora {
namespace {

constexpr float kProbeInterval = 2;

}  // namespace

void DailyProbe::OnEnable() {
  was_reached_ = false;
  StartRoutine(KeepProbing());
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
    OnRefetching();
  }
  OnProbed(reached);
}

}  // namespace lumora
