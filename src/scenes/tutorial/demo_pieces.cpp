/*
 * Provides the moving parts of the tutorial pictures: small numbered grids, a block made of them,
 * a palette, and a hand that taps, holds and slides. Loop drives a pose function with the seconds
 * elapsed, and poses are worked out afresh from that time, so a repeat needs no reset. A
 * DemoGesture collects stops through chained calls, and LoopOn then makes the hand and plays them.
 * Marks start at scale 0 and appear when the hand reaches them.
 */
#include "scenes/tutorial/demo_pieces.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/animator.h"

namespace lumora {
namespace {

// Number n uses entry n - 1, so grids and palettes can hold only the numbers 1 to 3.
constexpr Color kColors[] = {theme::kAlert, theme::kReward, theme::kAction};
constexpr float kCellGap = 4;

// A light of 1 leaves the colour as it is; less pulls it towards the text colour.
Color Shaded(Color color, float light) { return Lerp(theme::kText, color, light); }

Color GreyOf(Color color) {
  // Lifts the range to 0.25 and up, so that dark colours do not turn black: a luminance of 0.5
  // becomes 0.625.
  const float grey = 0.25f + 0.75f * color.Luminance();
  return {grey, grey, grey};
}

}  // namespace

// Eased from 0 to 1 and flat outside the range. `from` must be less than `to`, as smoothstep is
// undefined otherwise.
float Ramp(float now, float from, float to) { return glm::smoothstep(from, to, now); }

void Loop(Ui stage, float seconds, std::function<void(float)> pose) {
  // The animator passes progress from 0 to 1, while the poses think in seconds: 0.5 of a 4-second
  // loop is 2.
  const auto by_progress = [seconds, pose = std::move(pose)](float t) { pose(t * seconds); };
  stage.Add<Animator>()
      .AddState("Show", {.seconds = seconds, .loops = true, .pose = by_progress})
      .Play("Show");
}

DemoGrid::DemoGrid(Ui parent, const std::vector<std::string_view>& rows, float cell_size,
                   float light) {
  // The first row sets the width, so there must be at least one row and none may be shorter than
  // it.
  const IVec2 count(rows.front().size(), rows.size());
  const Ui grid = parent.Box().Size(float(count.x) * cell_size, float(count.y) * cell_size);
  // Three layers in drawing order: a grey picture, the numbers over it, and the paint over both.
  // The numbers have one opacity for the whole layer, so fading them uncovers the greys.
  const Ui greys = grid.Box(), numbers = grid.Box(), paints = grid.Box();
  node_ = &grid.node();
  numbers_ = &numbers.Add<Opacity>();

  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const char number = rows[row][column];
      // A dot leaves a hole: no square, number or paint.
      if (number == '.') continue;
      const auto square = [&](Ui layer, Color color, float size) {
        const Vec2 centre = (Vec2(column, row) + 0.5f) * cell_size;
        return layer.Panel(Shaded(color, light), 4)
            .Size(size, size)
            .At(Anchor::TopLeft, centre.x, centre.y);
      };
      const Color color = kColors[number - '1'];
      square(greys, GreyOf(color), cell_size + kCellGap);
      // This square shows as an outline around the white one. With cells of 60 it is 64 wide and
      // the white one 56, so it reaches exactly to the neighbour's white square and the lines
      // between cells are 4 thick.
      square(numbers, Color::Hex(0xC9C4DC), cell_size + kCellGap);
      const Ui label =
          square(numbers, kWhite, cell_size - kCellGap).Label({number}, cell_size * 0.48f);
      labels_.push_back(&label.node());
      // The node is named after its number, which is how Fill finds it, and scale 0 keeps it
      // unseen until then.
      Node& paint = square(paints, color, cell_size + kCellGap).Named({number}).node();
      paint.scale = Vec3(0);
      paints_[{column, row}] = &paint;
    }
  }
}

void DemoGrid::RaiseNumbers() const {
  // Undoes the turn of the grid and its parent, so the digits stand upright on the screen.
  // Rotations further up, or on the number layer, are not counted.
  const Quat facing = node_->parent()->rotation * node_->rotation;
  for (Node* label : labels_) label->rotation = glm::inverse(facing);
}

// Only shows paint and does not hide the rest, so calls for different numbers add up.
void DemoGrid::Fill(char number) const {
  for (const auto& [cell, paint] : paints_) {
    if (paint->name.front() == number) paint->scale = Vec3(1);
  }
}

DemoBlock::DemoBlock(Ui parent, float cube_size) : node_(&parent.Box().Size(0, 0).node()) {
  const auto add_face = [&](Quat facing, const std::vector<std::string_view>& rows, float light) {
    Node& face = faces_.emplace_back(*node_, rows, cube_size, light).node();
    face.rotation = facing;
    // The face is pushed out along its own direction by half of a block three cubes wide. Negative
    // z points at the viewer.
    face.position = facing * Vec3(0, 0, -1.5f * cube_size);
  };
  for (int side = 0; side < 4; ++side) {
    add_face(Euler(0, 90 * float(side), 0), {"121", "121", "121"}, side % 2 ? 0.8f : 0.93f);
  }
  // The top has to stay last, because Turn takes it from the back of the list.
  add_face(Euler(90, 0, 0), {"121", "222", "121"}, 1);
}

// The canvas knows no depth, but on a block it is enough to hide the faces that look away.
void DemoBlock::Turn(float yaw) const {
  // The yaw is applied first and the tilt after it, so the block spins about its own leaning axis.
  node_->rotation = Euler(-24, 0, 0) * Euler(0, yaw, 0);
  for (const DemoGrid& face : faces_) {
    // A face is shown if its centre, once turned, lies nearer than the block's. At yaw 0 the front
    // does and the back does not; the two sides are edge-on at 0 and stay hidden. The yaw does not
    // affect the top, which is always visible.
    face.node().SetActive((node_->rotation * face.node().position).z < 0);
  }
  // Needs the rotation set above, since the numbers are straightened against it.
  faces_.back().RaiseNumbers();
}

std::vector<Node*> DemoPalette(Ui stage, int colors) {
  // Three colours make the bar 360 wide, with centres at 64, 180 and 296, so both ends keep 64.
  const Ui bar =
      stage.Pill(theme::kCard).Shadowed().Bottom(116, 20).Width(float(colors) * 116 + 12);
  std::vector<Node*> rings;
  for (int i = 0; i < colors; ++i) {
    const Ui swatch = bar.Disc(76, kColors[i]).At(Anchor::Left, 64 + float(i) * 116);
    swatch.Label(std::to_string(i + 1), theme::kLabel, InkOn(kColors[i]));
    rings.push_back(&swatch.Ring(100, 7, theme::kText).node());
    rings.back()->scale = Vec3(0);
  }
  return rings;
}

DemoHand::DemoHand(Ui stage) {
  const Ui tip = stage.Box("Hand").Size(0, 0);
  node_ = &tip.node();
  touch_ = &tip.Disc(100, theme::kAction.WithAlpha(0.3f)).node();
  hold_ring_ = &tip.Ring(124, 12, theme::kAction).Get<Shape>();
  hand_ = &tip.Emoji("👆", 160).node();
  // Puts the fingertip at the node's origin. Turning the hand, or shrinking it on a press, then
  // leaves the tip on its target.
  hand_->pivot = {0.36f, 0.96f};
  hand_->rotation = Euler(0, 0, 25);
}

void DemoHand::Pose(bool pressed, float held) const {
  touch_->SetActive(pressed);
  hand_->scale = Vec3(pressed ? 0.88f : 1);
  hold_ring_->fill_amount = held;
}

DemoPinch::DemoPinch(Ui stage) {
  const Ui pair = stage.Box("Pinch").Size(0, 0);
  opacity_ = &pair.Add<Opacity>();
  for (const char* arrow : {"north_east", "south_west"}) {
    const Ui finger = pair.Disc(136, theme::kAction.WithAlpha(0.3f));
    finger.Disc(96, theme::kAction).Icon(arrow, 60, kWhite);
    fingers_.push_back(&finger.node());
  }
}

void DemoPinch::Pose(float spread, float opacity) const {
  const Vec2 offset = glm::mix(Vec2(54, 46), Vec2(220, 170), spread);
  // The order of `fingers_` matters: the first goes up and right, as its arrow points, and the
  // second mirrors it. A spread of 0.5 gives (137, 108) and its opposite.
  fingers_[0]->SetAnchoredPosition(offset);
  fingers_[1]->SetAnchoredPosition(-offset);
  opacity_->alpha = opacity;
}

DemoGesture& DemoGesture::Tap(Node& mark) { return Add(mark, 0.5f, 0.25f); }

DemoGesture& DemoGesture::Hold(Node& mark) {
  Add(mark, 0.6f, 0.7f).stops_.back().holds = true;
  return *this;
}

DemoGesture& DemoGesture::SlideTo(Node& mark) {
  Add(mark, 0.14f, 0).stops_.back().slid_to = true;
  return *this;
}

void DemoGesture::LoopOn(Ui stage) const {
  constexpr float kRest = 1.2f;
  // Needs at least one stop. The gesture is copied into the pose, so it may be a temporary, but
  // the marks are kept by pointer and must outlive the loop.
  Loop(stage, stops_.back().leaves + kRest,
       [gesture = *this, hand = DemoHand(stage)](float now) { gesture.Pose(hand, now); });
}

DemoGesture& DemoGesture::Add(Node& mark, float travel, float stay) {
  // Times run on from the previous stop, or from 0.3 for the first. A tap arrives at 0.8 and
  // leaves at 1.05; a slide after it arrives at 1.19.
  const float arrives = (stops_.empty() ? 0.3f : stops_.back().leaves) + travel;
  stops_.push_back({.mark = &mark, .arrives = arrives, .leaves = arrives + stay});
  return *this;
}

void DemoGesture::Pose(const DemoHand& hand, float now) const {
  // It comes in from the lower right.
  Vec3 place = stops_.front().mark->WorldPosition() + Vec3(140, -90, 0);
  float left_at = 0, held = 0;
  bool pressed = false;
  // Goes through the stops in order: a finished one puts the hand exactly on its mark, and one
  // still ahead has a way of 0 and leaves the hand where it is.
  for (const Stop& stop : stops_) {
    // Never divides by zero, because the travel times passed to Add are all positive.
    const float way = Clamp01((now - left_at) / (stop.arrives - left_at));
    place = glm::mix(place, stop.mark->WorldPosition(), stop.slid_to ? way : Ramp(way, 0, 1));
    // A slide keeps the finger down from the moment it leaves the previous stop, so a stroke looks
    // unbroken.
    if (now >= (stop.slid_to ? left_at : stop.arrives) && now < stop.leaves) {
      pressed = true;
      if (stop.holds) held = Ramp(now, stop.arrives, stop.leaves);
    }
    // A held mark appears only when the hold is complete; others appear on arrival. After that a
    // mark stays until the loop starts over.
    const float appears = stop.holds ? stop.leaves : stop.arrives;
    stop.mark->scale = Vec3(Ramp(now, appears - 0.05f, appears + 0.12f));
    left_at = stop.leaves;
  }
  hand.node().SetWorldPosition(place);
  hand.Pose(pressed, held);
}

}  // namespace lumora
