/*
 * Runs the game frame by frame on a stepped clock and turns names of controls into touches. An
 * input is pushed before a frame is run, so a call returns once the game has had a frame to react.
 * Tap by name looks for a reachable control first, then pages through lists, scrolls, looks again,
 * and taps the point found or throws the reason. The seeing is done by sight.h; this code only
 * moves lists, the map's camera and fingers.
 */
#include "drive/driver.h"

#include <chrono>
#include <thread>

#include "data/preferences/game_data.h"
#include "engine/core/clock.h"
#include "engine/render/screen.h"
#include "engine/renderer.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "platform/build_settings.h"
#include "platform/network/network.h"
#include "platform/service.h"
#include "platform/workers.h"
#include "rewards/map/camera_map_event.h"

namespace lumora {
namespace {

// Apart from any that a script numbers itself.
constexpr int kTappingFinger = -2;
// Time for a list to bind and load what has scrolled into view.
constexpr float kSettleSeconds = 3 * Driver::kFrame;

}  // namespace

void SettlePlayer() {
  GameData::IsShowPopupEvent_1 = true;
  GameData::RateApp = true;
  // Raises the count to at least 3 and keeps a higher one: 1 becomes 3, 7 stays 7.
  GameData::CountPlayPicture = std::max(GameData::CountPlayPicture.Get(), 3);
  Service<BuildSettings>().no_fill.insert({AdFormat::Interstitial, AdFormat::AppOpen});
}

// game_ is declared after device_ and audio_, so their null initialisers have already run when
// this callback fills them in. Declared before them, it could have its pointers reset to null.
Driver::Driver(const Options& options, const std::function<void()>& swap_services,
               Window::Kind window)
    : game_(options, window, [&] {
        WallClock::Set(options.now.value_or(WallClock::Local()));
        device_ = &Provide<Device, RecordingDevice>();
        audio_ = &Provide<Audio, RecordingAudio>();
        // Runs after the recorders are provided, so that a caller can put its own services in
        // place of earlier ones.
        if (swap_services) swap_services();
      }) {
  Frame();
}

void Driver::Frame() {
  // Taken before the frame runs, so that an open request costs only what is left of the 1/60
  // second.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kFrame);
  game_.RunFrame(kFrame, draw_each_frame_);
  Service<Workers>().Finish();
  // A real server does not follow the stepped clock.
  if (Service<Network>().HasOpenRequests()) std::this_thread::sleep_until(end);
}

void Driver::Wait(float seconds) {
  // Rounds to whole frames: 0.4 seconds gives 24, and less than half a frame gives none.
  for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& done, float seconds) {
  // The condition is tested before a frame is spent and once more after the last one. If it
  // already holds, no frame runs; 10 seconds allow up to 600.
  for (int frames = RoundToInt(seconds / kFrame); !done(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

double Driver::DrawFrame() { return TimedFrame(Renderer::Draw); }

double Driver::DrawChangedFrame() {
  return TimedFrame([] { Renderer::DrawIfChanged(); });
}

bool Driver::PresentFrame() {
  bool changed = false;
  // This frame gets its own draw callback, so the one set by DrawEachFrameWith takes no part in
  // it.
  game_.RunFrame(kFrame, [&] { changed = game_.DrawAndPresent(); });
  return changed;
}

double Driver::TimedFrame(const std::function<void()>& draw) {
  const auto start = std::chrono::steady_clock::now();
  game_.RunFrame(kFrame, [&] {
    draw();
    Renderer::Finish();
  });
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void Driver::Tap(const std::string& name) {
  if (!FindControl(name)) {
    // Paging is only for a button that has no node yet. One that exists but is out of view needs
    // just the scroll below.
    if (ButtonsNamed(name).empty()) PageThroughListsFor(name);
    ScrollIntoView(name);
  }
  // Looks again, since scrolling moves the control and any earlier point would be stale.
  if (const std::optional<Vec2> point = FindControl(name)) return Tap(*point);

  const std::vector<Button*> buttons = ButtonsNamed(name);
  throw std::runtime_error(name + " " +
                           (buttons.empty() ? "is absent" : WhatCovers(*buttons.back())));
}

void Driver::Tap(Vec2 point) {
  Down(kTappingFinger, point);
  Up(kTappingFinger);
}

void Driver::Up(int finger) {
  // The finger lifts where it was last seen. That position is already in screen units, so it is
  // pushed directly and not through Send, which converts from window pixels.
  const auto touch = std::ranges::find(Input::Touches(), finger, &Touch::finger);
  if (touch == Input::Touches().end()) throw std::runtime_error("that finger is not down");
  Input::Push({InputEvent::Kind::Up, finger, touch->position});
  Frame();
}

void Driver::Wheel(Vec2 point, float notches) {
  Send({.kind = InputEvent::Kind::Wheel, .notches = notches}, point);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Down(kTappingFinger, from);
  // Starts at 1 so that the last move ends exactly on the target: 10 frames give 0.1, 0.2 and so
  // on up to 1.
  for (int i = 1; i <= frames; ++i) {
    Move(kTappingFinger, glm::mix(from, to, float(i) / float(frames)));
  }
  Wait(0.4f);
  Up(kTappingFinger);
}

void Driver::Back() { Send({InputEvent::Kind::Back}, {0, 0}); }

void Driver::SetPaused(bool paused) {
  World::Get().SetPaused(PauseReason::Background, paused);
  Frame();
}

void Driver::SetOnline(bool online) {
  Service<Network>().SetOnline(online);
  Frame();
}

void Driver::LowMemory() {
  device_->OnLowMemory("low memory");
  Frame();
}

void Driver::Link(const std::string& url) {
  device_->OnAppLink(url);
  Frame();
}

Image Driver::Screenshot() const { return Renderer::CaptureWindow(); }

void Driver::Send(InputEvent event, Vec2 point) {
  event.position = Screen::FromWindow(point);
  Input::Push(event);
  Frame();
}

std::optional<Vec2> Driver::FindControl(const std::string& name) const {
  std::optional<Vec2> top_most;
  for (const Control& control : Look().controls) {
    if (control.name == name) top_most = control.point;
  }
  return top_most;
}

void Driver::ScrollIntoView(const std::string& name) {
  const std::vector<Button*> buttons = ButtonsNamed(name);
  if (buttons.empty()) return;
  if (CameraMapEvent* camera = CameraOver(*buttons.back())) {
    const Vec2 target = buttons.back()->node().WorldPosition();
    // The camera keeps its distance and is held within its limits, so a button near the map's edge
    // may end up off centre.
    camera->node().position = camera->ClampCamera({target, camera->node().position.z});
    return;
  }
  ScrollView* list = buttons.back()->node().GetInParents<ScrollView>();
  if (!list || !PointReaching(*list, /*or_inside=*/true)) return;
  // A list that is gliding somewhere by itself would take the control away again.
  Tweens::Kill(list);
  const Vec2 away = buttons.back()->node().WorldRect().Center() - list->node().WorldRect().Center();
  // Shifts the list by the distance between the two centres. A button 300 units below the middle
  // has -300 in y, which raises a vertical offset by 300.
  list->ScrollTo(list->Offset() + (list->axis() == Axis::Vertical ? -away.y : away.x));
  Wait(kSettleSeconds);
}

// A long list has nodes only for the rows near its window.
void Driver::PageThroughListsFor(const std::string& name) {
  for (const Ref<ScrollView>& list : ReachableLists()) {
    if (!list || list->MaxOffset() == 0) continue;
    const float home = list->Offset(), page = list->node().Size()[int(list->axis())];
    // Going one page beyond the limit keeps the last rows from being missed: with a page of 100
    // and a maximum of 250 the stops are 0, 100, 200 and 300. The Ref is tested again at each
    // stop, as the list may be gone by then.
    for (float offset = 0; list && offset < list->MaxOffset() + page; offset += page) {
      list->ScrollTo(offset);
      // Leaves the list where the button appeared, since going home could take its node away
      // before ScrollIntoView uses it.
      if (!ButtonsNamed(name).empty()) return;
    }
    if (list) list->ScrollTo(home);
  }
}

}  // namespace lumora
