#include "screens/export/free_image_saver.h"

namespace lumora {
namespace {

constexpr int kJpegQuality = 100;
constexpr int kAntialiasingSamples = 8;

}  // namespace

Bytes FreeImageSaver::MakePngFromOurVirtualThingy(int maxSize, const Camera& cam,
                                                  bool antialising) {
  RenderTarget target(IVec2(maxSize), antialising ? kAntialiasingSamples : 1);
  cam.Render(target);
  return EncodeJpeg(target.ReadPixels(), kJpegQuality);
}

}  // namespace lumora
