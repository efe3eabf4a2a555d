#include "engine/render/backdrop.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/render/screen.h"

namespace lumora {
namespace {

// Taking the backdrop costs a whole frame, so the same things must have stayed still for a while.
constexpr int kFramesBeforeTaking = 8;

}  // namespace

size_t Backdrop::Held(std::span<const Footprint> footprints, IVec2 size, bool of_window) const {
  if (!image_ || image_->size() != size || of_window_ != of_window ||
      looks_.size() > footprints.size()) {
    return 0;
  }
  const bool alike = std::ranges::equal(
      looks_, footprints.first(looks_.size()) | std::views::transform(&Footprint::look));
  return alike ? looks_.size() : 0;
}

bool Backdrop::Draw(DrawList& list, std::span<const Footprint> footprints, size_t still,
                    RenderTarget* into, std::span<const Rect> areas) {
  still_frames_ = std::exchange(still_, still) == still ? still_frames_ + 1 : 0;
  const IVec2 size = Screen::WindowSize();
  const Rect window = Rect::Between({0, 0}, size);
  // The window's memory runs from its top row, which an image keeps upside down to copy it fast.
  const bool of_window = !into;
  // Depth keeps no picture of what was drawn before.
  const bool tests_depth = list.WindowDrawsSolids();
  const size_t held = tests_depth ? 0 : Held(footprints, size, of_window);

  if (!tests_depth && !areas.empty() && still > held && still_frames_ >= kFramesBeforeTaking) {
    if (!image_ || image_->size() != size || of_window_ != of_window) {
      image_ = std::make_unique<RenderTarget>(size, 1, /*with_depth=*/false);
      if (of_window) image_->texture()->KeepInWindowOrder();
      of_window_ = of_window;
    }
    list.ExecuteWindow(into, std::span(&window, 1), {0, still});
    // Taken from the window itself, it holds the pixels exactly as they were drawn.
    RenderTarget::Copy(into, image_.get(), window, of_window);
    list.ExecuteWindow(into, std::span(&window, 1), {still});
    looks_.clear();
    for (const Footprint& footprint : footprints.first(still)) looks_.push_back(footprint.look);
    return true;
  }
  if (held == 0) {
    list.ExecuteWindow(into, areas);
    return false;
  }
  for (const Rect& area : areas) RenderTarget::Copy(image_.get(), into, area, of_window);
  list.ExecuteWindow(into, areas, {held});
  return false;
}

}  // namespace lumora
