#pragma once

#include "platform/sharing.h"

namespace lumora {

// An album is a folder in the gallery folder, named as SafeFileName gives it. Nothing there is
// ever replaced: a second "Capture.jpg" becomes "Capture (2).jpg".
class FolderGallerySaver : public GallerySaver {
 public:
  void Save(const std::string& path, const std::string& album, const std::string& file_name,
            Callback<bool> done) override;
};

}  // namespace lumora
