#include "engine/render/damage.h"

#include <algorithm>
#include <optional>
#include <ranges>

namespace lumora {
namespace {

// Past this many things drawn or left out, the frame is drawn whole.
constexpr int kMostEdits = 256;
// Each rectangle is a pass over the frame's batches.
constexpr size_t kMostRects = 6;

// What of `rect` still shows where `hides` is filled over it. Only a cover that spans its whole
// width or height, from one side, leaves a single rectangle.
Rect Uncovered(const Rect& rect, const Rect& hides) {
  const Vec2 over_min = hides.Min(), over_max = hides.Max();
  Vec2 min = rect.Min(), max = rect.Max();
  for (int axis = 0; axis < 2; ++axis) {
    const int other = 1 - axis;
    if (over_min[other] > min[other] || over_max[other] < max[other]) continue;
    if (over_min[axis] <= min[axis]) {
      min[axis] = std::max(min[axis], over_max[axis]);
    } else if (over_max[axis] >= max[axis]) {
      max[axis] = std::min(max[axis], over_min[axis]);
    }
  }
  return Rect::Between(min, max);
}

// The things of a frame that hide what lies under them, in the order drawn.
std::vector<size_t> Hiders(std::span<const Footprint> frame) {
  std::vector<size_t> hiders;
  for (size_t i = 0; i < frame.size(); ++i) {
    if (!frame[i].hides.IsEmpty()) hiders.push_back(i);
  }
  return hiders;
}

// What shows of one of a frame's things past the opaque things that the frame draws over it.
// Where only one frame draws those, their own damage covers it.
Rect Shown(std::span<const Footprint> frame, std::span<const size_t> hiders, size_t index) {
  Rect shown = frame[index].bounds;
  for (auto over = std::ranges::upper_bound(hiders, index);
       over != hiders.end() && !shown.IsEmpty(); ++over) {
    shown = Uncovered(shown, frame[*over].hides);
  }
  return shown;
}

// What shows of the things that only one side draws, by the shortest script of edits between the
// two (Myers). Nothing when there are more than kMostEdits.
std::optional<std::vector<Rect>> Unshared(std::span<const Footprint> before,
                                          std::span<const Footprint> after) {
  const int n = int(before.size()), m = int(after.size()), offset = kMostEdits + 1;
  const auto same = [&](int x, int y) { return before[x].look == after[y].look; };
  // trace[d] holds the furthest x on each diagonal k = x - y after d - 1 edits.
  std::vector<std::vector<int>> trace;
  std::vector<int> furthest(2 * offset + 1, 0);
  int edits = -1;
  for (int d = 0; d <= kMostEdits && edits < 0; ++d) {
    trace.push_back(furthest);
    for (int k = -d; k <= d; k += 2) {
      const bool down = k == -d || (k != d && furthest[offset + k - 1] < furthest[offset + k + 1]);
      int x = down ? furthest[offset + k + 1] : furthest[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && same(x, y)) ++x, ++y;
      furthest[offset + k] = x;
      if (x >= n && y >= m) {
        edits = d;
        break;
      }
    }
  }
  if (edits < 0) return std::nullopt;

  const std::vector<size_t> hid_before = Hiders(before), hid_after = Hiders(after);
  std::vector<Rect> unshared;
  int x = n, y = m;
  for (int d = edits; d > 0; --d) {
    const std::vector<int>& earlier = trace[d];
    const int k = x - y;
    const bool down = k == -d || (k != d && earlier[offset + k - 1] < earlier[offset + k + 1]);
    const int from_x = earlier[offset + (down ? k + 1 : k - 1)];
    const int from_y = from_x - (down ? k + 1 : k - 1);
    const Footprint& thing = down ? after[size_t(from_y)] : before[size_t(from_x)];
    const Rect shown =
        down ? Shown(after, hid_after, size_t(from_y)) : Shown(before, hid_before, size_t(from_x));
    for (const Rect& part : shown.Without(thing.clear)) unshared.push_back(part);
    x = from_x;
    y = from_y;
  }
  return unshared;
}

Rect WholePixels(const Rect& rect) {
  // A margin of a pixel against rounding in the vertices' transform.
  return Rect::Between(glm::floor(rect.Min()) - 1.f, glm::ceil(rect.Max()) + 1.f);
}

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

// Two that overlap are worth joining where the join covers no more than both of them apart, which
// also saves cutting them apart.
bool JoinCheaply(const Rect& a, const Rect& b) {
  return Overlap(a, b) && a.Union(b).Area() <= a.Area() + b.Area();
}

template <class Test>
void JoinWhere(std::vector<Rect>& rects, Test test) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i) {
      for (size_t j = i + 1; j < rects.size() && !joined; ++j) {
        if (!test(rects[i], rects[j])) continue;
        rects[i] = rects[i].Union(rects[j]);
        rects.erase(rects.begin() + std::ptrdiff_t(j));
        joined = true;
      }
    }
  }
}

// The same pixels in rectangles that do not overlap.
std::vector<Rect> CutApart(std::vector<Rect> rects) {
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size();) {
      if (!Overlap(rects[i], rects[j])) {
        ++j;
        continue;
      }
      const std::vector<Rect> parts = rects[j].Without(rects[i]);
      rects.erase(rects.begin() + std::ptrdiff_t(j));
      rects.insert(rects.begin() + std::ptrdiff_t(j), parts.begin(), parts.end());
      j += parts.size();
    }
  }
  return rects;
}

// Joins the rectangles that cost less joined, then the pair that wastes least until few are left,
// and cuts apart those that still overlap, or else joins them.
std::vector<Rect> Merged(std::vector<Rect> rects) {
  JoinWhere(rects, JoinCheaply);
  while (rects.size() > kMostRects) {
    size_t best_i = 0, best_j = 1;
    float least_waste = INFINITY;
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const float waste = rects[i].Union(rects[j]).Area() - rects[i].Area() - rects[j].Area();
        if (waste < least_waste) least_waste = waste, best_i = i, best_j = j;
      }
    }
    rects[best_i] = rects[best_i].Union(rects[best_j]);
    rects.erase(rects.begin() + std::ptrdiff_t(best_j));
    JoinWhere(rects, JoinCheaply);
  }
  // Cutting leaves slivers where a pixel to spare overlaps.
  std::vector<Rect> apart = CutApart(rects);
  if (apart.size() <= 2 * kMostRects) return apart;
  JoinWhere(rects, Overlap);
  return rects;
}

// All that the two frames draw between what they begin and end with alike.
Rect AroundTheMiddle(std::span<const Footprint> before, std::span<const Footprint> after) {
  const size_t start = AlikeAtStart(before, after);
  before = before.subspan(start);
  after = after.subspan(start);
  const auto [end, _] =
      std::ranges::mismatch(before | std::views::reverse, after | std::views::reverse, {},
                            &Footprint::look, &Footprint::look);
  const size_t alike_at_end = size_t(end - before.rbegin());
  Rect around;
  for (const auto frame :
       {before.first(before.size() - alike_at_end), after.first(after.size() - alike_at_end)}) {
    for (const Footprint& thing : frame) {
      if (thing.bounds.IsEmpty()) continue;
      around = around.IsEmpty() ? thing.bounds : around.Union(thing.bounds);
    }
  }
  return around;
}

}  // namespace

size_t AlikeAtStart(std::span<const Footprint> before, std::span<const Footprint> after) {
  const auto [left, right] =
      std::ranges::mismatch(before, after, {}, &Footprint::look, &Footprint::look);
  return size_t(left - before.begin());
}

std::vector<Rect> Damage(std::span<const Footprint> before, std::span<const Footprint> after,
                         const Rect& window) {
  const std::optional<std::vector<Rect>> unshared = Unshared(before, after);
  if (!unshared) {
    const Rect around = WholePixels(AroundTheMiddle(before, after)).Intersection(window);
    return around.IsEmpty() ? std::vector<Rect>{} : std::vector{around};
  }
  std::vector<Rect> damage;
  for (const Rect& bounds : *unshared) {
    if (bounds.IsEmpty()) continue;
    const Rect inside = WholePixels(bounds).Intersection(window);
    if (!inside.IsEmpty()) damage.push_back(inside);
  }
  return Merged(std::move(damage));
}

}  // namespace lumora
