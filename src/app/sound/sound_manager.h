#pragma once

#include "app/singleton.h"
#include "app/sound/sound_type.h"
#include "platform/audio.h"

namespace lumora {

// Music and effects. Nothing plays while the player has sound switched off.
class SoundManager : public Singleton<SoundManager> {
 public:
  void PlaySoundOneShotButton(SoundType soundType) { PlayEffect(soundType, 1); }
  // At a slightly different pitch each time.
  void PlaySoundOneShot(SoundType soundType);
  void PlayBackgroundMusic(SoundType soundType);

  AudioSource musicSource;
  AudioSource soundSource;

 private:
  void OnStart() override;
  void OnPause() override;
  void OnResume() override;

  void PlayEffect(SoundType soundType, float pitch);
  AudioClipPtr ClipOf(SoundType soundType);

  std::map<SoundType, AudioClipPtr> _allAudios;
};

// The sound of every button.
inline void PlayTapSound() { SoundManager::Instance().PlaySoundOneShotButton(SoundType::UI_TAP); }

}  // namespace lumora
