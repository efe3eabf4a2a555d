#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphic.h"

namespace lumora {

// The frame and the number of every cell, in one quad. Its shader looks each cell's digits up in a
// small texture and draws them from distance fields, so they are crisp at any zoom.
class CellNumbers : public RawImage {
 public:
  // `number_at` gives 0 for a cell without frame and number.
  void Init(IVec2 size, const std::function<int(int x, int y)>& number_at);
  // From 0 to 1 as the cells grow big enough to read.
  float Opacity() const;
  void Draw(const DrawContext& context) override;

  Ref<Camera> camera;

 private:
  // The size of a cell on the screen.
  float CellPixels() const;
};

}  // namespace lumora
