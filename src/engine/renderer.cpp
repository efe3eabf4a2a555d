#include "engine/renderer.h"

#include <GLES3/gl3.h>

#include "engine/core/run_store.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"

namespace lumora::Renderer {
namespace {

// Shows beside the screen in a window of another shape.
constexpr Color kSurround = Color::Hex(0x14111F);

struct LastFrame {
  uint64_t signature = 0;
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

}  // namespace

bool DrawIfChanged() {
  DrawList list = GatherFrame();
  const uint64_t signature = list.Signature();
  if (std::exchange(PerRun<LastFrame>().signature, signature) == signature) return false;
  list.Execute();
  return true;
}

void Draw() {
  PerRun<LastFrame>().signature = 0;
  GatherFrame().Execute();
}

void Finish() { glFinish(); }

Image CaptureScreen() {
  Draw();
  return ReadBoundPixels(Screen::Origin(), Screen::Size());
}

Image CaptureWindow() {
  Draw();
  return ReadBoundPixels({0, 0}, Screen::WindowSize());
}

}  // namespace lumora::Renderer
