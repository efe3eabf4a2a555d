#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

// Ids and addresses come from the server, so they go into a path only through these and
// SafeFileName.
namespace lumora {

// Whether a relative path cannot lead out of the folder it is joined to.
bool StaysInsideFolder(std::string_view path);

// folder + id + ".png": where a catalogue, photo, daily or event picture is kept.
std::string PicturePath(const std::string& folder, std::string_view id);

}  // namespace lumora
