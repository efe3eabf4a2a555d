/*
 * Hands each message to one process-wide sink, which stays from run to run until SetSink replaces
 * it.
 */
#include "engine/core/log.h"

namespace lumora::Log {
namespace {
Sink current_sink;
}

void SetSink(Sink sink) { current_sink = std::move(sink); }

void Write(Level level, std::string_view message) {
  if (current_sink) {
    current_sink(level, message);
  } else if (level == Level::Failure) {
    fmt::print(stderr, "{}\n", message);
  }
}

}  // namespace lumora::Log
