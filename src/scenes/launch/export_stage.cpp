/*
 * Builds a hidden stage with a picture view and a camera that renders the view's own layer, and
 * links all of them to the saver it returns.
 */
#include "scenes/launch/export_stage.h"

#include "scenes/tiles/tiles.h"

namespace lumora {
namespace {

// No scene uses it.
constexpr int kExportLayer = 30;

}  // namespace

FreeImageSaver& BuildExportStage(Node& parent) {
  Node& root = parent.AddChild("FreeImageSaver");
  auto& saver = root.Add<FreeImageSaver>();
  const Ui stage = Ui(root).Box("Stage").Size(2, 2).Hidden();
  saver.m_canvas = stage;

  saver.m_view = BuildPictureView(stage);
  // Both images need this layer, since the camera's mask leaves out the others.
  saver.m_view->m_image->node().layer = saver.m_view->m_filterImage->node().layer = kExportLayer;

  auto& camera = stage.Add<Camera>();
  camera.orthographic_size = 1;
  camera.background = kWhite;
  camera.culling_mask = LayerMask(kExportLayer);
  saver.m_freeImageCamera = camera;
  return saver;
}

}  // namespace lumora
