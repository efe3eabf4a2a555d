/*
 * Logs each reported exception as a Failure and counts it in a process-wide total that outlives a
 * run.
 */
#include "engine/core/failure.h"

#include "engine/core/log.h"

namespace lumora {
namespace {
int failure_count = 0;
}

void ReportFailure(const std::exception& failure) {
  ++failure_count;
  Log::Write(Log::Level::Failure, fmt::format("Unhandled exception: {}", failure.what()));
}

int FailureCount() { return failure_count; }

}  // namespace lumora
