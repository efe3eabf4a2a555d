#include "platform/build_settings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace lumora {

std::string BuildSettings::ServerUrl(std::string_view path) const {
  return "https://" + (server.empty() ? "pictures.lumora.example" : server) + std::string(path);
}

void BuildSettings::ApplyJson(std::string_view json) {
  nlohmann::json values = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!values.is_object()) throw std::runtime_error("it is not a JSON object");

  const auto take = [&](const std::string& name, auto& member) {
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
  take("debug_overlay", debug_overlay);

  if (!values.empty()) throw std::runtime_error("\"" + values.begin().key() + "\" is no setting");
}

}  // namespace lumora
