#pragma once

#include <optional>
#include <string>

#include "engine/image/image.h"
#include "platform/workers.h"

// The player's own PNG and JPEG files. Photos come upright, with transparent areas white; a
// missing, damaged or absurdly large file gives nothing.
namespace lumora::PhotoFiles {

using ImageJob = JobPtr<std::optional<Image>>;

std::optional<Image> Read(const std::string& path);

// These hold up no frame.
ImageJob Load(std::string path);
// Of the photo's middle square, at most `side` pixels wide.
ImageJob LoadThumbnail(std::string path, int side);
// The paths of those in a folder and its sub-folders, newest first, hidden ones apart.
JobPtr<std::vector<std::string>> List(std::string folder);

}  // namespace lumora::PhotoFiles
