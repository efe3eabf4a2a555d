/*
 * Feeds two images that lie over each other: the picture's texture comes from SetPicture and the
 * progress goes into its material's _ResTex from SetProgress. The two are separate slots, so
 * either call may come first. Clear empties both and hides the images.
 */
#include "screens/tiles/picture_view.h"

#include "app/game_manager.h"

namespace lumora {

PictureView::PictureView(RawImage& image, RawImage& filter_image)
    : m_image(image), m_filterImage(filter_image) {
  image.material = Material::Make("Custom/GreyTextureShader");
  filter_image.material = Material::Make("Custom/TilingShader");
  filter_image.preserve_aspect = false;
  Clear();
}

void PictureView::Clear() {
  m_image->texture = nullptr;
  m_image->material->SetTexture("_ResTex", nullptr);
  m_image->SetEnabled(false);
  m_filterImage->SetEnabled(false);
}

void PictureView::SetPicture(TexturePtr picture) {
  m_image->texture = std::move(picture);
  m_image->SetEnabled(true);
}

void PictureView::SetProgress(const ISavedWorkData& work) {
  const TexturePtr progress =
      Texture::Decode(work.Preview, work.ImageInfo.Is3D ? Filter::Bilinear : Filter::Point);
  // A preview that does not decode leaves both images as they were, which after Clear means
  // hidden.
  if (!progress) return;
  m_image->material->SetTexture("_ResTex", progress);
  m_image->SetEnabled(true);

  const Vec2 cells{progress->width(), progress->height()};
  m_filterImage->texture = GameManager::Instance().FilterManager().GetFilter(work.FilterId);
  m_filterImage->SetEnabled(m_filterImage->texture != nullptr);
  m_filterImage->material->SetFloat("RepeatX", cells.x);
  m_filterImage->material->SetFloat("RepeatY", cells.y);
  // Divides by the longer side, so 200 by 100 cells give a scale of (1, 0.5).
  const Vec2 fitted = cells / std::max(cells.x, cells.y);
  m_filterImage->node().scale = Vec3(m_image->preserve_aspect ? fitted : Vec2(1), 1);
}

}  // namespace lumora
