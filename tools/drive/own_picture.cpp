/*
 * Writes an image as a PNG at the path derived from a new photo record's Id, then returns that
 * record to identify the picture.
 */
#include "drive/own_picture.h"

#include "data/storage/game_paths_config.h"
#include "data/storage/safe_paths.h"
#include "engine/image/codecs.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {

ImageInfo StoreOwnPicture(const Image& image) {
  const ImageInfo picture("own", "", TypeImage::Photo);
  Service<FileSystem>().Write(PicturePath(GamePathsConfig::Get().DownloadsPath, picture.Id),
                              EncodePng(image));
  return picture;
}

}  // namespace lumora
