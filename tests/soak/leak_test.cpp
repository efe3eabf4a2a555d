#include <malloc.h>

#include "data/content/data_manager.h"
#include "engine/render/gl.h"
#include "soak/soak_test.h"
#include "support/painting.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace lumora {
namespace {

int64_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
  return int64_t(__sanitizer_get_current_allocated_bytes());
#else
  return int64_t(mallinfo2().uordblks + mallinfo2().hblkhd);
#endif
}

class LeakTest : public GameTest {
 protected:
  struct Holdings {
    int64_t bytes;
    int gl_objects;
  };

  // What is drawn gets its GL objects, so both the picture and the library are. Gives what the
  // game held while the picture was open.
  Holdings Visit(const ImageInfo& picture) {
    OpenPicture(game(), picture.Id);
    ColourCells(game(), 2);
    game().Wait(1);
    game().DrawFrame();
    const Holdings held{HeapBytes(), GlObject::LiveCount()};
    game().Back();
    AwaitControl("LibraryButtonClick");
    game().Wait(0.2f);
    game().DrawFrame();
    return held;
  }
};

TEST_F(LeakTest, PicturesThatWereLeftHoldNothing) {
  constexpr int kWarmUp = 10;
  // Each picture adds an entry to the index of the works and to the record of the gifts.
  constexpr int kBytesPerPicture = 2048;
  constexpr int kBytesOfNoise = 128 * 1024;

  options_.size = {270, 480};
  Start();
  std::vector<ImageInfo> pictures;
  DataManager& data = DataManager::Instance();
  data.GetImages(/*force=*/false, {&data, [&](const ImagesInfo& all) { pictures = all.Images; }});

  const int count = Knob("PICTURES", 24);
  Holdings before{};
  for (int opened = 0; opened < count; ++opened) {
    Visit(pictures.at(opened % pictures.size()));
    // The same picture both times, since what a screen needs depends on what it shows.
    if (opened + 1 == kWarmUp) before = Visit(pictures.front());
  }
  const Holdings after = Visit(pictures.front());

  EXPECT_EQ(after.gl_objects, before.gl_objects);
  EXPECT_LE(after.bytes - before.bytes, kBytesOfNoise + (count - kWarmUp) * kBytesPerPicture);
  fmt::print("After {} pictures {} KiB and {} GL objects, after {} pictures {} KiB and {}\n",
             kWarmUp, before.bytes / 1024, before.gl_objects, count, after.bytes / 1024,
             after.gl_objects);
}

}  // namespace
}  // namespace lumora
