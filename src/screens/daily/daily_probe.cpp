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
  busy_answers_ = 0;
  asked_again_ = 0;
  StartRoutine(KeepProbing());
  StartRoutine(KeepAskingForMissingPictures());
}

Routine DailyProbe::KeepProbing() {
  for (;;) {
    co_await Probe();
    co_await Seconds(next_probe_);
  }
}

Routine DailyProbe::Probe() {
  const WebRequestPtr request = Service<Network>().Get(DataManager::jsonURL());
  co_await UntilDone(request);
  // Any answer shows that the network works, also one that says to ask later.
  const bool reached = request->status != 0;
  const bool busy = reached && !request->Succeeded();
  const bool was_reached = std::exchange(was_reached_, reached);
  busy_answers_ = busy ? busy_answers_ + 1 : 0;
  next_probe_ = busy ? WaitBeforeAskingAgain(*request, busy_answers_) : kProbeInterval;

  DataManager& data = DataManager::Instance();
  if (reached && !busy && data.m_dailyImages.Count() == 0) {
    co_await data.GetDataDaily();
  } else if (reached && !was_reached) {
    // Not with every probe: a picture that the server lacks would be asked for without end.
    data.FetchMissingDailyTextures();
    asked_again_ = 0;
    OnRefetching();
  }
  OnProbed(busy ? Server::Busy : reached ? Server::Answered : Server::Unreached);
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
