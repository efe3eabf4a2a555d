/*
 * Builds escaped file addresses and waits, frame by frame, for an opening's verdict.
 */
#include "platform/device.h"

#include <fmt/format.h>

#include <cctype>
#include <string_view>

namespace lumora {

std::string FileUrl(const std::string& path) {
  std::string url = "file://";
  for (const char letter : path) {
    const bool is_plain =
        std::isalnum(uint8_t(letter)) || std::string_view("/-_.").find(letter) != std::string::npos;
    // A space becomes %20; UTF-8 letters are escaped byte by byte.
    url += is_plain ? std::string{letter} : fmt::format("%{:02X}", uint8_t(letter));
  }
  return url;
}

// Held by value, `opening` stays alive across the frames.
Routine AwaitOpening(UrlOpeningPtr opening, Event<>* cannot_open) {
  while (!opening->done) co_await NextFrame();
  if (opening->failed) (*cannot_open)();
}

}  // namespace lumora
