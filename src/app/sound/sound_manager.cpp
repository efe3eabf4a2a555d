/*
 * Plays effects and music through two separate sources, and starts neither while sounds are
 * disabled. Clips are fetched on first use and kept by sound type.
 */
#include "app/sound/sound_manager.h"

#include "app/services/load_resource_controller.h"
#include "data/preferences/game_data.h"
#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "platform/service.h"

namespace lumora {

void SoundManager::PlaySoundOneShot(SoundType soundType) {
  PlayEffect(soundType, Random::Range(0.8f, 1.2f));
}

void SoundManager::PlayBackgroundMusic(SoundType soundType) {
  if (!GameData::SoundsEnabled) return;
  musicSource.clip = ClipOf(soundType);
  musicSource.Play();
}

void SoundManager::OnStart() {
  // The sound setting is checked when the delay ends, not when the call is scheduled.
  Tweens::DelayedCall(this, 2, [this] { PlayBackgroundMusic(SoundType::BG_MUSIC); }).Unscaled();
}

void SoundManager::OnPause() { Service<Audio>().SetPaused(true); }
void SoundManager::OnResume() { Service<Audio>().SetPaused(false); }

void SoundManager::PlayEffect(SoundType soundType, float pitch) {
  // Tested before ClipOf, so a muted effect loads no clip.
  if (!GameData::SoundsEnabled) return;
  soundSource.pitch = pitch;
  soundSource.PlayOneShot(ClipOf(soundType));
}

AudioClipPtr SoundManager::ClipOf(SoundType soundType) {
  AudioClipPtr& clip = _allAudios[soundType];
  // A clip that came back null is asked for again on the next call.
  if (!clip) clip = LoadResourceController::Instance().LoadAudioClip(soundType);
  return clip;
}

}  // namespace lumora
