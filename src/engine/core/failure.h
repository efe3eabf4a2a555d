#pragma once

#include <exception>

namespace lumora {

// Logs an exception that left a hook, a routine or a callback.
void ReportFailure(const std::exception& failure);

// How many were reported since the process began. Players play on; tests want this to stand still.
int FailureCount();

// Runs `call`; an exception ends that call only.
template <class F>
void Guarded(F&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    ReportFailure(failure);
  }
}

}  // namespace lumora
