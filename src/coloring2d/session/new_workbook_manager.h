#pragma once

#include "coloring2d/picture/number_coloring.h"
#include "coloring2d/view/camera_controller.h"
#include "coloring2d/view/coloring_video.h"
#include "screens/prompts/popup_loading_image.h"

namespace lumora {

// Runs one 2D colouring session: gets the picture, sets the scene up, and keeps the work saved.
class NewWorkbookManager : public Component {
 public:
  // Empty outside scene "2D_GamePlay".
  static Ref<NewWorkbookManager>& Instance();

  // Without a saved work the picture starts blank.
  void Init(ImageInfo imageInfo, std::shared_ptr<ISavedWorkData> savedWorkData);
  // A picture that was never coloured is saved only when forced. Gives the saved work, if any.
  std::shared_ptr<ISavedWorkData> SaveWork(bool force);
  // Starts the time-lapse and gives the texture it plays in, a texel for each cell; null when
  // there is no work to replay.
  TexturePtr PlayVideo();
  // Saves and goes back to the menu.
  void Exit();

  lumora::NumberColoring& NumberColoring() const { return *m_numberColoring; }
  const ImageInfo& imageInfo() const { return m_imageInfo; }
  CameraController& cameraController() const { return *m_cameraController; }

  Ref<lumora::NumberColoring> m_numberColoring;
  Ref<ColoringVideo> m_coloringVideo;
  Ref<CameraController> m_cameraController;
  // Covers the first opening of a premium picture.
  Ref<Node> m_videoWaiter;
  // Both show until the picture has arrived; the spinner remains when the cover gives up.
  Ref<PopupLoadingImage> loading_cover;
  Ref<Node> spinner;

 private:
  void OnCreate() override;
  void OnStart() override { m_stopInit = false; }
  void OnPause() override { SaveWork(/*force=*/false); }
  void OnDestroy() override;

  Routine RequestTexture();
  void OnTexture(bool success, TexturePtr texture);
  Routine Load(TexturePtr texture);
  Routine UnlockPremiumPicture();
  void OpenScreen();
  Routine Autosave();

  ImageInfo m_imageInfo;
  std::shared_ptr<ISavedWorkData> m_savedWorkData;
  bool m_stopInit = true;
  // A save before the saved work is in the picture would write a blank over the progress.
  bool may_save_ = false;
  int cells_saved_ = 0;
};

}  // namespace lumora
