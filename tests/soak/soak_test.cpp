/*
 * Writes a catalogue of two pictures into a temporary pack folder and, after a restart, opens
 * saved works to count their cells. The constructor makes the pack and points the launch options
 * at it, so it is ready before a test first starts the game. ExpectWorksAfterRestart then takes
 * cell counts by work id, as a test noted them while playing.
 */
#include "soak/soak_test.h"

#include "app/game_manager.h"
#include "engine/core/numbers.h"
#include "engine/image/codecs.h"
#include "soak/progress.h"
#include "support/painting.h"
#include "voxel/vox_samples.h"

namespace lumora {
namespace {

std::string Record(std::string_view id, bool is_3d) {
  return fmt::format(
      "<ImageInfo><Name>{0}</Name><Id>{0}</Id><AccessStatus>Free</AccessStatus>"
      "<Url>{0}.bin</Url><Is3D>{1}</Is3D></ImageInfo>",
      id, is_3d);
}

}  // namespace

// With LUMORA_SOAK_FAULT_STRIDE=5 set, Knob("FAULT_STRIDE", 41) gives 5; unset, it gives 41.
int Knob(const std::string& name, int short_form) {
  const char* text = std::getenv(("LUMORA_SOAK_" + name).c_str());
  return text ? ParseInteger<int>(text).value() : short_form;
}

PlainGameTest::PlainGameTest() {
  const auto put = [&](const std::string& name, const Bytes& content) {
    WriteText(pack_ / name, std::string(AsText(content)));
  };
  const Bytes png = EncodePng(Image(64, 64, {200, 0, 0, 255}));
  put(fmt::format("{}.bin", k2D), png);
  put(fmt::format("{}.bin", k3D), png);
  put(fmt::format("{}.bin.vox", k3D), vox::File({vox::Block(24, 2, 24)}));
  WriteText(pack_ / "images.xml", fmt::format("<ImagesInfo><Images>{}{}</Images></ImagesInfo>",
                                              Record(k2D, false), Record(k3D, true)));
  options_.pack_dir = pack_.path();
}

// A failed ASSERT leaves only this method, so a caller that goes on must look at HasFailure
// itself.
void PlainGameTest::ExpectWorksAfterRestart(const std::map<std::string, int>& coloured) {
  Start();
  AwaitControl(fmt::format("picture:{}", k2D));
  for (const auto& [id, cells] : coloured) {
    GameManager& manager = GameManager::Instance();
    ASSERT_THAT(manager.SavedWorksList().GetSaves(), testing::Contains(id));
    const auto work = SavedWorksList::LoadById(id);
    ASSERT_TRUE(work) << id;
    manager.StartWorkbook(work, ImageOpenType::Continued);
    AwaitPicture(game());
    EXPECT_GE(RecountOpenPicture().value().coloured, cells) << work->ImageInfo.Id;
    game().Back();
    AwaitControl("LibraryButtonClick");
  }
}

}  // namespace lumora
