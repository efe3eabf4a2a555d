#pragma once

#include <string>
#include <string_view>

// Ids and addresses come from the server, so they go into a path only through these.
namespace lumora {

// An ordinary id stays as it is. In others the separators and the like are escaped as %XX, and an
// overlong one is shortened, such that different ids keep different names. Add an ending to it.
std::string SafeFileName(std::string_view id);

// Whether a relative path cannot lead out of the folder it is joined to.
bool StaysInsideFolder(std::string_view path);

// folder + id + ".png": where a catalogue, photo, daily or event picture is kept.
std::string PicturePath(const std::string& folder, std::string_view id);

}  // namespace lumora
