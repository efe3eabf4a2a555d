#pragma once

#include "app/navigation/navigation_service.h"
#include "app/scene_names.h"
#include "data/records/cash_image_3d.h"
#include "data/works/saved_work_data.h"

namespace lumora {

// The picture that the 3D scene is to open.
struct GameNavigationArgs : NavigationArgs {
  GameNavigationArgs(lumora::ImageInfo imageinfo, std::shared_ptr<CashImage3D> data,
                     std::shared_ptr<SavedWorkData3D> savedWorkData)
      : NavigationArgs(SceneType::Game, k3DScene),
        ImageInfo(std::move(imageinfo)),
        Data(std::move(data)),
        SavedWorkData(std::move(savedWorkData)) {}

  lumora::ImageInfo ImageInfo;
  std::shared_ptr<CashImage3D> Data;
  // None for a new picture.
  std::shared_ptr<SavedWorkData3D> SavedWorkData;
};

}  // namespace lumora
