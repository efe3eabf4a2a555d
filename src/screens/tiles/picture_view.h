#pragma once

#include "data/works/saved_work_data.h"
#include "engine/render/graphic.h"

namespace lumora {

// A picture in grey, with a saved work's progress and its filter over it.
class PictureView : public Component {
 public:
  // Gives the two images their materials. The filter's lies in front of the picture's.
  PictureView(RawImage& image, RawImage& filter_image);

  // Shows nothing.
  void Clear();
  void SetPicture(TexturePtr picture);
  // As if all of it were coloured.
  void ShowInColor() { m_image->material->SetTexture("_ResTex", picture()); }
  // A 3D work's snapshot covers the picture completely, so it may be shown without one.
  void SetProgress(const ISavedWorkData& work);
  const TexturePtr& picture() const { return m_image->texture; }

  const Ref<RawImage> m_image;
  const Ref<RawImage> m_filterImage;
};

}  // namespace lumora
