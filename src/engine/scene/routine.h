#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace lumora {

class Component;
struct RunningRoutine;

// A coroutine stepped by the frame loop; see Component::StartRoutine. It can `co_await` the waits
// below or another Routine. Take parameters by value, and never make one from a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ResumeCaller {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
    void await_resume() noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    handle_.promise().running = caller.promise().running;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  friend struct RunningRoutine;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

class Wait {
 public:
  enum class Kind { GameTime, RealTime, EndOfFrame };

  constexpr Wait(Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const {}

 private:
  Kind kind_;
  float seconds_;
};

// Each of these three lasts until the next frame at least.
constexpr Wait NextFrame() { return {Wait::Kind::RealTime, 0}; }
constexpr Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
constexpr Wait UnscaledSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
// Until this frame has been laid out and drawn.
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

// Watches or stops one started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<RunningRoutine> running_;
};

// The frame loop's side.
namespace Routines {

RoutineHandle Start(Component& owner, Routine routine);
void Step();
void StepEndOfFrame();
// Frees the routines that ended or were stopped.
void Sweep();

}  // namespace Routines

}  // namespace lumora
