#pragma once

#include "data/works/saved_work_data.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace lumora {

// Replays a work as a time-lapse, into a texture with a texel for each cell.
class ColoringVideo : public Component {
 public:
  // Starts from a blank picture, also when a replay is under way. `tex` is the finished one.
  void Init(TexturePtr tex, const ISavedWorkData& savedWorkData);

  // The same one for every replay.
  const TexturePtr& texture() const { return texture_; }

 private:
  Routine Replay(TexturePtr picture, std::vector<HistoryStep> steps);

  TexturePtr texture_ = Texture::Make(Image(1, 1));
};

}  // namespace lumora
