/*
 * Keeps one LevelProgressControl alive across scenes and fills it on creation, first from the
 * preferences and then from the progress file.
 */
#include "data/puzzle/level_progress_control.h"

#include "app/serializer/serializer.h"
#include "app/services/debug_logger.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/core/run_store.h"
#include "engine/scene/node.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {
namespace {

constexpr int64_t CipherKey = 0x4C75'6D6F'7261'2A17;
constexpr int kFirstHints = 3;

// Stores `first` where there is no value yet. Text that is no number reads as 0.
int64_t ReadMasked(Pref<std::string> stored, int64_t first) {
  // Kept as decimal text, XORed with the key; a second XOR restores it. With a key of 6, a first
  // value of 3 is stored as 5, and 5 ^ 6 is 3 again.
  if (!stored.Exists() || stored.Get() == "no") stored = std::to_string(first ^ CipherKey);
  const auto masked = ParseInteger<int64_t>(stored.Get());
  return masked ? *masked ^ CipherKey : 0;
}

}  // namespace

Ref<LevelProgressControl>& LevelProgressControl::control() {
  return PerRun<Ref<LevelProgressControl>>();
}

void LevelProgressControl::OnCreate() {
  // Any further instance removes its own node before it loads or changes anything.
  if (control()) return node().DestroyImmediate();
  control() = this;
  node().KeepAcrossScenes();
  LoadPreferences();
  LoadProgress();
}

void LevelProgressControl::LoadPreferences() {
  hintPotLastPeriod = ReadMasked("PuzzleColorId", WallClock::Local().ticks);
  hintPotCount = int(ReadMasked("PuzzleColorKey", kFirstHints));
  // A stored 0 leaves the member at its initial value.
  if (DailyPersonalBest != 0) dailyTodayPersonalBest = float(DailyPersonalBest);
}

void LevelProgressControl::LoadProgress() {
  FileSystem& files = Service<FileSystem>();
  std::string path = Service<Folders>().persistent + "/lpC10.dat";
  // lp.dat is read only when lpC10.dat is absent, and only then is SuggestHint set to 0. With
  // neither file, progress stays as constructed.
  if (!files.Exists(path)) {
    path = Service<Folders>().persistent + "/lp.dat";
    if (!files.Exists(path)) return DebugLogger::Log("LoadDataFreshStart()");
    PrefsWrapper::Set("SuggestHint", 0);
  }
  const auto stored = Serializer::LoadFromFile<PlayerData>(path);
  if (stored && !progress.TakeOver(*stored)) Log::Error("{}: too many levels", path);
}

}  // namespace lumora
