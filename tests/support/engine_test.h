#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "support/paths.h"

namespace lumora {

// A bare engine without window or scenes, with real files in an empty data folder. The test fails
// when an exception left a hook, a routine or a callback.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  EngineTest();
  ~EngineTest() override;

  static Node& Scene() { return World::Get().SceneRoot(); }
  void Frames(int count = 1);
  void Wait(float seconds) { Frames(RoundToInt(seconds / kFrame)); }
  // Whether a line holding `text` was logged.
  bool Logged(std::string_view text) const { return log_.find(text) != std::string::npos; }

  int expected_failures_ = 0;
  TempDir data_;

 private:
  int failures_before_ = FailureCount();
  std::string log_;
  Engine engine_;
};

}  // namespace lumora
