#pragma once

#include <map>

#include "scenes/kit/ui.h"

// What the tutorials' moving illustrations are made of.
namespace lumora {

// Rises smoothly from 0 to 1 while `now` goes from `from` to `to`.
float Ramp(float now, float from, float to);

// Calls `pose` with the seconds into the loop, for as long as `stage` is shown.
void Loop(Ui stage, float seconds, std::function<void(float)> pose);

// A small make-believe picture.
class DemoGrid {
 public:
  // `rows` from the top, with a colour's number for each cell and '.' for none. `light` below 1
  // shades it.
  DemoGrid(Ui parent, const std::vector<std::string_view>& rows, float cell_size, float light = 1);

  Node& node() const { return *node_; }
  // A cell's paint, which shows by its scale.
  Node& Paint(int column, int row) const { return *paints_.at({column, row}); }
  // Colours all cells of that number.
  void Fill(char number) const;
  // From the grey picture at 0 to the numbers at 1.
  void ShowNumbers(float share) const { numbers_->alpha = share; }
  // Turns the numbers to stand upright before the player, however the grid and its block turn.
  void RaiseNumbers() const;

 private:
  Node* node_;
  Opacity* numbers_;
  std::vector<Node*> labels_;
  std::map<std::pair<int, int>, Node*> paints_;
};

// A present of three cubes each way, which can be turned.
class DemoBlock {
 public:
  DemoBlock(Ui parent, float cube_size);

  Node& node() const { return *node_; }
  const DemoGrid& Front() const { return faces_.front(); }
  const std::vector<DemoGrid>& faces() const { return faces_; }
  // The numbers on the top would be squashed to illegibility, so they stand up on it.
  void Turn(float yaw) const;

 private:
  Node* node_;
  std::vector<DemoGrid> faces_;
};

// A palette bar. Gives for each colour, from number 1, the ring that marks it as chosen.
std::vector<Node*> DemoPalette(Ui stage, int colors);

// A pointing hand whose node lies under its fingertip.
class DemoHand {
 public:
  explicit DemoHand(Ui stage);

  Node& node() const { return *node_; }
  // `held` is the share of a long press that has passed.
  void Pose(bool pressed, float held = 0) const;

 private:
  Node *node_, *touch_, *hand_;
  Shape* hold_ring_;
};

// Two fingertips, with arrows that point away from each other.
class DemoPinch {
 public:
  explicit DemoPinch(Ui stage);

  void Pose(float spread, float opacity) const;

 private:
  Opacity* opacity_;
  std::vector<Node*> fingers_;
};

// A hand's way from mark to mark. Each mark appears as the hand presses on it.
class DemoGesture {
 public:
  DemoGesture& Tap(Node& mark);
  DemoGesture& Hold(Node& mark);
  // Without lifting the finger.
  DemoGesture& SlideTo(Node& mark);

  void LoopOn(Ui stage) const;

 private:
  struct Stop {
    Node* mark;
    // In seconds from the start of the loop.
    float arrives, leaves;
    bool slid_to = false;
    bool holds = false;
  };

  DemoGesture& Add(Node& mark, float travel, float stay);
  void Pose(const DemoHand& hand, float now) const;

  std::vector<Stop> stops_;
};

}  // namespace lumora
