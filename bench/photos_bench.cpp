/*
 * Compares frames of the photo picker while its list moves with frames while it rests. The gallery
 * is a temporary folder of large photos, handed to the game through its options. Both medians come
 * from the same open picker, the still one first.
 */
#include <fmt/core.h>

#include <filesystem>

#include "engine/image/codecs.h"
#include "engine/scene/world.h"
#include "platform/file_system.h"
#include "platform/local/gallery_sheet.h"
#include "ratio.h"

namespace lumora {
namespace {

// All are one file of twelve megapixels, under different names.
void FillGallery(const std::string& folder, int count) {
  Image photo(4000, 3000);
  for (int y = 0; y < photo.height; ++y) {
    for (int x = 0; x < photo.width; ++x) {
      // The first two channels stay below 250, while the third wraps round past 255 and gives the
      // photo finer detail.
      photo.At(x, y) = {uint8_t(x / 16), uint8_t(y / 12), uint8_t(x * y / 64), 255};
    }
  }
  const std::string first = folder + "/0.jpg";
  DiskFileSystem().Write(first, EncodeJpeg(photo, 85));
  // Hard links give each photo a path of its own while the pixels are encoded and stored once.
  for (int i = 1; i < count; ++i) {
    std::filesystem::create_hard_link(first, fmt::format("{}/{}.jpg", folder, i));
  }
}

}  // namespace

RATIO("A frame of scrolling through 3,000 large photos, in still frames of the picker", 2) {
  const TempDir gallery;
  FillGallery(gallery.path(), 3000);
  Options options;
  options.gallery_dir = gallery.path();
  BenchGame game(options);
  for (const char* control : {"CreateButtonClick", "StartCreating", "GalleryButtonClicked"}) {
    game->Tap(control);
    game->Wait(0.5f);
  }

  const double still = MedianMs(101, [&] { game->DrawFrame(); });
  ScrollView& list = *World::Get().Find<GallerySheet>()->list;
  const double scrolling = MedianMs(101, [&] {
    // Moves on from wherever the list now is, so each timed frame shows a new offset.
    list.ScrollTo(list.Offset() + 60);
    game->DrawFrame();
  });
  return scrolling / still;
}

}  // namespace lumora
