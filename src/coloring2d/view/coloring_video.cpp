#include "coloring2d/view/coloring_video.h"

#include "coloring2d/picture/cell_rules.h"

namespace lumora {
namespace {

// About how long a picture that was coloured cell by cell takes.
constexpr size_t kReplayFrames = 210;

}  // namespace

void ColoringVideo::Init(TexturePtr tex, const ISavedWorkData& savedWorkData) {
  Image blank = tex->image();
  for (Color32& texel : blank.pixels) texel = IsSolid(texel) ? kBlankCell : kOpenCell;
  texture_->SetImage(std::move(blank));

  StopAllRoutines();
  if (const auto& history = savedWorkData.History2()) {
    StartRoutine(Replay(std::move(tex), history->Steps));
  }
}

Routine ColoringVideo::Replay(TexturePtr picture, std::vector<HistoryStep> steps) {
  const size_t batch = steps.size() / kReplayFrames;
  size_t painted = 0;
  for (const HistoryStep& step : steps) {
    for (const auto [x, y] : step.Vectors) {
      if (picture->image().Contains(x, y)) texture_->SetPixel(x, y, picture->GetPixel(x, y));
    }
    painted += step.Vectors.size();
    if (painted < batch) continue;
    painted = 0;
    co_await NextFrame();
  }

  // A history that has lost lines must not leave holes in the finished picture.
  Image finished = picture->image();
  for (Color32& texel : finished.pixels) {
    if (!IsSolid(texel)) texel = kOpenCell;
  }
  texture_->SetImage(std::move(finished));
}

}  // namespace lumora
