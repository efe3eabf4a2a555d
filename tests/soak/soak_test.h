#pragma once

#include <fmt/core.h>

#include <map>

#include "support/game_test.h"

namespace lumora {

// The value of LUMORA_SOAK_<name> in the environment, through which scripts/soak asks for the long
// form of a test.
int Knob(const std::string& name, int short_form);

// A game whose whole catalogue is a large 2D picture and a 3D one, each of a single colour, so
// that any tap on an open cell colours it and no gift or end comes in between.
class PlainGameTest : public GameTest {
 protected:
  static constexpr char k2D[] = "sheet";
  static constexpr char k3D[] = "block";

  PlainGameTest();

  // Starts the game, which must show its library and open each of these works, by id, with at
  // least that many cells coloured.
  void ExpectWorksAfterRestart(const std::map<std::string, int>& coloured);

 private:
  TempDir pack_;
};

}  // namespace lumora
