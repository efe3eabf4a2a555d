#include "screens/daily/daily_probe.h"

#include "data/content/data_manager.h"
#include "platform/network/network.h"
#include "platform/service.h"

namespace lumora {
namespace {

constexpr float kProbeInterval = 2;

}  // namespace

Routine DailyProbe::KeepProbing() {
  for (;;) {
    co_await Probe();
    co_await Seconds(kProbeInterval);
  }
}

Routine DailyProbe::Probe() {
  const WebRequestPtr request = Service<Network>().Get(DataManager::jsonURL());
  co_await UntilDone(request);
  DataManager& data = DataManager::Instance();
  if (request->Succeeded() && data.m_dailyImages.Count() == 0) co_await data.GetDataDaily();
  OnProbed(request->Succeeded());
}

}  // namespace lumora
