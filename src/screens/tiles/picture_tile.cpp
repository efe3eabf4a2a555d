/*
 * Takes a tile from binding to picture: Rebind empties it, LoadIcon has the subclass request the
 * picture, and OnPicture shows the result. Both flags are false after a failure, which lets
 * LoadIcon try again.
 */
#include "screens/tiles/picture_tile.h"

#include "app/sound/sound_manager.h"
#include "app/system_extends.h"

namespace lumora {

void PictureTile::LoadIcon() {
  // The exchange marks the load as under way before RequestPicture, whose answer may arrive within
  // that call and clear the mark.
  if (!binding_ || m_loadedIcon || std::exchange(m_loadIcon, true)) return;
  RequestPicture();
}

void PictureTile::Click() {
  PlayTapSound();
  SystemExtends::SafeInvoke(OnClick);
}

void PictureTile::Rebind(std::string control_name, const ImageInfo& picture) {
  // Replaces the object that earlier answers were tied to.
  binding_.emplace();
  m_loadIcon = m_loadedIcon = false;
  node().name = std::move(control_name);
  m_view->Clear();
  ShowWaiting();
  m_completedMark->SetActive(false);
  m_3dMark->SetActive(picture.Is3D);
  GO_FX->SetActive(picture.IsGlitter == IsGlitter::Glitter);
}

Callback<bool, TexturePtr> PictureTile::Answer() {
  // Dereferences the binding, so Rebind must have run.
  return {&*binding_,
          [this](bool success, TexturePtr texture) { OnPicture(success, std::move(texture)); }};
}

void PictureTile::OnPicture(bool success, TexturePtr texture) {
  m_loadIcon = false;
  m_imageWaiter->SetActive(false);
  m_unavailable->SetActive(!success);
  if (!success) return;
  // A success without a texture also counts as loaded.
  m_loadedIcon = true;
  m_view->SetPicture(std::move(texture));
}

void PictureTile::ShowWaiting() {
  m_imageWaiter->SetActive(true);
  m_unavailable->SetActive(false);
}

void PictureTile::ShowProgress(const ISavedWorkData& work) {
  m_view->SetProgress(work);
  m_completedMark->SetActive(work.Completed);
}

}  // namespace lumora
