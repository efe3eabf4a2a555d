/*
 * An element is hidden, open to colouring or replaced by its decorations, depending on how its
 * step compares with PopupMapEvent's. A tap leaves the step and picture in GameManager and then
 * asks PopupMapEvent to open the image.
 */
#include "rewards/map/element_in_map.h"

#include "app/pools/object_pooling_manager.h"
#include "app/sound/sound_manager.h"
#include "rewards/map/camera_map_event.h"
#include "rewards/map/popup_map_event.h"
#include "screens/tiles/picture_opening.h"

namespace lumora {
namespace {

void Sparkle(const Node& item) {
  ObjectPoolingManager::Instance().SpawnPooling("VFX_SmallStar", item.WorldPosition());
  SoundManager::Instance().PlaySoundOneShot(SoundType::MAGIC);
}

}  // namespace

void ElementInMap::ChooseItem() {
  ImageInfo imageInfo(id, "", TypeImage::MapEvent);
  imageInfo.Name = id;
  imageInfo.CateAsset = CateAsset::None;
  PlayTapSound();
  // PopupClaimEvent::FinishPicture reads these two values once the picture is finished, so they
  // must be set before it opens.
  GameManager::Instance().sprEvent = m_sprite->picture();
  GameManager::Instance().id_image_event_1 = stepEventMap;
  PopupMapEvent::Instance().OpenImage(imageInfo, *this);
}

void ElementInMap::CheckDonePic() {
  if (PopupMapEvent::Instance().Step() >= stepEventMap) return ActiveObject();
  ShowItems(false);
}

void ElementInMap::ActiveObject() {
  ShowItems(true);
  GO_Done->SetActive(true);
  node().SetActive(false);
}

Routine ElementInMap::Reveal() {
  // Only the opacity drops here, as the node must wait until the decorations are out.
  opacity->alpha = 0;
  GO_Done->SetActive(true);
  button->SetEnabled(false);
  for (const Ref<Node>& item : List_ItemObject) {
    CameraMapEvent::Instance().MoveToTarget(*item);
    // Waits out the camera's move, so the sparkle starts with the item in view.
    co_await Seconds(CameraMapEvent::kMoveSeconds);
    Sparkle(*item);
    co_await Seconds(0.3f);
    item->SetActive(true);
    co_await Seconds(0.5f);
  }
  co_await Seconds(0.5f);
  node().SetActive(false);
}

void ElementInMap::OnCreate() {
  // One picture beyond the finished ones stays open: with step 2, element 3 is shown and element 4
  // hides.
  if (PopupMapEvent::Instance().Step() + 1 < stepEventMap) return node().SetActive(false);
  if (const auto work = LastWorkOf(id)) m_sprite->SetProgress(*work);
}

void ElementInMap::ShowItems(bool shown) {
  for (const Ref<Node>& item : List_ItemObject) item->SetActive(shown);
}

}  // namespace lumora
