/*
 * Lays a JSON settings text over the defaults and builds server addresses. ApplyJson removes each
 * setting from the parsed object as it takes it, so whatever is left at the end is an unknown
 * name.
 */
#include "platform/build_settings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/bounded_json.h"

namespace lumora {

static void from_json(const nlohmann::json& json, AdFormat& format) {
  const auto names = NamesOf(format).values;
  const auto name = std::ranges::find(names, json.get<std::string>());
  // This is not a JSON exception, so it passes the catch in ApplyJson and keeps its own message. A
  // value that is not a string throws a JSON one and is reported there by its setting.
  if (name == names.end()) throw std::runtime_error(json.dump() + " is no ad format");
  format = AdFormat(name - names.begin());
}

std::string BuildSettings::ServerUrl(std::string_view path) const {
  return "https://" + (server.empty() ? "pictures.lumora.example" : server) + std::string(path);
}

void BuildSettings::ApplyJson(std::string_view json) {
  nlohmann::json values = ParseBoundedJson(json);
  // Broken or too deeply nested text parses to a discarded value, which is no object either and
  // ends here.
  if (!values.is_object()) throw std::runtime_error("it is not a JSON object");

  const auto take = [&](const std::string& name, auto& member) {
    // A setting that is absent keeps the value it had.
    if (!values.contains(name)) return;
    try {
      values[name].get_to(member);
    } catch (const nlohmann::json::exception&) {
      throw std::runtime_error("\"" + name + "\" has a value of the wrong kind");
    }
    values.erase(name);
  };
  take("server", server);
  take("ca_file", ca_file);
  take("terms_url", terms_url);
  take("privacy_url", privacy_url);
  take("store_url", store_url);
  take("application_id", application_id);
  take("developer_id", developer_id);
  take("ads_sdk_key", ads_sdk_key);
  take("banner_unit", banner_unit);
  take("interstitial_unit", interstitial_unit);
  take("rewarded_unit", rewarded_unit);
  take("app_open_unit", app_open_unit);
  take("collapsible_banner_unit", collapsible_banner_unit);
  take("attribution_token", attribution_token);
  take("no_fill", no_fill);
  take("debug_overlay", debug_overlay);

  if (!values.empty()) throw std::runtime_error("\"" + values.begin().key() + "\" is no setting");
}

}  // namespace lumora
