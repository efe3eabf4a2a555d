#include "drive/open_cells.h"

#include "coloring2d/screen/gesture_receiver.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"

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
      if (picture.CellAt(point) != cell || !ReachesPicture(Screen::ToWindow(point))) continue;
      cells.push_back({picture.NumberAt(cell), Screen::ToWindow(point)});
    }
  }
  return cells;
}

}  // namespace

bool ReachesPicture(Vec2 point) {
  const Widget* hit = EventSystem::HitTest(Screen::FromWindow(point));
  return dynamic_cast<const GestureReceiver*>(hit) && EventSystem::Current().Reaches(*hit);
}

std::vector<OpenCell> ReachableCells() {
  if (const auto& session = NewWorkbookManager::Instance()) {
    return ReachableCellsOf(session->NumberColoring());
  }
  return {};
}

}  // namespace lumora
