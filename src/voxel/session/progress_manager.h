#pragma once

#include "app/singleton.h"
#include "data/works/saved_work_data.h"
#include "voxel/view/cam_shot.h"

namespace lumora {

// Keeps the open 3D work saved: now and then, on pause and on request.
class ProgressManager : public Singleton<ProgressManager> {
 public:
  void Init(ImageInfo info, std::shared_ptr<SavedWorkData3D> savedWorkData);
  // None until a new picture's first save.
  const std::shared_ptr<SavedWorkData3D>& SavedWork() const { return m_savedWorkData; }

  // Nothing is saved before this, so that no save can replace progress not yet restored.
  void StartSaveProcess();
  void SaveWork();
  void SetComplete() { completed = true; }

  Ref<CamShot> camShot;
  // What popups hide of the scene.
  Ref<Node> scene_root;

 private:
  static constexpr float TimeDelayForSave = 30;

  void OnPause() override;
  void OnDisable() override;
  void OnDestroy() override;
  Routine Autosave();
  Bytes Snapshot() const;

  ImageInfo _info;
  std::shared_ptr<SavedWorkData3D> m_savedWorkData;
  bool completed = false;
  bool is_saving_ = false;
};

}  // namespace lumora
