/*
 * Plays the map event through its controls: from the announcement to the map, into a picture and
 * back, through the reveal of its decorations and on to the final gift. The stored step,
 * GameData::CurrentStepEventMap1, decides what the map shows, so tests either preset it or let
 * finished pictures raise it. A map is ready for input only after AwaitMap, which the helpers that
 * enter it call themselves. Further tests cover the camera, the music, adverts and failures of
 * storage.
 */
#include <filesystem>
#include <fstream>

#include "app/game_manager.h"
#include "data/preferences/game_data.h"
#include "engine/render/screen.h"
#include "platform/build_settings.h"
#include "platform/service.h"
#include "rewards/map/camera_map_event.h"
#include "rewards/map/popup_map_event.h"
#include "support/game_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

using testing::HasSubstr;

// The stored step runs one further than this: 0 has picture 1 next, and kSteps + 1 is reached once
// the final gift is claimed.
constexpr int kSteps = 6;
// A fixed window point. The world position under it, taken before and after, tells whether the
// camera has moved.
const Vec2 kMiddle{270, 480};

class MapEventTest : public GameTest {
 protected:
  // Accepts values outside the valid range too, as one test stores -4 and 40.
  void StartOnMap(int stored_step) {
    Start(Player::Settled, [=] { GameData::CurrentStepEventMap1 = stored_step; });
    EnterMap();
  }

  void EnterMap() {
    Press("chip:Event");
    Press("LoadMapEvent");
    AwaitMap();
  }

  // Until the loading cover and any reveal are over.
  void AwaitMap() {
    // The scene's name is not enough, since the Back control is missing while a reveal plays.
    AwaitScene("MapEvent");
    AwaitControl("Back");
  }

  void OpenStep(int step) {
    game().Tap("element:" + std::to_string(step));
    AwaitScene("2D_GamePlay");
    AwaitPicture(game());
  }

  // Gives the window point for gestures that start or end on a control. A missing control throws,
  // which fails the test there instead of reading past the end of the list.
  Vec2 PointOf(const std::string& name) {
    const std::vector<Control> controls = game().Look().controls;
    const auto control = std::ranges::find(controls, name, &Control::name);
    if (control == controls.end()) throw std::runtime_error(name + " is not in view");
    return control->point;
  }

  // Asks for the instance each time, so no camera is held across a change of scene.
  static const Camera& View() { return *CameraMapEvent::Instance().cam; }
  static Vec2 WorldAt(Vec2 point) { return View().ScreenToWorld(Screen::FromWindow(point)); }

  // How many of the pictures have all of their decorations on the map.
  static int DecoratedSteps() {
    // A picture whose decorations are only partly active does not count, which is how the test can
    // tell a running reveal from a finished one.
    return int(std::ranges::count_if(PopupMapEvent::Instance().listElementInMap, [](auto element) {
      return std::ranges::all_of(element->List_ItemObject, [](auto it) { return it->IsActive(); });
    }));
  }
};

TEST_F(MapEventTest, IsPlayedFromTheAnnouncementToTheFinalGift) {
  // The announcement is due only while this flag is false.
  Launch(Player::Settled, [] { GameData::IsShowPopupEvent_1 = false; });
  AwaitPopup("showeventgamePopup");
  Press("LoadMapEvent");
  AwaitMap();
  EXPECT_EQ(game().audio().music, "BG_SUMMER");

  for (int step = 1; step <= kSteps; ++step) {
    SCOPED_TRACE(step);
    // The counter shows finished pictures, so it trails the loop by one: "0/6" while picture 1 is
    // next.
    EXPECT_TRUE(game().Look().Shows(std::to_string(step - 1) + "/6"));
    EXPECT_TRUE(game().Look().HasControl("element:" + std::to_string(step)));
    // Tap throws for a control it cannot reach, and the gift must stay out of reach until the
    // sixth picture is done.
    EXPECT_THROW(game().Tap("GiftUI"), std::runtime_error);
    OpenStep(step);
    // One picture is interrupted by a restart. The three finished before it must still be
    // decorated, and the fourth must continue with the same number of cells left.
    if (step == 4) {
      ColourCells(game(), 30);
      const std::optional<int> left = game().Look().left;
      Start();
      EnterMap();
      EXPECT_EQ(DecoratedSteps(), 3);
      OpenStep(step);
      EXPECT_EQ(game().Look().left, left);
    }
    FinishPicture(game());
    AwaitPopup("claimeventPopup");
    EXPECT_THAT(SentEvents("Game").back(), HasSubstr("100%"));
    Press("LoadMapEvent");

    // Two seconds in, the reveal is still running: after picture 4, three pictures are decorated
    // at this point and four once AwaitMap returns.
    game().Wait(2);
    EXPECT_EQ(DecoratedSteps(), step - 1);
    EXPECT_FALSE(game().Look().HasControl("Back")) << "the reveal can be interrupted";
    AwaitMap();
    EXPECT_EQ(DecoratedSteps(), step);
    // Gives the camera time to reach its next target, because the next round, or the gift after
    // the last one, is expected in view.
    game().Wait(CameraMapEvent::kMoveSeconds);
  }

  // Noted before the gift is claimed, so the sums below hold whatever the player had by then.
  const int gems = GameData::Gem, wands = GameData::MagicCount, fills = GameData::FillCount;
  EXPECT_TRUE(game().Look().HasControl("GiftUI")) << "the last reveal ends away from the gift";
  Press("GiftUI");
  Press("Claim");
  EXPECT_FALSE(game().Look().HasControl("Claim"));
  Press("ClosePopup");
  // With the gift claimed, both it and the counter are gone, and the step has moved past the last
  // picture.
  EXPECT_THROW(game().Tap("GiftUI"), std::runtime_error);
  EXPECT_FALSE(game().Look().Shows("6/6"));
  EXPECT_EQ(GameData::Gem, gems + 100);
  EXPECT_EQ(GameData::MagicCount, wands + 5);
  EXPECT_EQ(GameData::FillCount, fills + 5);
  EXPECT_EQ(GameData::CurrentStepEventMap1, kSteps + 1);

  Press("Back");
  AwaitControl("chip:Event");
  EXPECT_EQ(game().audio().music, "BG_MUSIC");
}

TEST_F(MapEventTest, APictureLeftHalfDoneShowsInTheLibraryAndOpensAsNewOnceItsSaveIsLost) {
  StartOnMap(0);
  OpenStep(1);
  const int all = game().Look().left.value();
  ColourCells(game(), 40);
  // The button on the screen returns to the map, unlike the back key further down.
  Press("BackButtonClick");
  AwaitMap();
  EXPECT_THAT(SentEvents("Game").back(), HasSubstr("EventSummer"));

  // The back key leads to the menu, as from any other picture.
  OpenStep(1);
  game().Back();
  AwaitControl("chip:Event");
  Press("chip:Event");
  // The percentage is cut, not rounded: were there 300 cells, 40 * 100 / 300 would show "13%".
  EXPECT_TRUE(game().Look().Shows(std::to_string(40 * 100 / all) + "%"));

  // value() throws if the picture has no save, so the test cannot go on without one to damage.
  const auto save = GameManager::Instance().SavedWorksList().LastSaveOfImageId("event_summer_1");
  std::ofstream(SavedWorksList::GetPathToSave(save.value())) << "damaged";
  EnterMap();
  OpenStep(1);
  // An unreadable save must neither block the picture nor leave part of it coloured.
  EXPECT_EQ(game().Look().left, all);
}

TEST_F(MapEventTest, TheMusicFollowsThePlace) {
  // Two presses switch the sound off and on again, which leaves the setting as it was and shows
  // which track the game picks when it starts the music afresh.
  const auto restarted_music = [&] {
    Press("SoundButtonClick");
    Press("SoundButtonClick");
    return game().audio().music;
  };
  StartOnMap(0);
  Press("OpenPopupSetting");
  EXPECT_EQ(restarted_music(), "BG_SUMMER");
  Press("HideSetting");
  OpenStep(1);
  EXPECT_EQ(game().audio().music, "BG_SUMMER");

  // Leaving the picture by the back key ends in the menu, so its own track must play, and must
  // also be the one that a restart of the sound chooses.
  game().Back();
  Press("QuestionButtonClick");
  EXPECT_EQ(game().audio().music, "BG_MUSIC");
  EXPECT_EQ(restarted_music(), "BG_MUSIC");
}

TEST_F(MapEventTest, TheMapIsInOrderWhenAnAdEndsItsCoverEarly) {
  Start(Player::Settled, [] {
    // Taking the format out of no_fill lets an interstitial be shown, which the other tests do
    // without.
    Service<BuildSettings>().no_fill.erase(AdFormat::Interstitial);
    GameData::CurrentStepEventMap1 = 2;
  });
  game().Wait(30);
  Press("chip:Event");
  Press("LoadMapEvent");
  Press("CloseAd");
  // The premise of the test: the cover is already down when the advert closes. The decorations and
  // the camera must then be in place at once, so the middle may not shift while element:3 is
  // awaited.
  ASSERT_FALSE(PopupMapEvent::Instance().PopupLoadingImage->IsActive());
  EXPECT_EQ(DecoratedSteps(), 2);
  const Vec2 middle = WorldAt(kMiddle);
  AwaitControl("element:3");
  EXPECT_EQ(WorldAt(kMiddle), middle);
}

TEST_F(MapEventTest, TheAnnouncementComesOnce) {
  Launch(Player::New);
  AwaitPopup("showeventgamePopup");
  Press("FastClose");
  EXPECT_TRUE(game().Look().HasControl("chip:Event"));

  // The second start must find that the announcement was already shown, though it is again made as
  // a new player.
  Start(Player::New);
  game().Wait(1.5f);
  EXPECT_FALSE(game().Look().HasPopup("showeventgamePopup"));
}

TEST_F(MapEventTest, OnlyATapOnThePictureOpensIt) {
  StartOnMap(0);
  // At step 0 only the first picture can be tapped.
  EXPECT_THROW(game().Tap("element:2"), std::runtime_error);

  // A pan that begins on it, and so also ends on it.
  game().Drag(PointOf("element:1"), PointOf("element:1") + Vec2(40, 0));
  // A second finger.
  game().Down(1, {60, 700});
  game().Tap(PointOf("element:1"));
  game().Up(1);
  // A panel in between.
  const Vec2 covered = PointOf("element:1");
  Press("OpenPopupSetting");
  // Tapped by point and not by name, so that the touch goes to whatever lies on top there.
  game().Tap(covered);
  Press("HideSetting");
  EXPECT_EQ(game().Look().scene, "MapEvent");

  // Pans the picture out of view. A tap by its name is still expected to reach it and, unlike the
  // gestures above, to open it.
  game().Drag({500, 200}, {40, 800});
  EXPECT_FALSE(game().Look().HasControl("element:1"));
  game().Tap("element:1");
  AwaitScene("2D_GamePlay");
}

TEST_F(MapEventTest, TheViewFollowsTheFingersAndStaysOnTheMap) {
  StartOnMap(3);
  EXPECT_FLOAT_EQ(View().orthographic_size, 3);
  // The world position under the finger must stay under it, so it is compared at the start and the
  // end of the drag.
  const Vec2 touched = WorldAt({100, 600});
  game().Drag({100, 600}, {180, 700});
  EXPECT_LT(glm::distance(WorldAt({180, 700}), touched), 1e-3f);

  const Vec2 middle = WorldAt(kMiddle);
  game().Down(1, {200, 700});
  game().Down(2, {300, 700});
  EXPECT_LT(glm::distance(WorldAt(kMiddle), middle), 1e-3f) << "the second finger moved the map";
  // The fingers go from 100 to 200 apart, yet the size ends at 2.5 and not at the 1.5 that halving
  // 3 would give.
  game().Move(2, {400, 700});
  EXPECT_FLOAT_EQ(View().orthographic_size, 2.5f);
  game().Up(1);
  game().Up(2);

  // Grown by a hair, so that rounding at the very edge does not count as leaving the map.
  const Rect map = CameraMapEvent::Instance().BG_Renderer->node().WorldRect().Grown(1e-3f);
  // One window is wide and one narrow for its height, so the limits are tested for different
  // shapes of view.
  for (const IVec2 window : {IVec2(768, 1024), IVec2(450, 1050)}) {
    Screen::SetWindowSize(window);
    game().Wheel({200, 500}, -100);
    // Drags far beyond the map in both directions. The view is an upright rectangle, so two
    // opposite corners inside the map put all of it inside.
    for (const float far : {-9000.f, 9000.f}) {
      game().Drag({200, 500}, Vec2(far), 1);
      EXPECT_TRUE(map.Contains(WorldAt({0, 0})) && map.Contains(WorldAt(window)));
    }
  }
}

TEST_F(MapEventTest, AStoredStepOutOfRangeIsReadAsTheNearestEnd) {
  // Read as 0: nothing is finished and the first picture is next.
  StartOnMap(-4);
  EXPECT_TRUE(game().Look().Shows("0/6"));
  EXPECT_TRUE(game().Look().HasControl("element:1"));
  EXPECT_THROW(game().Tap("GiftUI"), std::runtime_error);

  // Read as kSteps + 1: everything is decorated and the gift is already claimed, so neither it nor
  // the counter shows.
  StartOnMap(40);
  EXPECT_EQ(DecoratedSteps(), kSteps);
  EXPECT_FALSE(game().Look().Shows("6/6"));
  EXPECT_THROW(game().Tap("GiftUI"), std::runtime_error);
}

TEST_F(MapEventTest, APictureThatCannotBeStoredIsNotOpened) {
  StartOnMap(0);
  // A directory under the name of the picture's file makes writing that file fail.
  const std::string obstacle = data_.path() + "/EventImages/event_summer_1.png";
  std::filesystem::create_directory(obstacle);
  Press("element:1");
  EXPECT_EQ(game().Look().scene, "MapEvent");
  EXPECT_TRUE(game().Look().Shows("The picture could not be opened"));

  // With the obstacle gone the same tap must work, so the failure may not be remembered.
  std::filesystem::remove(obstacle);
  game().Tap("element:1");
  AwaitScene("2D_GamePlay");
}

}  // namespace
}  // namespace lumora
