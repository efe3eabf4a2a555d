/*
 * Renders a saved work off screen in three stages: request its picture, dress the view with
 * picture and progress, then let the export camera draw it into a render target and encode the
 * pixels. Exports share one view and canvas, so each composes and renders within a single call.
 */
#include "screens/export/free_image_saver.h"

#include "data/content/data_manager.h"

namespace lumora {
namespace {

constexpr int kExportSize = 800;
constexpr int kJpegQuality = 100;
constexpr int kAntialiasingSamples = 8;

}  // namespace

void FreeImageSaver::GetFilteredImage(std::shared_ptr<ISavedWorkData> swd,
                                      Callback<const Bytes&> handler, bool antialiasing) {
  const auto compose = [=, this](bool success, TexturePtr picture) {
    // A model's snapshot covers the whole square, whatever the shape of its flat preview.
    const bool shows_picture = success && !swd->ImageInfo.Is3D;
    // A failed fetch and a 3D work both arrive here with a null picture, so the handler still gets
    // its bytes.
    handler(Compose(*swd, shows_picture ? picture : nullptr, antialiasing));
  };
  DataManager::Instance().GetPictureAsset(swd->ImageInfo, {this, compose});
}

Bytes FreeImageSaver::MakePngFromOurVirtualThingy(int maxSize, const Camera& cam,
                                                  bool antialising) {
  RenderTarget target(IVec2(maxSize), antialising ? kAntialiasingSamples : 1);
  cam.Render(target);
  return EncodeJpeg(target.ReadPixels(), kJpegQuality);
}

Bytes FreeImageSaver::Compose(const ISavedWorkData& work, TexturePtr picture, bool antialiasing) {
  // A crop fills the square; a whole picture keeps its proportions.
  const Rect crop = work.UvRect1();
  m_view->m_image->preserve_aspect = crop == ISavedWorkData::kWholePicture;
  m_view->m_image->uv_rect = m_view->m_filterImage->uv_rect = crop;
  // What the last export left in the view goes before this work is put in.
  m_view->Clear();
  m_view->SetPicture(std::move(picture));
  m_view->SetProgress(work);

  m_canvas->SetActive(true);
  Bytes jpeg = MakePngFromOurVirtualThingy(kExportSize, *m_freeImageCamera, antialiasing);
  m_canvas->SetActive(false);
  return jpeg;
}

}  // namespace lumora
