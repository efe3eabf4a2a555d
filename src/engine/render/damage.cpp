#include "engine/render/damage.h"

#include <algorithm>
#include <optional>
#include <ranges>

namespace lumora {
namespace {

// Past this many things drawn or left out, telling them apart and joining their rectangles costs
// more than it spares: one rectangle round them all is drawn.
constexpr int kMostEdits = 128;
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

// Lambdas rather than functions, so that what is handed a test inlines it.
constexpr auto Overlap = [](const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); };

// Two that overlap are worth joining where the join covers no more than both of them apart, which
// also saves cutting them apart.
constexpr auto JoinCheaply = [](const Rect& a, const Rect& b) {
  return Overlap(a, b) && a.Union(b).Area() <= a.Area() + b.Area();
};

// Rectangles being joined, where one joined into another stays in its place, marked gone, so that
// what is known of the others stays true.
class Joining {
 public:
  explicit Joining(std::vector<Rect> rects)
      : rects_(std::move(rects)), gone_(rects_.size()), left_(rects_.size()) {}

  // Joins each pair that passes the test, until none does. A rectangle that has looked at all the
  // others passes with none of them; only the one being looked at grows, and it looks at all.
  template <class Test>
  void JoinWhere(Test test) {
    for (size_t i = 0; i < rects_.size(); ++i) {
      if (!gone_[i]) JoinInto(i, test);
    }
  }

  // Joins the pair that wastes least, and then those that join it cheaply, until `most` are left.
  // Each keeps the one it wastes least with, so that a join looks again only at those it touched.
  void JoinLeastWasteful(size_t most) {
    // Fewer to look through.
    rects_ = Left();
    gone_.assign(rects_.size(), false);
    std::vector<size_t> partner(rects_.size());
    std::vector<float> least(rects_.size());
    const auto waste = [&](size_t i, size_t j) {
      return rects_[i].Union(rects_[j]).Area() - rects_[i].Area() - rects_[j].Area();
    };
    const auto find_partner = [&](size_t i) {
      least[i] = INFINITY;
      for (size_t j = 0; j < rects_.size(); ++j) {
        if (j == i || gone_[j]) continue;
        if (const float each = waste(i, j); each < least[i]) least[i] = each, partner[i] = j;
      }
    };
    for (size_t i = 0; i < rects_.size(); ++i) {
      if (!gone_[i]) find_partner(i);
    }
    while (left_ > most) {
      size_t best = 0;
      for (size_t i = 0; i < rects_.size(); ++i) {
        if (!gone_[i] && (gone_[best] || least[i] < least[best])) best = i;
      }
      Join(best, partner[best]);
      JoinInto(best, JoinCheaply);
      for (size_t i = 0; i < rects_.size(); ++i) {
        if (gone_[i]) continue;
        if (i == best || partner[i] == best || gone_[partner[i]]) {
          find_partner(i);
        } else if (const float each = waste(i, best); each < least[i]) {
          least[i] = each, partner[i] = best;
        }
      }
    }
  }

  std::vector<Rect> Left() const {
    std::vector<Rect> left;
    for (size_t i = 0; i < rects_.size(); ++i) {
      if (!gone_[i]) left.push_back(rects_[i]);
    }
    return left;
  }

 private:
  void Join(size_t into, size_t other) {
    rects_[into] = rects_[into].Union(rects_[other]);
    gone_[other] = true;
    --left_;
  }

  // Joins into `i` each that passes the test, looking at all of them again whenever it grows.
  template <class Test>
  void JoinInto(size_t i, Test test) {
    for (size_t j = 0; j < rects_.size(); ++j) {
      if (j == i || gone_[j] || !test(rects_[i], rects_[j])) continue;
      const Rect was = rects_[i];
      Join(i, j);
      if (rects_[i] != was) j = SIZE_MAX;  // and from the first again
    }
  }

  std::vector<Rect> rects_;
  // Not a std::vector<bool>, whose bits are slower to read.
  std::vector<uint8_t> gone_;
  size_t left_;
};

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
  Joining joining(std::move(rects));
  joining.JoinWhere(JoinCheaply);
  joining.JoinLeastWasteful(kMostRects);
  // Cutting leaves slivers where a pixel to spare overlaps.
  std::vector<Rect> apart = CutApart(joining.Left());
  if (apart.size() <= 2 * kMostRects) return apart;
  joining.JoinWhere(Overlap);
  return joining.Left();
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
