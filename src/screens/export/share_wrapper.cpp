/*
 * Hands pictures to platform services: an existing file goes to the gallery saver, while a fresh
 * screen capture is written as a PNG and offered to the share sheet.
 */
#include "screens/export/share_wrapper.h"

#include "engine/image/codecs.h"
#include "engine/renderer.h"
#include "platform/build_settings.h"
#include "platform/file_system.h"
#include "platform/service.h"
#include "platform/sharing.h"

namespace lumora::ShareWrapper {

void SaveIntoGallery(const std::string& imagePath, const std::string& title,
                     Callback<bool> handler) {
  Service<GallerySaver>().Save(imagePath, title, "Capture.jpg", std::move(handler));
}

void ShareScreen() {
  const std::string path = Service<Folders>().temporary + "/" + Folders::kSharedImage;
  // Sharing takes a path, so the file has to be written first; its name is the same on each call.
  Service<FileSystem>().Write(path, EncodePng(Renderer::CaptureScreen(), Channels::Rgb));

  const BuildSettings& settings = Service<BuildSettings>();
  const std::string link = settings.store_url + "store/apps/details?id=" + settings.application_id;
  Service<Sharing>().Share(
      {.file = path, .subject = "This is my picture", .text = "I'm playing game Lumora  " + link});
}

}  // namespace lumora::ShareWrapper
