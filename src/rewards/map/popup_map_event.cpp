/*
 * OnStart settles the earlier elements, then Arrive covers the scene, places the camera and, if a
 * picture has just been finished, plays its reveal. The stored step drives all of this: it selects
 * elements in the list, sets the progress display and decides the gift's state. Opening a picture
 * either continues its saved work or first stores the image as a file.
 */
#include "rewards/map/popup_map_event.h"

#include "ads/ad_moments.h"
#include "ads/analytics/picture_analytics.h"
#include "app/sound/sound_manager.h"
#include "data/preferences/game_data.h"
#include "data/storage/game_paths_config.h"
#include "data/storage/safe_paths.h"
#include "engine/core/log.h"
#include "platform/file_system.h"
#include "platform/service.h"
#include "rewards/map/camera_map_event.h"
#include "screens/framework/popup_manager.h"
#include "screens/menu/main_menu.h"
#include "screens/tiles/picture_opening.h"

namespace lumora {
namespace {

constexpr float kLoadingSeconds = 2;
constexpr float kRevealDelay = 0.2f;

}  // namespace

int PopupMapEvent::Step() const {
  // With 5 pictures the result runs from 0 to 6, where 6 means the gift is claimed; a stored 9
  // also reads as 6, which keeps list lookups in range.
  return std::clamp(GameData::CurrentStepEventMap1.Get(), 0, Count() + 1);
}

void PopupMapEvent::OpenImage(const ImageInfo& imageInfo, const ElementInMap& elementInMap) {
  if (isSelect) return;
  PlayTapSound();
  if (auto work = LastWorkOf(imageInfo.Id)) {
    isSelect = true;
    ContinueWork(std::move(work), MainMenuPage::MapEvent);
  } else {
    StartNewPicture(imageInfo, *elementInMap.m_sprite->picture());
  }
}

void PopupMapEvent::UpdateUI() {
  sliderStepEvent->SetValue(float(Step()) / float(Count()));
  // The claimed gift raises the step to 6 of 5, so the text caps it and shows 5/5.
  txtStepEvent->text = fmt::format("{}/{}", std::min(Step(), Count()), Count());
}

void PopupMapEvent::CheckGift() {
  gift_button->interactable = IsGiftDue();
  // Before the last picture the idle state started in OnStart plays on.
  if (Step() >= Count()) animGift->Play(IsGiftDue() ? "GiftClaim" : "GiftTaken");
}

void PopupMapEvent::Gift() {
  if (IsGiftDue()) PopupClaimBooster->SetActive(true);
}

void PopupMapEvent::Back() {
  PlayTapSound();
  SoundManager::Instance().PlayBackgroundMusic(SoundType::BG_MUSIC);
  MainMenu::LastPage() = MainMenuPage::Library;
  GameManager::Instance().StartGame(MainMenuPage::Library);
}

void PopupMapEvent::OnStart() {
  AdMoments::ShowBanner();
  GameData::IsShowPopupEvent_1 = true;
  SoundManager::Instance().PlayBackgroundMusic(SoundType::BG_SUMMER);
  animGift->Play("GiftIdle");
  // The newest finished element is left out, as ShowStep or Reveal handles it: with step 3 this
  // covers indexes 0 and 1.
  for (int i = 0; i < Step() - 1; ++i) listElementInMap[i]->CheckDonePic();
  StartRoutine(Arrive());
}

Routine PopupMapEvent::Arrive() {
  // Stays up until the reveal and its waits are over, and goes on every path through the routine.
  GO_ObjectBlock->SetActive(true);
  PopupLoadingImage->SetActive(true);
  // The cover goes early when it has shown an ad, so the map is put in order as soon as the camera
  // knows its limits.
  co_await NextFrame();
  ShowStep();
  co_await UnscaledSeconds(kLoadingSeconds);
  PopupLoadingImage->SetActive(false);

  if (IsRevealDue()) {
    co_await UnscaledSeconds(kRevealDelay);
    // Cleared only after IsRevealDue has read it, and before the reveal, so that a later visit
    // does not play it again.
    GameManager::Instance().isFillNewItemEventGame = false;
    co_await listElementInMap[Step() - 1]->Reveal();
    MoveCameraToNextItem();
  }
  GO_ObjectBlock->SetActive(false);
}

bool PopupMapEvent::IsRevealDue() const {
  return Step() >= 1 && Step() <= Count() && GameManager::Instance().isFillNewItemEventGame;
}

void PopupMapEvent::ShowStep() {
  CheckGift();
  const int step = Step();
  if (step > Count()) return HiddenStep();
  CameraMapEvent& camera = CameraMapEvent::Instance();
  // Starts on the finished picture, and Arrive moves on to the next one after the reveal.
  if (IsRevealDue()) return camera.PlaceAt(listElementInMap[step - 1]->node());
  if (step >= 1) listElementInMap[step - 1]->ActiveObject();
  // Step counts from 1 and the list from 0, so index `step` is the next picture; after the last
  // one there is none to go to.
  if (step < Count()) camera.PlaceAt(listElementInMap[step]->node());
}

void PopupMapEvent::MoveCameraToNextItem() {
  if (Step() < Count()) CameraMapEvent::Instance().MoveToTarget(listElementInMap[Step()]->node());
}

void PopupMapEvent::StartNewPicture(const ImageInfo& imageInfo, const Texture& picture) {
  try {
    // Written before isSelect is set, so a failed write leaves the map open to another tap.
    Service<FileSystem>().Write(PicturePath(GamePathsConfig::Get().EventImagesPath, imageInfo.Id),
                                EncodePng(picture.image()));
  } catch (const FileError& error) {
    Log::Error("The event picture cannot be stored: {}", error.what());
    return PopupManager::Instance().ShowMessage(GameManager::kPictureNotOpened);
  }
  isSelect = true;
  GameManager& game = GameManager::Instance();
  // The work is listed before the workbook starts, and only once its image is on disk.
  game.SavedWorksList().AddEventImage(imageInfo);
  PictureAnalytics::Describe("EventSummer", "EventSummer", imageInfo.Name);
  game.StartWorkbook(imageInfo, ImageOpenType::New, MainMenuPage::MapEvent);
}

}  // namespace lumora
