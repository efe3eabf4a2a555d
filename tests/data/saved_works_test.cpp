/*
 * Drives a list of saved works on real files in the test's data folder. Most tests save something,
 * replace the list by a fresh one or load the work again, and compare that with what was saved.
 * Others damage, rename or hold back files in between, to see what is rebuilt, kept or tried
 * again. The last test needs no files and feeds text straight to the history parser.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "data/storage/game_paths_config.h"
#include "data/works/saved_works_list.h"
#include "engine/core/random.h"
#include "engine/image/codecs.h"
#include "engine/image/image.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "support/engine_test.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class SavedWorksTest : public EngineTest {
 protected:
  SavedWorksTest() {
    GamePathsConfig::Init();
    Provide<Preferences, SqlitePreferences>(data_ / "preferences.db");
    Restart();
  }

  // Assigning a new list drops what the old one held in memory, so that its answers have to come
  // from the files.
  void Restart() {
    works_ = {};
    works_.Init();
  }

  // Passing no earlier work makes a new one on each call, so saving the same picture twice gives
  // two works with ids of their own.
  std::shared_ptr<ISavedWorkData> SaveNew(const std::string& picture) {
    return works_.Save(ImageInfo(picture), Progress(), nullptr, false);
  }

  // A 2D work's progress is a picture that must be read.
  static Bytes Progress(int cells = 1) { return EncodePng(Image(cells, 1)); }

  // Takes up a saved work as a later session would. The id must belong to a 2D work that can be
  // loaded, since the result of the cast is used unchecked. The default progress is an empty
  // image, without cells from which a history could be made up.
  static std::shared_ptr<SavedWorkData> Continue(const std::string& id,
                                                 const Image& progress = {}) {
    const auto work = std::dynamic_pointer_cast<SavedWorkData>(SavedWorksList::LoadById(id));
    work->RestoreHistory(progress);
    return work;
  }

  static std::string HistoryPath(const ISavedWorkData& work) {
    return work.FullFileName() + ".his";
  }

  SavedWorksList works_;
};

TEST_F(SavedWorksTest, AWorkAndItsHistorySurviveARestart) {
  const auto work = SaveNew("fox");
  EXPECT_EQ(work->FileName, "fox");
  EXPECT_TRUE(fs::exists(data_ / "Worked/" + work->Id + ".dat.his"));
  work->History2()->AddStep({{{3, 7}, {4, 7}}});
  work->FilterId = 2;
  // Saving a work that exists gives back the same object, not a copy.
  EXPECT_EQ(works_.Save(work->ImageInfo, Progress(2), work, true), work);
  // A step is one line, with each of its cells as x:y and a semicolon.
  EXPECT_EQ(ReadText(HistoryPath(*work)), "3:7;4:7;\n");

  Restart();
  EXPECT_THAT(works_.GetSaves(), ElementsAre(work->Id));
  const auto loaded = Continue(work->Id);
  EXPECT_EQ(loaded->Preview, Progress(2));
  EXPECT_TRUE(loaded->Completed);
  EXPECT_EQ(loaded->FilterId, 2);
  EXPECT_EQ(loaded->History2()->Steps, work->History2()->Steps);
}

TEST_F(SavedWorksTest, A3DWorkKeepsItsFlagsAndHasNoHistory) {
  const auto work = works_.Save3D(ImageInfo("car"), {1}, nullptr, false, {true, false, true});
  const auto loaded = std::dynamic_pointer_cast<SavedWorkData3D>(works_.LoadById(work->Id));
  ASSERT_TRUE(loaded);
  EXPECT_THAT(loaded->Progress, ElementsAre(true, false, true));
  EXPECT_FALSE(fs::exists(HistoryPath(*work)));
}

TEST_F(SavedWorksTest, OrdersSavesByTheirLastSave) {
  const auto first = SaveNew("fox"), owl = SaveNew("owl"), second = SaveNew("fox");
  // No frame passes between these three saves. The two works of one picture then stand together,
  // and the later of them still counts as its last save.
  EXPECT_THAT(works_.GetSaves(), ElementsAre(first->Id, second->Id, owl->Id));
  EXPECT_EQ(works_.LastSaveOfImageId("fox"), second->Id);

  // The first fox is saved again and then the owl, so newest first gives owl, first, second.
  for (const auto& work : {first, owl}) {
    Frames();
    works_.Save(work->ImageInfo, Progress(), work, false);
  }
  Restart();
  EXPECT_THAT(works_.GetSaves(), ElementsAre(owl->Id, first->Id, second->Id));
  EXPECT_EQ(works_.LastSaveOfImageId("fox"), first->Id);
  EXPECT_EQ(works_.LastSaveOfImageId("cat"), std::nullopt);
}

TEST_F(SavedWorksTest, ANewWorkNeverTakesTheFileOfAnother) {
  Random::Seed(1);
  const auto first = SaveNew("fox");
  // The same seed makes the generator repeat itself, so an id drawn without a look at the existing
  // works would be the first one again.
  Random::Seed(1);
  EXPECT_NE(SaveNew("owl")->Id, first->Id);
}

TEST_F(SavedWorksTest, RebuildsADamagedIndexFromTheSaveFiles) {
  const auto older = SaveNew("fox"), newer = SaveNew("fox");
  // With the index unreadable, the order has to come from the times of the files. The newer work
  // is put three hours ahead and junk.dat is written just now, so junk falls between the two.
  fs::last_write_time(newer->FullFileName(),
                      fs::last_write_time(older->FullFileName()) + std::chrono::hours(3));
  WriteText(data_ / "Worked/swl.swl", "damaged");
  WriteText(data_ / "Worked/junk.dat", "damaged");
  Restart();
  // A file that cannot be read is listed too, so that the player knows of it.
  EXPECT_THAT(works_.GetSaves(), ElementsAre(newer->Id, "junk", older->Id));
  EXPECT_EQ(works_.ImageIdOf("junk"), "");

  // The index is sound this time and is believed as it stands: the old id stays listed although
  // its file is gone, and loading it gives null.
  fs::rename(older->FullFileName(), data_ / "Worked/renamed.dat");
  Restart();
  EXPECT_THAT(works_.GetSaves(), ElementsAre(newer->Id, "junk", older->Id));
  EXPECT_FALSE(works_.LoadById(older->Id));
}

// Each Restart forgets the lists, so "b" is added before anything has read the stored "a". Adding
// has to load first, or the save would leave "b" alone.
TEST_F(SavedWorksTest, AddingToAListThatWasNotLoadedKeepsItsItems) {
  EXPECT_TRUE(works_.GetPhotos().empty());
  for (const std::string id : {"a", "b"}) {
    works_.AddPhoto({id, PhotoSource::Album});
    works_.AddDailyImage({id});
    works_.AddEventImage(ImageInfo(id));
    Restart();
  }
  EXPECT_EQ(works_.GetPhotos().size(), 2u);
  EXPECT_THAT(works_.GetDailyImages(), ElementsAre(DailyImageInfo{"a"}, DailyImageInfo{"b"}));
  EXPECT_THAT(works_.GetEventImages(), ElementsAre(ImageInfo("a"), ImageInfo("b")));
}

TEST_F(SavedWorksTest, CarriesTheStepsOfAnOlderSaveOverOnce) {
  const auto old = SaveNew("fox");
  old->History = {{HistoryStep{{{1, 2}}}, HistoryStep{{{3, 4}}}}};
  works_.Save(old->ImageInfo, Progress(), old, false);

  // Continue moves the steps from the record's own field into the history file. Loading once more
  // must still give two steps; carrying them over again would make it four.
  works_.Save(old->ImageInfo, Progress(), Continue(old->Id), false);
  EXPECT_EQ(ReadText(HistoryPath(*old)), "1:2;\n3:4;\n");
  EXPECT_EQ(Continue(old->Id)->History2()->Steps.size(), 2u);
}

TEST_F(SavedWorksTest, MakesUpAHistoryFromTheColouredCells) {
  Image progress(2, 2, {10, 20, 30, 255});
  // Neither a white cell nor one with an alpha of 127 counts as coloured. That leaves 1:0 and 0:1,
  // found row by row, with a step for each cell.
  progress.At(0, 0) = {255, 255, 255, 255};
  progress.At(1, 1) = {10, 20, 30, 127};
  const auto work = Continue(SaveNew("fox")->Id, progress);
  work->History2()->Close();
  EXPECT_EQ(ReadText(HistoryPath(*work)), "1:0;\n0:1;\n");
}

TEST_F(SavedWorksTest, ADamagedHistoryKeepsItsSoundStepsAndGoesOnRecording) {
  const auto work = SaveNew("fox");
  // The second line holds no numbers and gives no step, and the lone 3 at the end is dropped while
  // 2:2 before it stays. The last line has no line end, so the new step must begin a line of its
  // own: joined on, it would read 34:4.
  WriteText(HistoryPath(*work), "1:1;\nx:y;\n2:2;3");
  const auto history = Continue(work->Id)->History2();
  history->AddStep({{{4, 4}}});
  history->Close();
  EXPECT_THAT(Continue(work->Id)->History2()->Steps,
              ElementsAre(HistoryStep{{{1, 1}}}, HistoryStep{{{2, 2}}}, HistoryStep{{{4, 4}}}));
}

TEST_F(SavedWorksTest, StepsThatCouldNotBeWrittenAreTriedAgain) {
  History history;
  history.Init(data_ / "late/work.his");
  history.AddStep({{{1, 1}}});
  // The folder does not exist yet, so this save cannot write. The step must remain pending for the
  // save after the folder is made.
  history.Save();
  fs::create_directory(data_ / "late");
  history.Save();
  EXPECT_EQ(ParseHistory(ReadText(data_ / "late/work.his")), history.Steps);
}

TEST(History, ReadsLeniently) {
  // A bar ends each step in the expected text. A blank line gives no step, but a line of bare
  // semicolons gives an empty one. A cell without exactly two numbers is dropped alone, whereas
  // 32768, one above the 16-bit range, drops its whole line, 1:1 included.
  const std::pair<const char*, const char*> cases[] = {
      {"3:7;4:7;\n\n5:1;\n", "3:7;4:7;|5:1;|"},  {"3:7;;4:7\r\n1:1\r2:2", "3:7;4:7;|1:1;|2:2;|"},
      {"3:7:9;:5; +1 :: -2 ;", "1:-2;|"},        {";;", "|"},
      {"1:1;32768:0;\n-32768:0;", "-32768:0;|"},
  };
  for (const auto& [text, expected] : cases) {
    std::string steps;
    for (const HistoryStep& step : ParseHistory(text)) steps += step.ToString() + '|';
    EXPECT_EQ(steps, expected) << text;
  }
}

}  // namespace
}  // namespace lumora
