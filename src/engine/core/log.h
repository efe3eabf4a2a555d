#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace lumora::Log {

// `Failure` is a fault in the game's own code; `Error` is one in the world around it.
enum class Level { Info, Warning, Error, Failure };

using Sink = std::function<void(Level, std::string_view)>;

// Without a sink, failures go to the standard error stream and the rest nowhere.
void SetSink(Sink sink);
void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace lumora::Log
