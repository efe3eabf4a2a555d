/*
 * Lets the player make a picture to colour from a photo, in two steps. First the camera's preview
 * is shown until a snapshot or a gallery image arrives; both end in BeginConfirmStep, which stops
 * the camera and keeps the photo in m_fullTexture. There zooming, panning and the slider redraw
 * the pixelated crop through UpdateTexture, and OkButtonClick limits the colours of what is on
 * show, writes it and hands it to m_onCreate. Init must come first, since it sets that handler and
 * subscribes to the camera and the input.
 */
#include "photos/creation/creation_popup.h"

#include "ads/ad_moments.h"
#include "app/game_manager.h"
#include "app/sound/sound_manager.h"
#include "coloring2d/picture/cell_rules.h"
#include "data/storage/game_paths_config.h"
#include "data/storage/safe_paths.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/image/color_difference.h"
#include "engine/image/neuquant.h"
#include "engine/render/screen.h"
#include "photos/camera/game_helper.h"
#include "photos/creation/texture_coloring.h"
#include "photos/picker_controller.h"
#include "platform/file_system.h"
#include "platform/service.h"
#include "screens/framework/popup_manager.h"
#include "screens/widgets/popup.h"

namespace lumora {
namespace {

constexpr float kCellsPerQuality = 40;
constexpr float kFewestColors = 15;
constexpr float kMostColors = 50;
constexpr int kSamplingFactor = 10;
constexpr float kZoomPerNotch = 1.1f;
// Colours closer than this, in CIEDE2000, look the same to a player.
constexpr double kLeastColorDifference = 3;

// In at most `limit` colours, each of which can be told from the others.
Image WithinColorLimit(const Image& picture, int limit) {
  const bool too_many = TextureColoring::CheckToNeedConverColor(picture, limit);
  return MergeCloseColors(too_many ? NeuQuantReduce(picture, limit, kSamplingFactor) : picture,
                          kLeastColorDifference);
}

// Pure white is never coloured, so such a picture could be neither begun nor finished.
bool IsBlank(const Image& picture) {
  return picture == Image(picture.width, picture.height, kWhite.To32());
}

// Gives the picture as it will be read back, or none when it was not written.
std::optional<Image> WritePicture(const Image& picture, const std::string& id) {
  // Encoded without alpha; decoding these same bytes gives what a later read will find, where the
  // picture passed in might differ.
  const Bytes file = EncodePng(picture, Channels::Rgb);
  try {
    Service<FileSystem>().Write(PicturePath(GamePathsConfig::Get().DownloadsPath, id), file);
  } catch (const FileError& error) {
    Log::Error("The photo picture was not written: {}", error.what());
    return std::nullopt;
  }
  return DecodeImage(file);
}

}  // namespace

// In the confirm step this only goes back to the camera and returns false; the popup itself closes
// from the camera step.
bool CreationPopup::Close() {
  if (IsConfirming()) {
    SetConfirming(false);
    m_cameraPlugin->Initilized();
    return false;
  }
  m_cameraPlugin->Stop();
  return BasePopup::Close();
}

void CreationPopup::Init(Callback<const PhotoInfo&> handler) {
  m_onCreate = std::move(handler);
  created_ = false;
  // The flag outlasts one Init, since a second subscription would make a scroll zoom twice.
  if (!std::exchange(m_subscribed, true)) Subscribe();
  CentreSlider();
  Show(nullptr);
}

int CreationPopup::CellsPerSide() const { return int(kCellsPerQuality * m_qualitySlider->value()); }

// The slider's share of its range, held within 0 to 1, picks from 15 to 50 colours, rounded down:
// the middle, where CentreSlider puts it, gives 15 + 35 * 0.5 = 32.5, so 32.
int CreationPopup::ColorLimit() const {
  const Slider& slider = *m_qualitySlider;
  const float share = (slider.value() - slider.min_value) / (slider.max_value - slider.min_value);
  return int(kFewestColors + (kMostColors - kFewestColors) * Clamp01(share));
}

void CreationPopup::PhotoButtonClicked() {
  PlayTapSound();
  std::optional<Image> snapshot = m_cameraPlugin->TakeSnapshot();
  if (!snapshot) return;
  // With a ratio of 1 the result is m_maxSize on both sides, which keeps the proportions because
  // the preview is square.
  if (snapshot->width > m_maxSize) GameHelper::CamScaleTexture(*snapshot, m_maxSize, 1, 1);
  crop_ = {};
  const bool selfie = m_cameraPlugin->CurrentDevice().isFrontFacing;
  BeginConfirmStep(Texture::Make(std::move(*snapshot)),
                   selfie ? PhotoSource::Selfie : PhotoSource::Camera);
}

void CreationPopup::GalleryButtonClicked() {
  PlayTapSound();
  PickerController& picker = PickerController::Instance();
  picker.localImageComplete = {this, &CreationPopup::OnGalleryImage};
  picker.localImageFailed = {this, [this] { Popup::Tell(node(), GameManager::kPictureNotOpened); }};
  if (picker.isInited) {
    picker.OpenGallery();
    return;
  }
  // Added before Initilized is called, so that an answer given at once is not missed; it takes
  // itself off, so that a later answer does not open the gallery again.
  picker.InitComplete.Add(this, [this, &picker](bool succeeded) {
    picker.InitComplete.Remove(this);
    if (succeeded) picker.OpenGallery();
  });
  picker.Initilized();
}

void CreationPopup::ChangeCameraButtonCLicked() {
  PlayTapSound();
  m_cameraPlugin->ChangeCamera();
}

void CreationPopup::OkButtonClick() {
  if (created_) return;
  PlayTapSound();
  const Image picture = WithinColorLimit(m_image->texture->image(), ColorLimit());
  if (IsBlank(picture)) {
    Popup::Tell(node(), "There is nothing to colour here");
    return;
  }
  const PhotoInfo photo{Random::Guid(), m_currentSource};
  const std::optional<Image> written = WritePicture(picture, photo.Id);
  if (!written) {
    Popup::Tell(node(), "The picture could not be saved");
    return;
  }
  // Set only once the file is written: until then the player can try again, afterwards another
  // click would make a second work of the same picture.
  created_ = true;
  SavedWorksList& saves = GameManager::Instance().SavedWorksList();
  saves.AddPhoto(photo);
  // So that it is in My works from now on, also when it is left before a cell is coloured.
  saves.Save(photo.Picture(), EncodePng(BlankProgress(*written)), nullptr, /*completed=*/false);
  m_onCreate(photo);
}

void CreationPopup::CloseButtonClick() {
  // Leaves the confirm step first, as Close would otherwise go back to the camera.
  SetConfirming(false);
  BackButtonClick();
}

void CreationPopup::BackButtonClick() {
  PlayTapSound();
  PopupManager::Instance().CloseMe(*this);
}

void CreationPopup::QualitySliderValueChanged(float) {
  if (IsConfirming()) UpdateTexture(/*force=*/true);
}

void CreationPopup::OnEnable() {
  // Asking for the camera or the gallery may take the player out of the game for a moment.
  AdMoments::AllowOpenAds(false);
  SetConfirming(false);
  ClosePopupOverSize();
}

void CreationPopup::OnDisable() {
  AdMoments::AllowOpenAds(true);
  // An image that is still loading is no longer wanted.
  if (PickerController* picker = PickerController::Existing()) picker->UnSubscribe();
}

void CreationPopup::Subscribe() {
  // Notches multiply: two give 1.1 * 1.1 = 1.21, and two the other way give 1 / 1.21, which undoes
  // them.
  m_inputReceiver->OnScrolled.Add(
      this, [this](float notches) { Zoom(std::pow(kZoomPerNotch, notches)); });
  m_inputReceiver->OnZoomed.Add(this, &CreationPopup::Zoom);
  m_inputReceiver->OnDragged.Add(this, &CreationPopup::Pan);
  m_cameraPlugin->OnUpdateTexture.Add(this, &CreationPopup::Show);
  OnOpen.Add(m_cameraPlugin.get(), &CameraPlugin::Initilized);
}

void CreationPopup::CentreSlider() {
  m_qualitySlider->SetValue((m_qualitySlider->min_value + m_qualitySlider->max_value) / 2);
}

void CreationPopup::Show(TexturePtr texture, int angle) {
  m_image->texture = std::move(texture);
  m_image->node().rotation = Euler(0, 0, float(angle));
}

void CreationPopup::SetConfirming(bool confirming) {
  m_firstButtonsBlock->SetActive(!confirming);
  m_okButtonsBlock->SetActive(confirming);
  GO_Slider->SetActive(confirming);
  Show(nullptr);
}

void CreationPopup::BeginConfirmStep(TexturePtr photo, PhotoSource source) {
  // Stopped first, as the next OnUpdateTexture would put the preview over the photo.
  m_cameraPlugin->Stop();
  m_currentSource = source;
  crop_.SetPhoto({photo->width(), photo->height()});
  m_fullTexture = std::move(photo);
  SetConfirming(true);
  // SetConfirming has just emptied the image, so it must be drawn even if the crop equals the last
  // one.
  UpdateTexture(/*force=*/true);
}

void CreationPopup::OnGalleryImage(TexturePtr image) {
  if (!FitsAsPng(image->image(), Channels::Rgb, size_t(kLargestImageMiB * (1 << 20)))) {
    OpenPopupOverSize();
    return;
  }
  PickerController::Instance().UnSubscribe();
  BeginConfirmStep(std::move(image), PhotoSource::Album);
}

void CreationPopup::Zoom(float factor) {
  if (!IsConfirming()) return;
  crop_.Zoom(factor);
  UpdateTexture(/*force=*/false);
}

void CreationPopup::Pan(Vec2 pixels) {
  if (!IsConfirming()) return;
  // Both axes are divided by the width, so a drag keeps its direction; 270 pixels on a screen 540
  // wide pan by 0.5.
  crop_.Pan(pixels / Screen::Size().x);
  UpdateTexture(/*force=*/false);
}

void CreationPopup::UpdateTexture(bool force) {
  // The slider changes the number of cells but not the crop, which is why it forces a redraw;
  // m_lastRect is brought up to date either way.
  if (std::exchange(m_lastRect, crop_.rect()) == crop_.rect() && !force) return;
  Show(Texture::Make(crop_.Pixelate(m_fullTexture->image(), CellsPerSide())));
}

}  // namespace lumora
