#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_target.h"

namespace lumora {

// The first things of the window's frames, while they stay as they are, kept as the window showed
// them. An area to mend then starts from a copy of them and draws only what lies on top: an island
// under its moving figures costs one copy instead of all its layers.
class Backdrop {
 public:
  // Draws the window's passes into `into` (the window when none) inside `areas`. `still` of the
  // frame's first things look as they did in the last frame. Tells whether it drew the whole
  // window instead, to take the backdrop.
  bool Draw(DrawList& list, std::span<const Footprint> footprints, size_t still, RenderTarget* into,
            std::span<const Rect> areas);

 private:
  // How many of the frame's first things the image holds, for the window or a target.
  size_t Held(std::span<const Footprint> footprints, IVec2 size, bool of_window) const;

  std::unique_ptr<RenderTarget> image_;
  bool of_window_ = false;
  std::vector<uint64_t> looks_;
  size_t still_ = 0;
  int still_frames_ = 0;
};

}  // namespace lumora
