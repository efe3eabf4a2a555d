#include "engine/render/backdrop.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/render/drawable.h"
#include "engine/render/screen.h"

namespace lumora {
namespace {

// Taking the backdrop costs a whole frame, so the same things must have stayed still for a while.
constexpr int kFramesBeforeTaking = 8;

// What of `area` the frame's things do not fill with opaque pixels: all of it but the largest part
// that one of them fills.
std::vector<Rect> Exposed(const Rect& area, std::span<const Footprint> things) {
  Rect hidden;
  for (const Footprint& thing : things) {
    const Rect part = thing.hides.Intersection(area);
    if (part.Area() > hidden.Area()) hidden = part;
  }
  return area.Without(hidden);
}

}  // namespace

size_t Backdrop::Held(std::span<const Footprint> footprints, IVec2 size) const {
  if (!image_ || image_->size() != size || looks_.size() > footprints.size()) return 0;
  const bool alike = std::ranges::equal(
      looks_, footprints.first(looks_.size()) | std::views::transform(&Footprint::look));
  return alike ? looks_.size() : 0;
}

bool Backdrop::Draw(DrawList& list, std::span<const Footprint> footprints, size_t still,
                    RenderTarget* into, std::span<const Rect> areas) {
  still_frames_ = std::exchange(still_, still) == still ? still_frames_ + 1 : 0;
  const IVec2 size = Screen::WindowSize();
  const Rect window = Rect::Between({0, 0}, size);
  // Depth keeps no picture of what was drawn before.
  const bool tests_depth = list.WindowDrawsSolids();
  const size_t held = tests_depth ? 0 : Held(footprints, size);

  if (!tests_depth && !areas.empty() && still > held && still_frames_ >= kFramesBeforeTaking) {
    if (!image_ || image_->size() != size) {
      image_ = std::make_unique<RenderTarget>(size, 1, /*with_depth=*/false);
      // Each of its pixels is copied as it is.
      image_->texture()->SetFilter(Filter::Point);
    }
    list.ExecuteWindow(into, std::span(&window, 1), {0, still});
    // Taken from the window itself, it holds the pixels exactly as they were drawn.
    RenderTarget::Copy(into, image_.get(), window);
    list.ExecuteWindow(into, std::span(&window, 1), {still});
    looks_.clear();
    for (const Footprint& footprint : footprints.first(still)) looks_.push_back(footprint.look);
    return true;
  }
  if (held == 0) {
    list.ExecuteWindow(into, areas);
    return false;
  }
  // Where what is drawn on top covers it, it need not be copied.
  DrawList copy;
  copy.BeginPass({.viewport = window, .clip = window});
  for (const Rect& area : areas) {
    for (const Rect& part : Exposed(area, footprints.subspan(held))) {
      const Rect uv = Rect::Between(part.Min() / window.Size(), part.Max() / window.Size());
      const Rect at = Rect::Between(uv.Min() * 2.f - 1.f, uv.Max() * 2.f - 1.f);
      copy.AddQuad(MakeQuad(Mat4(1), at, uv, kWhite.To32()), image_->texture().get(), &copy_,
                   window);
    }
  }
  copy.ExecuteWindow(into, areas);
  list.ExecuteWindow(into, areas, {held});
  return false;
}

}  // namespace lumora
