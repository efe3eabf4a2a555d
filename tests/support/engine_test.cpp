/*
 * Gives an engine test a fixed clock, a log kept in memory and services on real folders, and on
 * the way out closes the world and counts the failures.
 */
#include "support/engine_test.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "platform/build_settings.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {

EngineTest::EngineTest() {
  Log::SetSink([this](Log::Level, std::string_view line) { log_.append(line).append("\n"); });
  WallClock::Set(DateTime::From(2026, 3, 15, 12));
  Resources::SetRoot(ShareDir() + "/resources");
  Provide<BuildSettings>();
  Provide<Folders>(Folders{data_.path(), data_ / "cache", ShareDir() + "/pack"});
  Provide<FileSystem, DiskFileSystem>(Service<Folders>()).CreateFolder(data_ / "cache");
}

EngineTest::~EngineTest() {
  // Shut down while the sink still stands, so that what closing logs and any failure in it still
  // count.
  World::Get().Shutdown();
  Log::SetSink(nullptr);
  EXPECT_EQ(FailureCount() - failures_before_, expected_failures_) << log_;
}

void EngineTest::Frames(int count) {
  while (count-- > 0) engine_.RunFrame(kFrame);
}

}  // namespace lumora
