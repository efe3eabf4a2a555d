/*
 * Does the bookkeeping of a start over the stored values, and answers the queries that need more
 * than a plain read. Init depends on its order: whether the player is old is settled before
 * SessionId is raised, while the random seed and the first-start checks use the raised number.
 */
#include "data/preferences/game_data.h"

#include <algorithm>

#include "app/services/system_tools_wrapper.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/preferences.h"
#include "platform/service.h"

namespace lumora::GameData {
namespace {

constexpr Pref<std::string> StoredUid{"uid"};

// The values differ in type, so they come as a parameter pack and not as a list.
void WriteFirstStartValues(const auto&... prefs) { (prefs.WriteFirstStartValueIfAbsent(), ...); }

}  // namespace

std::string Uid() {
  if (StoredUid.Get().empty()) StoredUid = Random::Guid();
  return StoredUid;
}

bool IsUnlocked(const std::string& image_id) {
  return std::ranges::count(UnlockedImages.Get(), image_id) > 0;
}

void Unlock(const std::string& image_id) {
  if (IsUnlocked(image_id)) return;
  // As an item added, so that an unlock while the store cannot be read is kept once it can be.
  PrefsWrapper::AddItem(UnlockedImages.key(), image_id);
}

void Init() {
  Uid();
  if (!IsOldUser.Exists()) {
    // Read before this start is counted. A fresh store gives 0 and so false; one that holds 7
    // sessions but lacks this key gives true.
    IsOldUser = SessionId > 0;
    Log::Info("IsOldUser: {}", IsOldUser ? "True" : "False");
  }
  SessionId += 1;
  // Two starts with the same seed must not give two works the same id.
  Random::Stir(SessionId);

  WriteFirstStartValues(Vibration, CheckToday, SoundsEnabled, UnlockedImages, MagicCount,
                        IsClaimGiftToday, FillCount, BoosterFindCount, BoosterAutoPaint,
                        BoosterAutoPaintPercent, BulbMode, RateApp, ColorHightLight, SessionPlay,
                        CurrentStepEventMap1, TutorialCompleted, BuyPackSale, Gem, IsClaimEventMap1,
                        IsShowPopupEvent_1, CountPlayPicture, ColorAuto, FreePhotos);
  if (SessionId == 1) {
    FirstLaunch = WallClock::Utc();
    SecondsInGame = 0;
  }
  // Here the start is already counted, so the first one compares 1 > 1 and stores false.
  if (!UpdateToNew.Exists()) UpdateToNew = SessionId > 1;
  CheckSessionEvents();
}

void CheckSessionEvents() {
  const DateTime today = WallClock::Local().Date();
  if (!LaunchNextDay.Exists()) {
    const DateTime installed = SystemToolsWrapper::GetInstallDate();
    if (today == installed.AddDays(1) || today >= installed.AddDays(2)) {
      LaunchNextDay = true;
      LaunchNext2Days = true;
    }
  }
  // Moves only forward: a device clock set back leaves the later day in place.
  if (LastDayTracked.Get() < today) LastDayTracked = today;
}

Event<>& OnReadAtLast() { return Service<Preferences>().OnReadAgain; }

}  // namespace lumora::GameData
