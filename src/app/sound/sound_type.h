#pragma once

#include <cstddef>
#include <iterator>

namespace lumora {

// A new sound goes on a line of its own before kCount, which only counts them, and its row at the
// end of kSoundNames.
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

// Each name is also that of its clip among the resources, packed from `sounds/NAME.txt`.
struct SoundName {
  SoundType type;
  const char* name;
};
inline constexpr SoundName kSoundNames[] = {
    {SoundType::BG_MUSIC, "BG_MUSIC"},   {SoundType::UI_TAP, "UI_TAP"},
    {SoundType::END_GAME, "END_GAME"},   {SoundType::MAGIC, "MAGIC"},
    {SoundType::BG_SUMMER, "BG_SUMMER"}, {SoundType::PAPER_FIREWORK, "PAPER_FIREWORK"},
    {SoundType::COLLECT, "COLLECT"},
};

constexpr bool EachSoundNamedInItsPlace() {
  if (std::size(kSoundNames) != size_t(SoundType::kCount)) return false;
  for (size_t i = 0; i < std::size(kSoundNames); ++i) {
    if (size_t(kSoundNames[i].type) != i) return false;
  }
  return true;
}
static_assert(EachSoundNamedInItsPlace(), "each SoundType needs one name, in the enum's order");

constexpr const char* NameOf(SoundType type) { return kSoundNames[int(type)].name; }

}  // namespace lumora
