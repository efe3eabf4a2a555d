#pragma once

#include <string>
#include <string_view>

namespace lumora {

// What a build for a store would have baked in. A settings file overrides these defaults, member
// by member under the same names, and options override that.
struct BuildSettings {
  // HOST[:PORT] of the picture server; empty for the built-in stand-in.
  std::string server;
  // A file of certificates to trust in place of the system's.
  std::string ca_file;

  std::string terms_url = "https://lumora.example/terms";
  std::string privacy_url = "https://lumora.example/privacy";
  std::string store_url = "https://store.example/";
  std::string application_id = "example.lumora";
  std::string developer_id = "lumora";

  // Puts the frame-rate overlay into the launch scene.
  bool debug_overlay = false;

  static constexpr char kCataloguePath[] = "/api/v1/images";
  static constexpr char kDailyListPath[] = "/api/v1/daily-images";
  // The address of a path on the picture server or its stand-in.
  std::string ServerUrl(std::string_view path) const;

  // Throws, naming the fault, for text that is not a JSON object of these members.
  void ApplyJson(std::string_view json);
};

}  // namespace lumora
