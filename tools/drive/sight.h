#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"

// What a player sees of the running game. Points are window pixels from the top left.
namespace lumora {

class CameraMapEvent;

struct Control {
  std::string name;
  Vec2 point;
};

struct Sight {
  bool Shows(std::string_view text) const;
  bool HasPopup(std::string_view name) const;
  bool HasControl(std::string_view name) const;

  std::string scene;
  std::vector<std::string> popups;
  std::vector<std::string> texts;
  // Those a tap would reach now, the top-most last.
  std::vector<Control> controls;
  // While a picture is open: its open cells or cubes, and the selected colour's number.
  std::optional<int> left;
  int selected = 0;
};

Sight LookAtGame();

// Every button of that name that is shown, reachable or not, the top-most last.
std::vector<Button*> ButtonsNamed(std::string_view name);
// A point at which a finger lands on that widget now, or on something inside it when `or_inside`.
std::optional<Vec2> PointReaching(const Widget& widget, bool or_inside = false);
// Why no finger reaches it.
std::string WhatCovers(const Button& button);
// For a button on the event's map, the camera, provided that a finger could pan it now.
CameraMapEvent* CameraOver(const Button& button);
// The lists a finger could scroll now.
std::vector<Ref<ScrollView>> ReachableLists();

}  // namespace lumora
