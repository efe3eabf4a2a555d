/*
 * Finds where a finger can colour what is still open in the current picture, flat or made of
 * cubes. A candidate point is projected through the picture's camera, rounded to a whole window
 * pixel, and kept only if the lookup at that pixel gives back the same cell or cube and the touch
 * lands on the work area. A flat session takes precedence over cubes, and with neither the result
 * is empty.
 */
#include "drive/open_cells.h"

#include "coloring2d/screen/gesture_receiver.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "voxel/screen/touch_manager.h"
#include "voxel/session/game_controller.h"

namespace lumora {
namespace {

// Scripts tap whole window pixels, so that is where a cell must be found.
Vec2 OnWholePixel(Vec2 screen_point) {
  return Screen::FromWindow(glm::round(Screen::ToWindow(screen_point)));
}

std::vector<OpenCell> ReachableCellsOf(const NumberColoring& picture) {
  std::vector<OpenCell> cells;
  if (!picture.GetFullTexture()) return cells;
  for (int y = 0; y < picture.Size().y; ++y) {
    for (int x = 0; x < picture.Size().x; ++x) {
      const ShortVector2 cell(x, y);
      if (!picture.IsOpen(cell)) continue;
      const Vec3 centre = picture.GetWorldPositionFromPixel2D(Vec2(x, y) + 0.5f);
      const Vec2 point = OnWholePixel(picture.m_mainCamera->WorldToScreen(centre));
      // Rounding can push the point into a neighbour when cells are tiny, so the cell is looked up
      // again at the rounded point.
      if (picture.CellAt(point) != cell || !ReachesPicture(Screen::ToWindow(point))) continue;
      cells.push_back({picture.NumberAt(cell), Screen::ToWindow(point)});
    }
  }
  return cells;
}

// The middle of a face where one shows, else a spot nearer its corners.
std::optional<Vec2> PointOnCube(const VoxCubes& cubes, size_t index) {
  constexpr Vec2 kSpots[] = {{0, 0}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {-0.3f, -0.3f}, {0.3f, -0.3f}};
  const TouchManager& touch = TouchManager::Instance();
  const VoxCubeItem& cube = cubes.items()[index];
  const Vec3 forward = touch.cam->ScreenRay({0, 0}).direction;
  for (const Vec2 spot : kSpots) {
    // Tries the z face first, then x and y, before moving to the next spot.
    for (const int axis : {2, 0, 1}) {
      IVec3 normal(0);
      // Picks the face that looks back at the camera: a view along +z gives a normal of -1 in z.
      normal[axis] = forward[axis] > 0 ? -1 : 1;
      // A neighbour on that side hides the face.
      if (cubes.grid().At(cube.cell + normal)) continue;
      Vec3 on_face = cubes.Center(cube) + Vec3(normal) / 2.f;
      // The remainders pick the two axes that lie in the face: for axis 2 they are 0 and 1.
      on_face[(axis + 1) % 3] += spot.x;
      on_face[(axis + 2) % 3] += spot.y;
      const Vec2 point = OnWholePixel(touch.cam->WorldToScreen(on_face));
      const Vec2 in_window = Screen::ToWindow(point);
      if (touch.CubeAt(point) == index && ReachesPicture(in_window)) return in_window;
    }
  }
  return std::nullopt;
}

std::vector<OpenCell> ReachableCellsOf(const VoxCubes& cubes) {
  std::vector<OpenCell> cells;
  for (size_t index = 0; index < cubes.items().size(); ++index) {
    const VoxCubeItem& cube = cubes.items()[index];
    if (cube.isColored) continue;
    if (const auto point = PointOnCube(cubes, index)) cells.push_back({cube.ColorIndex, *point});
  }
  return cells;
}

}  // namespace

bool ReachesPicture(Vec2 point) {
  const Widget* hit = EventSystem::HitTest(Screen::FromWindow(point));
  // The cast gives null for no hit or another kind of widget, and then Reaches is not asked.
  return dynamic_cast<const GestureReceiver*>(hit) && EventSystem::Current().Reaches(*hit);
}

std::vector<OpenCell> ReachableCells() {
  if (const auto& session = NewWorkbookManager::Instance()) {
    return ReachableCellsOf(session->NumberColoring());
  }
  const GameController* hub = GameController::Existing();
  if (hub && hub->Cubes()) return ReachableCellsOf(*hub->Cubes());
  return {};
}

}  // namespace lumora
