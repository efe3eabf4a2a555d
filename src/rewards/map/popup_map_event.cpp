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
#include "screens/menu/main_menu.h"
#include "screens/tiles/picture_opening.h"

namespace lumora {
namespace {

constexpr float kLoadingSeconds = 2;
constexpr float kRevealDelay = 0.2f;

}  // namespace

int PopupMapEvent::Step() const {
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
  txtStepEvent->text = fmt::format("{}/{}", std::min(Step(), Count()), Count());
}

void PopupMapEvent::CheckGift() {
  gift_button->interactable = IsGiftDue();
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
  for (int i = 0; i < Step() - 1; ++i) listElementInMap[i]->CheckDonePic();
  StartRoutine(Arrive());
}

Routine PopupMapEvent::Arrive() {
  GO_ObjectBlock->SetActive(true);
  PopupLoadingImage->SetActive(true);
  co_await UnscaledSeconds(kLoadingSeconds);
  PopupLoadingImage->SetActive(false);

  CheckGift();
  const int step = Step();
  if (step > Count()) {
    HiddenStep();
  } else if (step >= 1 && GameManager::Instance().isFillNewItemEventGame) {
    co_await Reveal(listElementInMap[step - 1]);
  } else {
    if (step >= 1) listElementInMap[step - 1]->ActiveObject();
    if (step < Count()) CameraMapEvent::Instance().PlaceAt(listElementInMap[step]->node());
  }
  GO_ObjectBlock->SetActive(false);
}

Routine PopupMapEvent::Reveal(Ref<ElementInMap> element) {
  CameraMapEvent& camera = CameraMapEvent::Instance();
  camera.PlaceAt(element->node());
  co_await UnscaledSeconds(kRevealDelay);
  GameManager::Instance().isFillNewItemEventGame = false;
  co_await element->Reveal();
  if (Step() < Count()) camera.MoveToTarget(listElementInMap[Step()]->node());
}

void PopupMapEvent::StartNewPicture(const ImageInfo& imageInfo, const Texture& picture) {
  try {
    Service<FileSystem>().Write(PicturePath(GamePathsConfig::Get().EventImagesPath, imageInfo.Id),
                                EncodePng(picture.image()));
  } catch (const FileError& error) {
    return Log::Error("The event picture cannot be stored: {}", error.what());
  }
  isSelect = true;
  GameManager& game = GameManager::Instance();
  game.SavedWorksList().AddEventImage(imageInfo);
  PictureAnalytics::Describe("EventSummer", "EventSummer", imageInfo.Name);
  game.StartWorkbook(imageInfo, ImageOpenType::New, MainMenuPage::MapEvent);
}

}  // namespace lumora
