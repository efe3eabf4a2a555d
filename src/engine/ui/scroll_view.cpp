#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/render/screen.h"

namespace lumora {
namespace {

// The share of a fling's speed that is left after a second.
constexpr float kGlide = 0.08f;
constexpr float kSlowestGlide = 20;
constexpr float kUnitsPerNotch = 240;
// Per second: how fast the content follows the wheel, springs back, and learns the finger's speed.
constexpr float kFollowRate = 18;
// Past an end the content gives way ever less; by this distance it moves at half the finger's pace.
constexpr float kStretch = 50;

float Approach(float delta) { return 1 - std::exp(-kFollowRate * delta); }

}  // namespace

float ScrollView::Offset() const { return content->position[int(axis_)] * Sign(); }

float ScrollView::MaxOffset() const {
  return std::max(content->Size()[int(axis_)] - node().Size()[int(axis_)], 0.f);
}

void ScrollView::ScrollTo(float offset) {
  speed_ = wheel_distance_ = 0;
  SetOffset(std::clamp(offset, 0.f, MaxOffset()));
  last_frame_offset_ = Offset();
  ReportMovement();
}

Vec2 ScrollView::NormalizedPosition() const {
  const float share = MaxOffset() > 0 ? Clamp01(Offset() / MaxOffset()) : 0;
  return axis_ == Axis::Vertical ? Vec2(0, 1 - share) : Vec2(share, 1);
}

Vec2 ScrollView::Velocity() const {
  Vec2 velocity{0};
  velocity[int(axis_)] = speed_ * Sign();
  return velocity;
}

void ScrollView::OnDragPossible() { speed_ = wheel_distance_ = 0; }

void ScrollView::OnDrag(const PointerEvent& event) {
  dragging_ = true;
  const float step = event.delta[int(axis_)] * Sign() / Screen::PixelsPerCanvasUnit();
  const float free = std::clamp(Offset() + step, 0.f, MaxOffset()) - Offset();
  const bool outwards = step * (step - free) > 0;
  const float give = outwards ? kStretch / (kStretch + std::abs(Overshoot()) + std::abs(step)) : 1;
  const float inside = Overshoot() == 0 ? free : 0;
  SetOffset(Offset() + inside + (step - inside) * give);
}

void ScrollView::OnScroll(const PointerEvent& event) {
  speed_ = 0;
  const float goal = Offset() + wheel_distance_ - event.notches * kUnitsPerNotch;
  wheel_distance_ = std::clamp(goal, 0.f, MaxOffset()) - Offset();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  speed_ = wheel_distance_ = 0;
}

void ScrollView::Update() {
  const float delta = Time::UnscaledDelta();
  if (dragging_ && delta > 0) {
    speed_ = glm::mix(speed_, (Offset() - last_frame_offset_) / delta, Approach(delta));
  } else {
    Coast(delta);
  }
  last_frame_offset_ = Offset();
  ReportMovement();
}

void ScrollView::SetOffset(float offset) { content->position[int(axis_)] = offset * Sign(); }

float ScrollView::Overshoot() const { return Offset() - std::clamp(Offset(), 0.f, MaxOffset()); }

void ScrollView::Coast(float delta) {
  // Covers part of a distance each frame, and the last half unit at once.
  const auto part_of = [&](float distance) {
    return std::abs(distance) < 0.5f ? distance : distance * Approach(delta);
  };
  const float overshoot = Overshoot();
  speed_ *= overshoot == 0 ? std::pow(kGlide, delta) : 1 - Approach(2 * delta);
  if (std::abs(speed_) < kSlowestGlide) speed_ = 0;

  const float wheel_step = part_of(wheel_distance_);
  wheel_distance_ -= wheel_step;
  SetOffset(Offset() + speed_ * delta + wheel_step - part_of(overshoot));
}

void ScrollView::ReportMovement() {
  if (std::exchange(reported_offset_, Offset()) != Offset()) OnScrolled(NormalizedPosition());
}

}  // namespace lumora
