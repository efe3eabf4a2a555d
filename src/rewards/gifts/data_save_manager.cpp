/*
 * Turns the gift steps into one JSON string among the preferences and back. The list is loaded
 * once per run and changed in place through references, so a change lasts beyond the run only
 * after `SaveListImageUnlock`.
 */
#include "rewards/gifts/data_save_manager.h"

#include <nlohmann/json.hpp>

#include "data/preferences/pref.h"
#include "engine/core/log.h"
#include "engine/core/run_store.h"

namespace lumora {

// The member names are the JSON keys. Renaming one makes stored records fail to load, and they
// then count as empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InfoIMG, id_IMG, StepClaimGift)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ListImageUnlock, listInfoImages)

namespace {

constexpr Pref<std::string> kStored{"ListImageUnlock"};

ListImageUnlock Load() {
  if (!kStored.Exists()) return {};
  try {
    return nlohmann::json::parse(kStored.Get()).get<ListImageUnlock>();
  } catch (const nlohmann::json::exception& error) {
    Log::Warning("The gift steps cannot be read: {}", error.what());
    return {};
  }
}

struct Cache {
  ListImageUnlock _listImageUnlock = Load();
};

}  // namespace

// Adding an entry may move the vector's storage, so a reference from an earlier call must not be
// kept across this one.
InfoIMG& ListImageUnlock::EntryOf(const std::string& id_IMG) {
  const auto entry = std::ranges::find(listInfoImages, id_IMG, &InfoIMG::id_IMG);
  return entry != listInfoImages.end() ? *entry : listInfoImages.emplace_back(InfoIMG{id_IMG});
}

ListImageUnlock& DataSaveManager::ListImageUnlock() { return PerRun<Cache>()._listImageUnlock; }

// Inside this class `ListImageUnlock()` calls the static method and gives the cached list. It does
// not make an empty struct.
void DataSaveManager::SaveListImageUnlock() {
  // One picture's name that is not UTF-8 must not keep the others' steps from being stored.
  kStored = nlohmann::json(ListImageUnlock())
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace lumora
