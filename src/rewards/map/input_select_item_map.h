#pragma once

#include "engine/ui/widget.h"
#include "rewards/map/camera_map_event.h"

namespace lumora {

// Lies behind all of the map scene's UI, and so gets the fingers that land on the map itself. It
// hands them to the camera, and their taps to the buttons that stand in the world.
class InputSelectItemMap : public Widget {
 public:
  // The buttons on the map, in view or not, the top-most last.
  std::vector<Button*> Buttons() const;
  Button* ButtonAt(Vec2 screen_point) const;

  Ref<CameraMapEvent> camera;
  uint32_t layerItem = 0;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool TakesDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override { CancelTap(event); }
  void OnScroll(const PointerEvent& event) override;

  void CancelTap(const PointerEvent& event);

  Ref<Widget> pressed_;
};

}  // namespace lumora
