/*
 * Collects input between frames and replays it in order once a frame. Push queues events; Process
 * clears the touches' movement, takes the queue and brings the touch list up to date before the
 * EventSystem hears of a change. Back events go to BackKey instead. The query functions read the
 * same per-run state.
 */
#include "engine/ui/input.h"

#include <utility>

#include "engine/core/run_store.h"
#include "engine/ui/back_key.h"
#include "engine/ui/event_system.h"

namespace lumora::Input {
namespace {

using Kind = InputEvent::Kind;

struct State {
  std::vector<InputEvent> queue;
  std::vector<Touch> touches;
  Vec2 last_position{0};
};

// Tells whether the event means anything: a finger cannot land twice or move before it landed.
bool Apply(State& state, const InputEvent& event) {
  // Recorded even for an event rejected below, as PointerPosition falls back to it.
  state.last_position = event.position;
  const auto touch = std::ranges::find(state.touches, event.finger, &Touch::finger);
  const bool is_down = touch != state.touches.end();
  if (event.kind == Kind::Wheel) return true;
  if (is_down == (event.kind == Kind::Down)) return false;

  if (event.kind == Kind::Down) {
    state.touches.push_back({event.finger, event.position, Vec2(0)});
  } else if (event.kind == Kind::Up) {
    state.touches.erase(touch);
  } else {
    // The exchange yields the former position, so several moves in one frame add up: from 10 to 14
    // to 20 gives a delta of 10.
    touch->delta += event.position - std::exchange(touch->position, event.position);
  }
  return true;
}

void CancelTouches(State& state) {
  // Empties the list first, so that handlers already find no finger down.
  for (const Touch& touch : std::exchange(state.touches, {})) {
    EventSystem::Current().Dispatch({Kind::Cancel, touch.finger, touch.position});
  }
}

}  // namespace

void Push(const InputEvent& event) {
  auto& queue = PerRun<State>().queue;
  // A finger moves at most once a frame, however often the device reports it.
  if (event.kind == Kind::Move) {
    // Stops at the first event that is no move, so a move is not pulled ahead of a press or
    // release.
    for (auto last = queue.rbegin(); last != queue.rend() && last->kind == Kind::Move; ++last) {
      if (last->finger != event.finger) continue;
      *last = event;
      return;
    }
  }
  queue.push_back(event);
}

void Process() {
  State& state = PerRun<State>();
  for (Touch& touch : state.touches) touch.delta = Vec2(0);
  // Takes the queue out first, so events pushed by a handler wait for the next call.
  for (const InputEvent& event : std::exchange(state.queue, {})) {
    if (event.kind == Kind::Cancel) {
      CancelTouches(state);
    } else if (event.kind == Kind::Back) {
      BackKey::Route();
    } else if (Apply(state, event)) {
      EventSystem::Current().Dispatch(event);
    }
  }
}

const std::vector<Touch>& Touches() { return PerRun<State>().touches; }

float TouchDistance() {
  const auto& touches = Touches();
  return touches.size() < 2 ? 0 : glm::distance(touches[0].position, touches[1].position);
}

Vec2 PointerPosition() {
  const State& state = PerRun<State>();
  if (state.touches.empty()) return state.last_position;
  Vec2 sum{0};
  for (const Touch& touch : state.touches) sum += touch.position;
  return sum / float(state.touches.size());
}

}  // namespace lumora::Input
