/*
 * Loads WAV clips and plays them through OpenAL on a fixed set of sixteen voices. An AudioSource
 * only hands itself and a clip to the Audio service. OpenAlAudio then finds an idle voice, gives
 * it the clip's buffer and the source's settings, and notes the source's address, by which Stop
 * finds its voices again.
 */
#include "platform/audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "platform/quiet_errors.h"
#include "platform/service.h"

namespace lumora {
namespace {

// The first 44 bytes of a WAV file whose samples follow directly on a 16-byte format block. Each
// field falls on its natural alignment, so there is no padding and one copy fills the struct.
struct WavHeader {
  char riff[4];
  uint32_t file_size;
  char wave_and_format[8];
  uint32_t format_size;
  uint16_t encoding, channels;
  uint32_t sample_rate, bytes_per_second;
  uint16_t bytes_per_frame, bits;
  char data[4];
  uint32_t data_size;
};

ALint StateOf(ALuint voice) {
  ALint state = 0;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

AudioClipPtr AudioClip::Load(const std::string& path) {
  const std::optional<Bytes> file = Resources::Read(path + ".wav");
  WavHeader header{};
  // A file with a header alone is refused too, so there is at least one byte to point at behind
  // the header below.
  if (!file || file->size() <= sizeof header) return nullptr;
  std::memcpy(&header, file->data(), sizeof header);
  // Finding "data" at this place shows that the file has the expected layout; one with another
  // block before its samples is refused.
  if (std::string_view(header.data, 4) != "data" || header.channels != 1 || header.bits != 16) {
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = path.substr(path.rfind('/') + 1);
  clip->sample_rate = int(header.sample_rate);
  // The count comes from the size of the file, not from `data_size`, and an odd last byte is
  // dropped.
  clip->samples.resize((file->size() - sizeof header) / sizeof(int16_t));
  std::memcpy(clip->samples.data(), &(*file)[sizeof header],
              clip->samples.size() * sizeof(int16_t));
  return clip;
}

void AudioSource::Play() const {
  // This also ends the one-shots of this source, since voices are told apart by source and not by
  // clip.
  Stop();
  PlayOneShot(clip);
}

void AudioSource::PlayOneShot(const AudioClipPtr& one_shot) const {
  if (one_shot) Service<Audio>().Play(*this, one_shot);
}

void AudioSource::Stop() const { Service<Audio>().Stop(*this); }

struct OpenAlAudio::Output {
  struct Voice {
    ALuint name = 0;
    const AudioSource* source = nullptr;
  };

  static std::unique_ptr<Output> Open() {
    const QuietErrors quiet;
    auto output = std::make_unique<Output>();
    output->device = alcOpenDevice(nullptr);
    if (output->device) output->context = alcCreateContext(output->device, nullptr);
    // Covers both a missing device and a failed context. Returning destroys `output`, which closes
    // the device if it was opened.
    if (!output->context) {
      Log::Warning("There is no sound device; the game stays silent");
      return nullptr;
    }
    alcMakeContextCurrent(output->context);
    for (Voice& voice : output->voices) alGenSources(1, &voice.name);
    return output;
  }

  // The order matters: OpenAL does not delete a buffer that a source still holds, both need the
  // context, and the device closes only after its context is gone.
  ~Output() {
    if (context) {
      for (Voice& voice : voices) alDeleteSources(1, &voice.name);
      for (auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  ALuint BufferOf(const AudioClip& clip) {
    // A new name gets a zero entry, and zero is no buffer that OpenAL hands out, so it means not
    // uploaded yet. Clips are told apart by name alone.
    ALuint& buffer = buffers[clip.name];
    if (buffer) return buffer;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                 ALsizei(clip.samples.size() * sizeof(int16_t)), clip.sample_rate);
    return buffer;
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::array<Voice, 16> voices;
  std::map<std::string, ALuint> buffers;
};

OpenAlAudio::OpenAlAudio() = default;
OpenAlAudio::~OpenAlAudio() = default;

void OpenAlAudio::Play(const AudioSource& source, const AudioClipPtr& clip) {
  // The flag is set before the attempt, so a failed opening is not tried again at each sound.
  if (!std::exchange(tried_to_open_, true)) output_ = Output::Open();
  if (!output_) return;
  const auto voice = std::ranges::find_if(output_->voices, [](const Output::Voice& each) {
    // A paused voice counts as taken; otherwise a new sound would replace one that is waiting to
    // resume.
    return StateOf(each.name) != AL_PLAYING && StateOf(each.name) != AL_PAUSED;
  });
  // While all sixteen voices are taken, a new sound is dropped.
  if (voice == output_->voices.end()) return;

  voice->source = &source;
  alSourcei(voice->name, AL_BUFFER, ALint(output_->BufferOf(*clip)));
  alSourcei(voice->name, AL_LOOPING, source.loop);
  alSourcef(voice->name, AL_GAIN, source.volume);
  alSourcef(voice->name, AL_PITCH, source.pitch);
  alSourcePlay(voice->name);
}

void OpenAlAudio::Stop(const AudioSource& source) {
  if (!output_) return;
  for (const Output::Voice& voice : output_->voices) {
    // A voice keeps its source after its sound has ended, and stopping it once more changes
    // nothing.
    if (voice.source == &source) alSourceStop(voice.name);
  }
}

void OpenAlAudio::SetPaused(bool paused) {
  if (!output_) return;
  for (const Output::Voice& voice : output_->voices) {
    // Resuming must touch paused voices only, since alSourcePlay would start finished ones again
    // from the beginning.
    if (StateOf(voice.name) != (paused ? AL_PLAYING : AL_PAUSED)) continue;
    paused ? alSourcePause(voice.name) : alSourcePlay(voice.name);
  }
}

}  // namespace lumora
