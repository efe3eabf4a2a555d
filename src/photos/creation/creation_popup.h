#pragma once

#include "data/records/photo_info.h"
#include "engine/render/graphic.h"
#include "photos/camera/camera_plugin.h"
#include "photos/creation/creation_popup_input_receiver.h"
#include "photos/creation/photo_crop.h"
#include "screens/framework/base_popup.h"

namespace lumora {

// Makes a picture from a photo in two steps. The camera step gives a snapshot or a gallery image;
// in the confirm step the player frames it and chooses its quality, which sets the number of both
// cells and colours.
class CreationPopup : public BasePopup {
 public:
  // A gallery image that takes more than this as a PNG is turned down.
  static constexpr float kLargestImageMiB = 1.5f;

  std::string PopupName() const override { return "createImagePopup"; }
  static constexpr std::string_view kTemplate = "PopupCreate";
  // From the confirm step it only goes back to the camera step.
  bool Close() override;

  // Binds the popup for one creation; `handler` gets the photo once it is stored.
  void Init(Callback<const PhotoInfo&> handler);

  // What the slider's quality comes to.
  int CellsPerSide() const;
  int ColorLimit() const;

  void PhotoButtonClicked();
  void GalleryButtonClicked();
  void ChangeCameraButtonCLicked();
  void OkButtonClick();
  void CloseButtonClick();
  void BackButtonClick();
  void QualitySliderValueChanged(float value);
  void OpenPopupOverSize() { GO_PopupOverSize->SetActive(true); }
  void ClosePopupOverSize() { GO_PopupOverSize->SetActive(false); }

  Ref<RawImage> m_image;
  Ref<CameraPlugin> m_cameraPlugin;
  Ref<Node> m_firstButtonsBlock;
  Ref<Node> m_okButtonsBlock;
  Ref<Slider> m_qualitySlider;
  Ref<Node> GO_Slider;
  Ref<Node> GO_PopupOverSize;
  Ref<CreationPopupInputReceiver> m_inputReceiver;

 private:
  static constexpr int m_maxSize = 1024;

  void OnEnable() override;
  void OnDisable() override;

  void Subscribe();
  void CentreSlider();
  void Show(TexturePtr texture, int angle = 0);
  bool IsConfirming() const { return m_okButtonsBlock->IsActive(); }
  void SetConfirming(bool confirming);
  void BeginConfirmStep(TexturePtr photo, PhotoSource source);
  void OnGalleryImage(TexturePtr image);
  void Zoom(float factor);
  void Pan(Vec2 pixels);
  void UpdateTexture(bool force);

  Callback<const PhotoInfo&> m_onCreate;
  // The photo being framed.
  TexturePtr m_fullTexture;
  PhotoCrop crop_;
  Rect m_lastRect;
  PhotoSource m_currentSource = PhotoSource::Unknown;
  bool m_subscribed = false;
  // The picture is stored and about to open.
  bool created_ = false;
};

}  // namespace lumora
