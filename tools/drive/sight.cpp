/*
 * Works out from the live nodes what a player can see and touch. A widget's rectangle is brought
 * into canvas units, cut by the screen and the masks above it, and probed at a few points with the
 * event system's hit test. Buttons on the event's map stand under no canvas, so their rectangles
 * go through the map's camera and a hit on the map is resolved to the button there. The same
 * probing decides which controls are listed, which lists or map can be moved, and what to blame
 * when a button is out of reach.
 */
#include "drive/sight.h"

#include "coloring2d/palette/colors_panel.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "rewards/map/input_select_item_map.h"
#include "screens/framework/base_popup.h"

namespace lumora {
namespace {

// The running components of that type under every canvas, in the order they are drawn.
template <class T>
std::vector<T*> Shown() {
  std::vector<T*> found;
  for (const Canvas* canvas : Canvas::BackToFront()) {
    canvas->node().ForEachActive([&](const Node& node) {
      T* component = node.Get<T>();
      // An active node may still hold a component that is not running, hence the second test.
      if (component && component->IsRunning()) found.push_back(component);
    });
  }
  return found;
}

// What takes the fingers for a node that stands on the event's map; none for one in the UI.
InputSelectItemMap* MapUnder(const Node& node) {
  return node.GetInParents<Canvas>() ? nullptr : World::Get().Find<InputSelectItemMap>();
}

// Those on the map first, since all of the UI lies over them.
std::vector<Button*> ShownButtons() {
  std::vector<Button*> buttons = Shown<Button>();
  if (const auto* map = World::Get().Find<InputSelectItemMap>()) {
    const std::vector<Button*> on_map = map->Buttons();
    buttons.insert(buttons.begin(), on_map.begin(), on_map.end());
  }
  return buttons;
}

Rect CanvasRect(const Node& node) {
  const Rect rect = node.WorldRect();
  const InputSelectItemMap* map = MapUnder(node);
  if (!map) return rect;
  // Map nodes are measured in world units on the plane z = 0, so their corners go through the
  // camera to the screen and from there to the canvas.
  const auto on_canvas = [&](Vec2 corner) {
    return Screen::ToCanvas(map->camera->cam->WorldToScreen({corner, 0}));
  };
  return Rect::Between(on_canvas(rect.Min()), on_canvas(rect.Max()));
}

// The widget that a finger at that screen point ends up on.
const Widget* WidgetAt(Vec2 screen_point) {
  const Widget* hit = EventSystem::HitTest(screen_point);
  const auto* map = dynamic_cast<const InputSelectItemMap*>(hit);
  const Widget* on_map = map ? map->ButtonAt(screen_point) : nullptr;
  // Where no button stands under the point, the map itself remains the hit.
  return on_map ? on_map : hit;
}

// What the screen and the masks above leave of a node's rectangle, in canvas units.
Rect VisiblePart(const Node& node) {
  Rect part = CanvasRect(node).Grown(0.5f).Intersection(Rect::Around({0, 0}, Screen::CanvasSize()));
  // Starts at the parent, so a node that clips its children does not count as its own mask.
  for (const Node* above = node.parent(); above; above = above->parent()) {
    ForEachDrawable(*above, [&](const Drawable& drawable) {
      if (drawable.Clips()) part = part.Intersection(above->WorldRect());
    });
  }
  return part;
}

// Text counts as readable if it has characters outside the icon font, is not fully transparent,
// and some part of it is left after clipping.
bool IsReadable(const Text& text) {
  return text.font != &Font::ForIcons() && !text.text.empty() && text.color.a > 0 &&
         !VisiblePart(text.node()).IsEmpty();
}

// Climbs to the nearest canvas or the root, and leaves out nameless nodes below it: a canvas
// "Main", a nameless node and "Ok" give "Main/Ok".
std::string PathOf(const Node& node) {
  const bool is_top = !node.parent() || node.Get<Canvas>();
  if (is_top) return node.name;
  return PathOf(*node.parent()) + (node.name.empty() ? "" : "/" + node.name);
}

}  // namespace

bool Sight::Shows(std::string_view text) const { return std::ranges::count(texts, text) > 0; }
bool Sight::HasPopup(std::string_view name) const { return std::ranges::count(popups, name) > 0; }

bool Sight::HasControl(std::string_view name) const {
  return std::ranges::count(controls, name, &Control::name) > 0;
}

Sight LookAtGame() {
  Sight sight{.scene = World::Get().SceneName()};
  for (const BasePopup* popup : Shown<BasePopup>()) {
    if (!popup->PopupName().empty()) sight.popups.push_back(popup->PopupName());
  }
  for (const Text* text : Shown<Text>()) {
    if (IsReadable(*text)) sight.texts.push_back(text->text);
  }
  for (const Button* button : ShownButtons()) {
    const std::optional<Vec2> point = button->interactable ? PointReaching(*button) : std::nullopt;
    if (point) sight.controls.push_back({button->node().name, *point});
  }
  // Without a palette, left stays empty and selected stays 0, which tells no open picture from a
  // finished one.
  if (const ColorsPanel* palette = ColorsPanel::Existing()) {
    sight.left = palette->CellsLeft();
    sight.selected = palette->SelectedNumber();
  }
  return sight;
}

std::vector<Button*> ButtonsNamed(std::string_view name) {
  std::vector<Button*> buttons = ShownButtons();
  // Erasing keeps the order, so back() is still the top-most button for callers.
  std::erase_if(buttons, [&](const Button* button) { return button->node().name != name; });
  return buttons;
}

std::optional<Vec2> PointReaching(const Widget& widget, bool or_inside) {
  const Rect part = VisiblePart(widget.node());
  if (part.IsEmpty() || !EventSystem::Current().Reaches(widget)) return {};
  // The middle is tried first, then points nearer the four edges, for a widget that is partly
  // covered. In a part from 100 to 200, a share of 0.15 is 115.
  for (const Vec2 share :
       {Vec2(0.5f), {0.5f, 0.85f}, {0.5f, 0.15f}, {0.15f, 0.5f}, {0.85f, 0.5f}}) {
    const Vec2 canvas_point = part.Min() + part.Size() * share;
    // Rounded before the test, so that the whole pixel handed out is the very one that was probed.
    const Vec2 point = glm::round(Screen::ToWindow(Screen::FromCanvas(canvas_point)));
    const Widget* hit = WidgetAt(Screen::FromWindow(point));
    if (hit == &widget || (or_inside && hit && hit->node().IsInside(widget.node()))) return point;
  }
  return {};
}

std::string WhatCovers(const Button& button) {
  if (!button.interactable) return "is disabled";
  Rect part = VisiblePart(button.node());
  // It could not be scrolled into view, because of whatever covers its list.
  const ScrollView* list = button.node().GetInParents<ScrollView>();
  if (part.IsEmpty() && list && !PointReaching(*list, /*or_inside=*/true)) {
    // Such a button has no visible part of its own, so the list's is examined instead. With a
    // popup over the list, the answer then names the popup.
    part = VisiblePart(list->node());
  }
  // Nor can the map be moved while something covers it.
  const InputSelectItemMap* map = MapUnder(button.node());
  if (part.IsEmpty() && map && !PointReaching(*map)) part = VisiblePart(map->node());
  // Only the middle of the remaining part is probed, and an empty part counts as off the screen.
  const Widget* hit = part.IsEmpty() ? nullptr : WidgetAt(Screen::FromCanvas(part.Center()));
  if (!hit) return "is off the screen";
  return EventSystem::Current().Reaches(*hit) ? "is covered by " + PathOf(hit->node())
                                              : "is out of reach while the game is paused";
}

CameraMapEvent* CameraOver(const Button& button) {
  const InputSelectItemMap* map = MapUnder(button.node());
  // One of the probed points must land on the map itself; a button on the map does not count here.
  return map && PointReaching(*map) ? map->camera.get() : nullptr;
}

std::vector<Ref<ScrollView>> ReachableLists() {
  std::vector<Ref<ScrollView>> lists;
  for (ScrollView* list : Shown<ScrollView>()) {
    // Rows usually take the touch in place of their list, so a hit on anything inside it counts.
    if (PointReaching(*list, /*or_inside=*/true)) lists.emplace_back(list);
  }
  return lists;
}

}  // namespace lumora
