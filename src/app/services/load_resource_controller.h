#pragma once

#include <any>
#include <map>

#include "app/singleton.h"
#include "app/sound/sound_type.h"
#include "platform/audio.h"

namespace lumora {

// Loads each resource once, also one that turns out to be missing.
class LoadResourceController : public Singleton<LoadResourceController> {
 public:
  // Nothing when the resource is missing or was loaded as another type.
  template <class T>
  std::shared_ptr<T> Load(const std::string& path, const std::string& fileName) {
    const std::string key = path + (path.ends_with('/') ? "" : "/") + fileName;
    std::any& cached = _resourceCache[key];
    if (!cached.has_value()) cached = T::Load(key);
    const auto* resource = std::any_cast<std::shared_ptr<T>>(&cached);
    return resource ? *resource : nullptr;
  }

  AudioClipPtr LoadAudioClip(SoundType soundType) {
    return Load<AudioClip>("Sounds/", NameOf(soundType));
  }

 private:
  std::map<std::string, std::any> _resourceCache;
};

}  // namespace lumora
