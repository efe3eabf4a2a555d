#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lumora {

struct AudioClip {
  // The resource PATH.wav, which is 16-bit mono; nothing when it is missing or of another form.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  std::string name;
  int sample_rate = 0;
  std::vector<int16_t> samples;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Plays clips with its settings as they are at that moment. Without a clip nothing plays.
struct AudioSource {
  // Plays `clip` from its beginning in place of what this source played.
  void Play() const;
  // Plays over whatever this source plays already.
  void PlayOneShot(const AudioClipPtr& one_shot) const;
  void Stop() const;

  AudioClipPtr clip;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
};

// The sound device.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual void Play(const AudioSource& source, const AudioClipPtr& clip) = 0;
  virtual void Stop(const AudioSource& source) = 0;
  virtual void SetPaused(bool paused) = 0;
};

// Opens the device when the first sound is due, and stays silent when there is none.
class OpenAlAudio : public Audio {
 public:
  OpenAlAudio();
  ~OpenAlAudio() override;

  void Play(const AudioSource& source, const AudioClipPtr& clip) override;
  void Stop(const AudioSource& source) override;
  void SetPaused(bool paused) override;

 private:
  struct Output;

  std::unique_ptr<Output> output_;
  bool tried_to_open_ = false;
};

}  // namespace lumora
