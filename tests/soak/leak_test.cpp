#include <malloc.h>

#include <set>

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
  static constexpr int kWarmUp = 10;

  LeakTest() { options_.size = {270, 480}; }

  // How much `measure` grows from the first pictures to the last. It is taken in the same picture
  // both times, since what a screen needs depends on what it shows.
  int64_t Growth(const std::function<int64_t()>& measure) {
    Start();
    const std::vector<ImageInfo> pictures = EachKindFirst();
    int64_t before = 0;
    for (int opened = 0; opened < count_; ++opened) {
      if (opened == kWarmUp) before = Visit(pictures.front(), measure);
      Visit(pictures[opened % pictures.size()], measure);
    }
    const int64_t after = Visit(pictures.front(), measure);
    fmt::print("Soak: {} after {} pictures, {} after {}\n", before, kWarmUp, after, count_);
    return after - before;
  }

  const int count_ = Knob("PICTURES", 20);
  bool draws_ = false;

 private:
  // What a kind of picture needs is made when the first of them opens, and kept for the run.
  static std::vector<ImageInfo> EachKindFirst() {
    std::vector<ImageInfo> pictures;
    DataManager& data = DataManager::Instance();
    data.GetImages(/*force=*/false, {&data, [&](const ImagesInfo& all) { pictures = all.Images; }});
    std::set<std::tuple<bool, IsGlitter, AccessStatus>> kinds;
    auto front = pictures.begin();
    for (ImageInfo& picture : pictures) {
      const bool is_new =
          kinds.insert({picture.Is3D, picture.IsGlitter, picture.AccessStatus}).second;
      if (is_new) std::swap(picture, *front++);
    }
    return pictures;
  }

  int64_t Visit(const ImageInfo& picture, const std::function<int64_t()>& measure) {
    OpenPicture(game(), picture.Id);
    ColourCells(game(), 2);
    game().Wait(1);
    if (draws_) game().DrawFrame();
    const int64_t held = measure();
    game().Back();
    AwaitControl("LibraryButtonClick");
    game().Wait(0.2f);
    if (draws_) game().DrawFrame();
    return held;
  }
};

// Nothing is drawn, or the code that a software driver compiles as it goes would hide the rest.
TEST_F(LeakTest, PicturesThatWereLeftHoldNoMemory) {
  // Each picture adds an entry to the index of the works and to the record of the gifts.
  constexpr int kBytesPerPicture = 1024;
  constexpr int kBytesOfNoise = 64 * 1024;
  EXPECT_LE(Growth(HeapBytes), kBytesOfNoise + (count_ - kWarmUp) * kBytesPerPicture);
}

TEST_F(LeakTest, PicturesThatWereLeftHoldNoGlObjects) {
  draws_ = true;
  EXPECT_EQ(Growth(GlObject::LiveCount), 0);
}

}  // namespace
}  // namespace lumora
