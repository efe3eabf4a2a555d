/*
 * Passes developer messages to the engine's log at a fitting level, through a single Write that a
 * compile-time flag can silence.
 */
#pragma once

#include <exception>
#include <string_view>

#include "engine/core/log.h"

namespace lumora {

// The front for log lines that only a developer needs.
struct DebugLogger {
  static constexpr bool IsDevelopmentBuild = true;

  static void Log(std::string_view message) { Write(Log::Level::Info, message); }
  static void LogWarning(std::string_view message) { Write(Log::Level::Warning, message); }
  static void LogError(std::string_view message) { Write(Log::Level::Error, message); }
  static void LogException(const std::exception& exception) { LogError(exception.what()); }

 private:
  static void Write(Log::Level level, std::string_view message) {
    // With the flag off nothing is logged, though callers still evaluate the message they pass.
    if (IsDevelopmentBuild) Log::Write(level, message);
  }
};

}  // namespace lumora
