#pragma once

#include <string>

#include "engine/core/event.h"

namespace lumora {

// The languages the game tells apart.
enum class SystemLanguage {
  Other,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Japanese,
  Korean,
  Thai,
  Vietnamese,
};

// The machine around the game.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string UniqueId() = 0;
  virtual SystemLanguage Language() = 0;
  virtual float Dpi() = 0;

  virtual void SendToBackground() = 0;
  // Hands a web address or a file:// one to the program that shows it. Gives false when the
  // machine has none.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual void CopyText(const std::string& text) = 0;
  virtual void PlayLightImpact() = 0;

  Event<const std::string&> OnLowMemory;
  Event<const std::string&> OnAppLink;
};

}  // namespace lumora
