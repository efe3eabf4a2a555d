#pragma once

#include <map>
#include <optional>
#include <string>

namespace lumora::DeepLinkWrapper {

// The query of a link to the host "main", as it stands in the link, with "host" added. Any other
// text gives nothing.
std::optional<std::map<std::string, std::string>> Parse(const std::string& par);

}  // namespace lumora::DeepLinkWrapper
