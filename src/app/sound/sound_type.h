#pragma once

namespace lumora {

enum class SoundType { BG_MUSIC, UI_TAP, END_GAME, MAGIC, BG_SUMMER, PAPER_FIREWORK, COLLECT };

// Also the name of its clip among the resources.
constexpr const char* NameOf(SoundType type) {
  constexpr const char* kNames[] = {"BG_MUSIC",  "UI_TAP",         "END_GAME", "MAGIC",
                                    "BG_SUMMER", "PAPER_FIREWORK", "COLLECT"};
  return kNames[int(type)];
}

}  // namespace lumora
