#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/online/ad_format.h"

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

  std::string ads_sdk_key = std::string(86, 'x');
  std::string banner_unit = "0000000000000001";
  std::string interstitial_unit = "0000000000000002";
  std::string rewarded_unit = "0000000000000003";
  std::string app_open_unit = "0000000000000004";
  std::string collapsible_banner_unit = "placeholder-publisher/0000000005";
  std::string attribution_token = "placeholder0";
  // The formats for which the placeholder ads have nothing to serve; in the file, a list of names.
  std::set<AdFormat> no_fill;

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
