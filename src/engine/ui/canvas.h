#pragma once

#include "engine/render/drawable.h"

namespace lumora {

// The root of a UI. Its node covers the screen, 1080 units wide, and all below it is drawn over the
// cameras in the order of the tree.
class Canvas : public Component {
 public:
  explicit Canvas(int order = 0) : order_(order) {}

  static std::vector<const Canvas*> BackToFront();

  Vec2 Size() const { return node().Size(); }
  void Gather(DrawList& list) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  int order_;
};

// Cuts what lies below its node to the node's rectangle.
class Mask : public Drawable {
 public:
  bool Clips() const override { return true; }
};

// Fits every canvas to the screen, whose size may have changed.
void FitCanvases();

}  // namespace lumora
