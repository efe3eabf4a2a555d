/*
 * Finishing a picture passes through FinishPicture, which moves the stored step on and flags the
 * reveal that PopupMapEvent plays at the next visit. The final gift moves the step once more, past
 * the number of pictures, which marks it as claimed.
 */
#include "rewards/map/event_popups.h"

#include "ads/analytics/picture_analytics.h"
#include "app/game_manager.h"
#include "app/scene_names.h"
#include "app/sound/sound_manager.h"
#include "data/preferences/game_data.h"
#include "rewards/boosters/boosters.h"
#include "rewards/map/popup_map_event.h"
#include "screens/framework/popup_manager.h"

namespace lumora {
namespace {

void Replay(ParticleSystem& effect) {
  // Clearing first removes particles left from an earlier showing.
  effect.Clear();
  effect.Play();
}

}  // namespace

void PopupToMap::LoadMapEvent() {
  PlayTapSound();
  World::Get().LoadScene(kMapScene);
}

void PopupShowEventGame::AnnounceOnce() {
  if (GameData::IsShowPopupEvent_1) return;
  PopupManager::Instance().OpenPopupShowEventGame();
  GameData::IsShowPopupEvent_1 = true;
}

void PopupShowEventGame::FastClose() {
  PlayTapSound();
  CloseAtOnce();
}

void PopupClaimEvent::FinishPicture() {
  GameManager& game = GameManager::Instance();
  // With step 2 stored, finishing picture 3 stores 3 and asks for its reveal, while finishing
  // picture 1 again changes neither.
  if (game.id_image_event_1 >= GameData::CurrentStepEventMap1) {
    GameData::CurrentStepEventMap1 = game.id_image_event_1;
    game.isFillNewItemEventGame = true;
  }
  PopupManager::Instance().OpenPopupClaimEventGame().Init(game.sprEvent);
}

void PopupClaimEvent::Init(TexturePtr spr) {
  imgItem->texture = std::move(spr);
  PictureAnalytics::ReportFinished();
}

void PopupClaimEvent::OnEnable() {
  Replay(*vfx_firework);
  SoundManager::Instance().PlaySoundOneShot(SoundType::PAPER_FIREWORK);
}

void PopupClaimBooster::Claim() {
  PopupMapEvent& map = PopupMapEvent::Instance();
  // The step raised below ends this condition, so a second tap during the animation pays nothing.
  if (!map.IsGiftDue()) return;
  PlayTapSound();
  Boosters::Grant(TypeBooster::MAGIC_WAND, kWands);
  Boosters::Grant(TypeBooster::BUCKET, kFills);
  GameData::Gem += kGems;
  GameData::CurrentStepEventMap1 += 1;
  anim->Play("PopupClaimMasterClaim");
  // Must follow the new step, from which it disables the gift button and picks the taken state.
  map.CheckGift();
}

void PopupClaimBooster::ClosePopup() {
  PopupMapEvent::Instance().HiddenStep();
  FastClose();
}

void PopupClaimBooster::OnEnable() {
  anim->Play("PopupClaimMaster");
  Replay(*vfx_firework);
}

}  // namespace lumora
