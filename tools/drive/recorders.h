#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/device.h"

namespace lumora {

// Notes what the game asks of the machine, and does none of it.
class RecordingDevice : public Device {
 public:
  std::string UniqueId() override { return "driver"; }
  SystemLanguage Language() override { return language; }
  float Dpi() override { return 200; }
  void SendToBackground() override { ++times_sent_to_background; }
  UrlOpeningPtr OpenUrl(const std::string& url) override {
    opened_urls.push_back(url);
    return std::make_shared<UrlOpening>(UrlOpening{.done = true, .failed = !opens_urls});
  }
  UrlOpeningPtr OpenFile(const std::string& path) override { return OpenUrl(FileUrl(path)); }
  void CopyText(const std::string& text) override { clipboard = text; }
  void PlayLightImpact() override { ++light_impacts; }

  SystemLanguage language = SystemLanguage::Other;
  int times_sent_to_background = 0;
  int light_impacts = 0;
  std::vector<std::string> opened_urls;
  // False for a machine without a browser or an image viewer.
  bool opens_urls = true;
  std::string clipboard;
};

class RecordingAudio : public Audio {
 public:
  void Play(const AudioSource& source, const AudioClipPtr& clip) override {
    (source.loop ? music : effects.emplace_back()) = clip->name;
  }
  void Stop(const AudioSource& source) override {
    if (source.loop) music.clear();
  }
  void SetPaused(bool /*paused*/) override {}

  // The names of the clip that loops now and of every effect so far.
  std::string music;
  std::vector<std::string> effects;
};

}  // namespace lumora
