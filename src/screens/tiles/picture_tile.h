#pragma once

#include "engine/core/event.h"
#include "screens/tiles/picture_view.h"

namespace lumora {

// Base of every tile that shows a picture and reports a tap. A tile is bound to one picture after
// another; its subclass says how, and where the picture comes from.
class PictureTile : public Component {
 public:
  // Loads the bound picture unless it is there or on its way. After a failure it tries again.
  void LoadIcon();
  bool Loaded() const { return m_loadedIcon; }
  const TexturePtr& Texture() const { return m_view->picture(); }
  void Click();

  // Set anew with each binding.
  Callback<> OnClick;

  Ref<PictureView> m_view;
  Ref<Node> m_imageWaiter;
  // In place of a picture that cannot be had, until a later try brings it.
  Ref<Node> m_unavailable;
  Ref<Node> m_completedMark;
  Ref<Node> m_3dMark;
  Ref<Node> GO_FX;

 protected:
  // Starts over, empty and waiting, under a new name as a control. An answer that is still on its
  // way for the earlier picture is dropped.
  void Rebind(std::string control_name, const ImageInfo& picture);

  // Ends, now or later, in OnPicture.
  virtual void RequestPicture() = 0;
  // OnPicture, as an answer that holds for the present binding only.
  Callback<bool, TexturePtr> Answer();
  virtual void OnPicture(bool success, TexturePtr texture);
  // The picture is on its way.
  void ShowWaiting();

  void ShowProgress(const ISavedWorkData& work);

 private:
  std::optional<Object> binding_;
  bool m_loadIcon = false;
  bool m_loadedIcon = false;
};

}  // namespace lumora
