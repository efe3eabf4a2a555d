#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace lumora {

// What became of an address handed to the machine.
struct UrlOpening {
  // At once, or on a later frame.
  bool done = false;
  // Nothing on the machine shows it.
  bool failed = false;
};

using UrlOpeningPtr = std::shared_ptr<const UrlOpening>;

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
  // Hands an http or https address to the program that shows it, without waiting for it. Any
  // other address fails.
  virtual UrlOpeningPtr OpenUrl(const std::string& url) = 0;
  // The same for a file that the game wrote.
  virtual UrlOpeningPtr OpenFile(const std::string& path) = 0;
  virtual void CopyText(const std::string& text) = 0;
  virtual void PlayLightImpact() = 0;

  Event<const std::string&> OnLowMemory;
  Event<const std::string&> OnAppLink;
};

// The address under which OpenFile opens a file: every byte but letters, digits and "/-_." is
// escaped.
std::string FileUrl(const std::string& path);

// Lasts until the machine has said what became of the address, and raises `cannot_open` when
// nothing there shows it: the way a control tells the player that it could not open what it leads
// to. Start it on the owner of the event.
Routine AwaitOpening(UrlOpeningPtr opening, Event<>* cannot_open);

}  // namespace lumora
