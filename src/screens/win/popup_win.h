#pragma once

#include "engine/render/particle_system.h"
#include "screens/framework/base_popup.h"
#include "screens/win/end_game_image_preview.h"

namespace lumora {

// Ends a finished picture: shows it, lets the player save, share or restart it, and suggests more.
class PopupWin : public BasePopup {
 public:
  std::string PopupName() const override { return "winPopup"; }
  static constexpr std::string_view kTemplate = "PopupWin";

  void Init(std::shared_ptr<ISavedWorkData> savedWorkData);

  void SaveButtonClick();
  void ShareButtonClick();
  void ClickBtnReset();
  void ConfirmReset();
  void CancelReset();
  void BtnHeartFly();
  void CloseButtonClick();
  void ReturnToMenu();

  TexturePtr sprHeart;
  Ref<RawImage> imgHeart;
  Ref<ParticleSystem> particleHeartFly;
  // The work as it was saved. In 2D the replay takes its place.
  Ref<PictureView> m_view;
  Ref<RawImage> GO_Playback;
  Ref<Node> GO_FX;
  Ref<Node> GO_PopupConfirmReset;
  // Hidden when there is nothing to suggest.
  Ref<Node> GO_Suggestions;
  std::vector<Ref<EndGameImagePreview>> imagePreviews;
  // The title and the confetti, which a work that is not finished goes without.
  std::vector<Ref<Node>> GO_Praise;
  // Where the stars of a daily puzzle stand once it is finished.
  Ref<Node> m_ratingPlace;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void ShowPicture();
  void PlayReplay();
  void Suggest(const ImagesInfo& catalogue);
  void OpenSuggestion(const ImageInfo& picture, bool needs_video);

  void WriteExport(const std::string& path, const Bytes& jpeg);
  void SaveIntoGallery(const std::string& filePath);
  Routine ShareScreenshot();
  // `text` is a key of the localisation table.
  void ShowMessage(const std::string& text);

  std::shared_ptr<ISavedWorkData> m_savedWorkData;
  // The first opening slide is over.
  bool m_completed = false;
};

}  // namespace lumora
