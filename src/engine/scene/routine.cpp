/*
 * Runs coroutines on behalf of components. Start lists a routine and runs it to its first wait,
 * where await_suspend notes which coroutine waits and for what. Step and StepEndOfFrame resume
 * those that are due, and Sweep drops those that are over. Handles hold only weak references, so
 * they never keep a routine alive.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/failure.h"
#include "engine/core/run_store.h"
#include "engine/scene/component.h"

namespace lumora {

// A routine stopped from inside itself runs on to its next wait, so frames are only freed by Sweep.
struct RunningRoutine {
  RunningRoutine(Component& owner, Routine routine)
      : owner(owner),
        generation(owner.routine_generation_),
        root(std::move(routine)),
        innermost(root.handle_) {
    root.handle_.promise().running = this;
  }

  // StopAllRoutines raises the owner's generation, which ends every routine started under the old
  // number but none started later.
  bool IsOver() const { return stopped || !owner || owner->routine_generation_ != generation; }

  void Resume() {
    // The coroutine that waits may be nested inside the root, yet only the root's end finishes the
    // routine.
    innermost.resume();
    if (!root.handle_.done()) return;
    stopped = true;
    Guarded([this] { root.await_resume(); });
  }

  Ref<Component> owner;
  unsigned generation;
  Routine root;
  std::coroutine_handle<> innermost;
  bool stopped = false;

  Wait::Kind wait = Wait::Kind::RealTime;
  double seconds_left = 0;
  int64_t waiting_since_frame = 0;
};

namespace {

// Sums of single-precision frame lengths miss a round number by less than this.
constexpr double kTimeTolerance = 1e-5;

struct Scheduler {
  std::vector<std::shared_ptr<RunningRoutine>> routines;
};

template <class IsDue>
void ResumeEach(IsDue is_due) {
  auto& routines = PerRun<Scheduler>().routines;
  // By index, since a routine may start others.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& routine = *routines[i];
    // IsOver comes first because the owner may be gone. A paused owner's routine is not asked
    // whether it is due, so its time stands still.
    if (!routine.IsOver() && !routine.owner->IsPaused() && is_due(routine)) routine.Resume();
  }
}

}  // namespace

void Wait::await_suspend(Routine::Handle waiting) const {
  RunningRoutine& routine = *waiting.promise().running;
  routine.innermost = waiting;
  routine.wait = kind_;
  routine.seconds_left = seconds_;
  routine.waiting_since_frame = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
  const auto running = running_.lock();
  return running && !running->IsOver();
}

void RoutineHandle::Stop() {
  if (const auto running = running_.lock()) running->stopped = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  PerRun<Scheduler>().routines.push_back(running);
  running->Resume();
  return RoutineHandle(running);
}

void Routines::Step() {
  ResumeEach([](RunningRoutine& routine) {
    if (routine.wait == Wait::Kind::EndOfFrame) return false;
    // The current frame's length passed before this wait began and must not count towards it.
    if (routine.waiting_since_frame == Time::Frame()) return false;
    routine.seconds_left -=
        routine.wait == Wait::Kind::GameTime ? Time::Delta() : Time::UnscaledDelta();
    // A wait of 0.05 seconds at 0.02 a frame leaves about 0.03, 0.01 and -0.01, so it ends in the
    // third frame.
    return routine.seconds_left <= kTimeTolerance;
  });
}

void Routines::StepEndOfFrame() {
  ResumeEach([](const RunningRoutine& routine) { return routine.wait == Wait::Kind::EndOfFrame; });
}

void Routines::Sweep() {
  // Must not run during ResumeEach, whose indexes and current routine it could remove.
  std::erase_if(PerRun<Scheduler>().routines,
                [](const auto& routine) { return routine->IsOver(); });
}

}  // namespace lumora
