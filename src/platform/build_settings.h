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

  // Throws, naming the fault, for text that is not a JSON object of these members.
  void ApplyJson(std::string_view json);
};

}  // namespace lumora
