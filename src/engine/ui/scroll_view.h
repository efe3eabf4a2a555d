#pragma once

#include "engine/ui/widget.h"

namespace lumora {

enum class Axis { Horizontal = 0, Vertical = 1 };

// A window onto a larger child, moved by drag, fling and wheel. The content hangs from the view's
// top left corner: scrolling down raises its anchored y from 0, scrolling right lowers its x.
class ScrollView : public Widget {
 public:
  explicit ScrollView(Axis axis) : axis_(axis) {}

  Axis axis() const { return axis_; }
  // How far the content is from its start, and how far it can go.
  float Offset() const;
  float MaxOffset() const;
  // Jumps there, within the content's ends, and stops.
  void ScrollTo(float offset);
  // (0, 1) at the top left, (1, 0) at the bottom right.
  Vec2 NormalizedPosition() const;
  // Of the content, in canvas units a second.
  Vec2 Velocity() const;

  // Raised with the normalised position whenever the content has moved, by whatever means.
  Event<Vec2> OnScrolled;
  Ref<Node> content;

 private:
  bool Clips() const override { return true; }
  bool TakesDrags() const override { return true; }
  void OnDragPossible() override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override { dragging_ = false; }
  void OnScroll(const PointerEvent& event) override;
  void OnDisable() override;
  void Update() override;
  void Layout() override { ReportMovement(); }

  // +1 when the offset grows with the content's anchored position.
  float Sign() const { return axis_ == Axis::Vertical ? 1 : -1; }
  void SetOffset(float offset);
  float Overshoot() const;
  void Coast(float delta);
  void ReportMovement();

  Axis axis_;
  bool dragging_ = false;
  float speed_ = 0;
  float wheel_distance_ = 0;
  float last_frame_offset_ = 0;
  float reported_offset_ = 0;
};

}  // namespace lumora
