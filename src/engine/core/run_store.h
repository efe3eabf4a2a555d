#pragma once

namespace lumora {

namespace detail {
template <class T>
inline T* per_run_slot = nullptr;

void AtRunEnd(void (*release)());
}  // namespace detail

// The one T of this run, made on first use. Everything a `static` would hold lives here, so that
// one process can start, stop and start the game again from clean.
template <class T>
T& PerRun() {
  if (!detail::per_run_slot<T>) {
    detail::per_run_slot<T> = new T();
    detail::AtRunEnd([] {
      const T* value = detail::per_run_slot<T>;
      detail::per_run_slot<T> = nullptr;
      delete value;
    });
  }
  return *detail::per_run_slot<T>;
}

// The one T of this run, or null while nothing has asked for it since the run began.
template <class T>
T* PerRunIfMade() {
  return detail::per_run_slot<T>;
}

// Destroys every per-run value, the newest first.
void ClearRunStore();

}  // namespace lumora
