#include "engine/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/run_store.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"

namespace lumora::Renderer {
namespace {

// Shows beside the screen in a window of another shape.
constexpr Color kSurround = Color::Hex(0x14111F);

// A frame only mends where it differs from the last one. A window that does not keep its pixels
// is drawn into a target of its own, which holds the last frame and is copied in whole.
struct LastFrame {
  bool window_keeps_pixels = false;
  WindowQuestions window;
  std::unique_ptr<RenderTarget> shown;
  IVec2 size{0};
  std::vector<Footprint> footprints;
  Backdrop backdrop;
  float redrawn_share = 0;
};

DrawList GatherPasses() {
  std::vector<const Camera*> cameras;
  World::Get().Root().ForEachActive([&](const Node& node) {
    const Camera* camera = node.Get<Camera>();
    if (camera && camera->IsRunning()) cameras.push_back(camera);
  });
  std::ranges::stable_sort(cameras, {}, &Camera::order);

  DrawList list;
  // Targets come first, so that the window is begun only once.
  for (const Camera* camera : cameras) {
    if (camera->target) camera->Gather(list);
  }
  const Rect window = Rect::Between({0, 0}, Screen::WindowSize());
  list.BeginPass({.viewport = window, .clip = window, .clear = kSurround});
  for (const Camera* camera : cameras) {
    if (!camera->target) camera->Gather(list);
  }
  for (const Canvas* canvas : Canvas::BackToFront()) canvas->Gather(list);
  return list;
}

DrawList GatherFrame() {
  const int generation = Atlas::Get().generation();
  DrawList list = GatherPasses();
  // What was gathered before the atlas started over would be missing from this frame.
  if (Atlas::Get().generation() != generation) list = GatherPasses();
  return list;
}

Image ReadShown(IVec2 origin, IVec2 size) {
  const std::unique_ptr<RenderTarget>& shown = PerRun<LastFrame>().shown;
  if (shown) return shown->ReadPixels(origin, size);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ReadBoundPixels(origin, size);
}

bool DrawFrame(bool whole) {
  LastFrame& last = PerRun<LastFrame>();
  const IVec2 size = Screen::WindowSize();
  if (std::exchange(last.size, size) != size) whole = true;
  if (last.window_keeps_pixels) {
    last.shown.reset();
  } else if (!last.shown || last.shown->size() != size) {
    last.shown = std::make_unique<RenderTarget>(size);
    whole = true;
  }
  DrawList list = GatherFrame();
  const bool targets_changed = list.KeepChangedTargets();
  std::vector<Footprint> footprints = list.WindowFootprints();
  const Rect window = Rect::Between({0, 0}, size);
  std::vector<Rect> areas =
      whole ? std::vector{window} : Damage(last.footprints, footprints, window);
  const size_t still = AlikeAtStart(last.footprints, footprints);
  last.footprints = std::move(footprints);
  last.redrawn_share = 0;
  if (areas.empty() && !targets_changed) return false;
  const auto window_fits = [&] {
    if (!last.window.fits_layout || last.window.fits_layout()) return true;
    last.size = {0, 0};
    return false;
  };
  if (!window_fits()) return false;
  list.ExecuteTargets();
  if (!whole && !areas.empty() && last.window_keeps_pixels && last.window.holds_last_frame &&
      !last.window.holds_last_frame()) {
    whole = true;
    areas = {window};
  }
  float share = 0;
  for (const Rect& area : areas) share += area.Area() / window.Area();
  if (whole) {
    list.ExecuteWindow(last.shown.get(), areas);
  } else if (last.backdrop.Draw(list, last.footprints, still, last.shown.get(), areas)) {
    share = 1;
  }
  if (areas.empty()) return false;
  if (last.shown) {
    // The window is first drawn into here.
    if (!window_fits()) return false;
    last.shown->CopyToWindow();
  }
  last.redrawn_share = share;
  return true;
}

}  // namespace

void SetWindowKeepsPixels(bool keeps) {
  PerRun<LastFrame>().window_keeps_pixels = keeps;
  PerRun<LastFrame>().size = {0, 0};
}

void SetWindowQuestions(WindowQuestions questions) {
  PerRun<LastFrame>().window = std::move(questions);
}

void ForgetWindowQuestions() {
  // A run that has ended has forgotten them already.
  if (LastFrame* last = PerRunIfMade<LastFrame>()) last->window = {};
}

bool DrawIfChanged() { return DrawFrame(false); }

bool Draw() { return DrawFrame(true); }

float RedrawnShare() { return PerRun<LastFrame>().redrawn_share; }

void Finish() { glFinish(); }

// Drawn aside: a frame drawn into the window that is not shown would fix the size of the window's
// buffer until the next frame shown, which the driver would then draw at the old size.
Image CaptureScreen() {
  DrawList list = GatherFrame();
  list.KeepChangedTargets();
  list.ExecuteTargets();
  RenderTarget aside(Screen::WindowSize());
  const Rect window = Rect::Between({0, 0}, Screen::WindowSize());
  list.ExecuteWindow(&aside, std::span(&window, 1));
  return aside.ReadPixels(Screen::Origin(), IVec2(Screen::Size()));
}

Image CaptureWindow() {
  Draw();
  return ShownWindow();
}

Image ShownWindow() { return ReadShown({0, 0}, Screen::WindowSize()); }

}  // namespace lumora::Renderer
