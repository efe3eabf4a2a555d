#pragma once

#include <cstddef>
#include <iterator>

namespace lumora {

// A new sound goes on a line of its own before kCount, which only counts them, and its name in
// kSoundNames.
enum class SoundType {
  BG_MUSIC,
  UI_TAP,
  END_GAME,
  MAGIC,
  BG_SUMMER,
  PAPER_FIREWORK,
  COLLECT,
  kCount
};

// Each is also the name of its clip among the resources, packed from `sounds/NAME.txt`.
inline constexpr const char* kSoundNames[] = {"BG_MUSIC",  "UI_TAP",         "END_GAME", "MAGIC",
                                              "BG_SUMMER", "PAPER_FIREWORK", "COLLECT"};
static_assert(std::size(kSoundNames) == size_t(SoundType::kCount), "each SoundType needs one name");

constexpr const char* NameOf(SoundType type) { return kSoundNames[int(type)]; }

}  // namespace lumora
