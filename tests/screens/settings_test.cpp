/*
 * Plays the game through its own controls to check the settings panel, the links and messages in
 * it, and the tutorial it opens. PlayAfter changes settings, starts the game anew and colours a
 * picture, so a choice counts only if it was stored and read back. The other tests stay within one
 * run and look at the screen, the device and the audio after each tap. They rely on the main
 * screen being open, since the settings are reached from there.
 */
#include "data/preferences/game_data.h"
#include "drive/open_cells.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "screens/framework/popup_manager.h"
#include "screens/settings/settings_popup.h"
#include "support/game_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

using testing::ElementsAre;

class SettingsTest : public GameTest {
 protected:
  // What a player notices while colouring all cells of the first colour.
  struct Play {
    bool sounds, vibrates, advances;
    // A cell of the selected colour, before it is coloured.
    Color32 highlight;
  };

  // Presses these in the settings, starts the game again and plays.
  Play PlayAfter(const std::vector<std::string>& controls) {
    // Needs the main screen, where this control lies. What is pressed adds to the choices of
    // earlier calls, as nothing here resets them.
    Press("QuestionButtonClick");
    for (const std::string& control : controls) Press(control);
    Start();
    OpenPicture(game(), "red_heart");

    const int first = game().Look().selected;
    std::vector<OpenCell> cells = ReachableCells();
    // Keeps the cells of the selected number, so that tapping them all finishes that colour and
    // the game may move on to the next.
    std::erase_if(cells, [&](const OpenCell& cell) { return cell.number != first; });
    // Taken before the taps, as a coloured cell no longer shows the highlight.
    const Image screen = game().Screenshot();
    // Beside its number.
    const IVec2 spot = cells.front().point - Vec2(10, 0);
    for (const OpenCell& cell : cells) game().Tap(cell.point);
    game().Wait(1);

    // The points of cells count y from the bottom and the rows of the image from the top: in an
    // image 512 high, a spot at y 200 is read from row 312.
    const Play play{.sounds = !game().audio().music.empty() || !game().audio().effects.empty(),
                    .vibrates = game().device().light_impacts > 0,
                    .advances = game().Look().selected != first,
                    .highlight = screen.At(spot.x, screen.height - spot.y)};
    game().Back();
    // Leaves the game on the main screen, ready for the next call.
    AwaitControl("QuestionButtonClick");
    return play;
  }
};

TEST_F(SettingsTest, EachChoiceSurvivesARestartAndTakesEffectInPlay) {
  Start();
  const Play usual = PlayAfter({});
  EXPECT_TRUE(usual.sounds && usual.vibrates && usual.advances);
  // The usual highlight is bluish; after pink is chosen, red leads instead.
  EXPECT_GT(usual.highlight.b, usual.highlight.r + 20);

  // ExtendSelectColor comes before SelectedColorPink because it opens the choice of colours.
  // Vibration is not touched and so stays on.
  const Play quiet =
      PlayAfter({"SoundButtonClick", "ColorAutoClick", "ExtendSelectColor", "SelectedColorPink"});
  EXPECT_FALSE(quiet.sounds);
  EXPECT_TRUE(quiet.vibrates);
  EXPECT_FALSE(quiet.advances);
  EXPECT_GT(quiet.highlight.r, quiet.highlight.b + 10);

  // The second press on the sound turns it on again, while vibration and highlight go off. Without
  // a highlight, red and blue lie within 8 of each other, close to grey.
  const Play plain = PlayAfter({"SoundButtonClick", "VibrationButtonClick", "HighlightCellsClick"});
  EXPECT_TRUE(plain.sounds);
  EXPECT_FALSE(plain.vibrates);
  EXPECT_NEAR(plain.highlight.r, plain.highlight.b, 8);

  Press("QuestionButtonClick");
  const SettingsPopup& panel = *World::Get().Find<SettingsPopup>();
  // A switch that is on has its pointer right of the middle, one that is off left of it. The sound
  // was pressed twice, the other three once.
  EXPECT_GT(panel.m_soundsSwitcher->m_pointer->position.x, 0);
  for (const auto& off :
       {panel.m_vibrationSwitcher, panel.m_ColorSwitcher, panel.m_highlightSwitcher}) {
    EXPECT_LT(off->m_pointer->position.x, 0);
  }
  // Pink stays the chosen colour even while highlighting is off.
  EXPECT_EQ(panel.imgHightLightSelected->color, panel.imgSelectPinkHightLight->color);
}

TEST_F(SettingsTest, TheMusicFollowsItsSwitchAtOnceAndTheLinksOpen) {
  options_.size = {384, 512};
  Start();
  Press("QuestionButtonClick");
  Press("SoundButtonClick");
  EXPECT_EQ(game().audio().music, "");
  Press("SoundButtonClick");
  EXPECT_EQ(game().audio().music, "BG_MUSIC");

  for (const char* link : {"TermsButtonClick", "PrivacyButtonClick", "MoreAppsButtonClick"}) {
    game().Tap(link);
  }
  EXPECT_THAT(game().device().opened_urls,
              ElementsAre("https://lumora.example/terms", "https://lumora.example/privacy",
                          "https://store.example/store/apps/dev?id=lumora"));
  Press("CloseButtonClick");
  EXPECT_FALSE(game().Look().HasPopup("mainMenu_Setting"));
}

TEST_F(SettingsTest, ALinkThatTheMachineCannotOpenSaysSoForAMomentAndKeepsItsName) {
  Start();
  game().device().opens_urls = false;
  Press("QuestionButtonClick");
  const auto keep_their_names = [&] {
    EXPECT_THAT(game().Look().texts,
                testing::IsSupersetOf({"Terms of use", "Privacy policy", "More games"}));
  };
  for (const char* link : {"TermsButtonClick", "PrivacyButtonClick", "MoreAppsButtonClick"}) {
    EXPECT_TRUE(MendsAsAWholeRedraw([&] { game().Tap(link); })) << link;
    // One message at a time: a count of 2 would mean that it was also written somewhere else, such
    // as over the name of the link.
    EXPECT_EQ(std::ranges::count(game().Look().texts, "No web browser"), 1) << link;
    keep_their_names();
    // Outlasts the message, so the next link starts with none on the screen.
    game().Wait(4);
    EXPECT_FALSE(game().Look().Shows("No web browser")) << link;
  }
  // The device notes an address even when it refuses to open it.
  EXPECT_EQ(game().device().opened_urls.size(), 3u);
  Press("CloseButtonClick");
  Press("QuestionButtonClick");
  keep_their_names();
}

TEST_F(SettingsTest, AMessageToldAgainLastsItsWholeTimeFromThenAndSlidesOnce) {
  Start();
  game().device().opens_urls = false;
  Press("QuestionButtonClick");
  const Node& canvas = PopupManager::Instance().m_canvas->node();
  const Node& panel = *canvas.GetInChildren<Popup>()->m_messagePanel;
  game().Tap("TermsButtonClick");
  game().Wait(2);
  const Vec2 shown = panel.AnchoredPosition();
  game().Tap("PrivacyButtonClick");
  for (int frame = 0; frame < 30; ++frame) {
    game().Frame();
    ASSERT_EQ(panel.AnchoredPosition(), shown) << "frame " << frame;
  }
  // By now more than 4.3 seconds have passed since the first tap, and the test above finds a
  // message gone after 4. It still shows because the second tap, at 2 seconds, began its time
  // anew.
  game().Wait(2.3f);
  EXPECT_TRUE(game().Look().Shows("No web browser"));
  game().Wait(1);
  EXPECT_FALSE(game().Look().Shows("No web browser"));
}

TEST_F(SettingsTest, TheTutorialComesWithTheFirstPictureAndBothCanBeAskedFor) {
  const auto read_through = [&] {
    for (const char* button : {"Continue_1", "Continue_2", "StartButtonClick"}) Press(button);
    EXPECT_FALSE(game().Look().HasPopup("tutorialPopup"));
  };
  // With no picture counted as played, the next one is the first and brings the tutorial.
  Start(Player::Settled, [] { GameData::CountPlayPicture = 0; });
  Press("picture:strawberry");
  AwaitPopup("tutorialPopup");
  read_through();
  // A cell can be coloured again once the tutorial is gone.
  EXPECT_EQ(ColourCells(game(), 1), 1);

  game().Back();
  Press("QuestionButtonClick");
  Press("Tutorial3DButtonClick");
  EXPECT_TRUE(game().Look().Shows("Turn the model"));
  read_through();

  Press("TutorialButtonClick");
  // Back closes just the topmost popup, so the settings beneath the tutorial stay open.
  game().Back();
  game().Wait(0.3f);
  EXPECT_FALSE(game().Look().HasPopup("tutorialPopup"));
  EXPECT_TRUE(game().Look().HasPopup("mainMenu_Setting"));
}

TEST_F(SettingsTest, WhatATapOpensLeavesNothingBeneathItWithinReachFromTheNextFrame) {
  struct Case {
    std::vector<std::string> way_there;
    std::string tap;
    // What lay within reach before the tap, beneath what it opens.
    std::string beneath;
  };
  const Case cases[] = {
      {{"QuestionButtonClick"}, "Tutorial3DButtonClick", "TutorialButtonClick"},
      {{"QuestionButtonClick"}, "TutorialButtonClick", "Tutorial3DButtonClick"},
      {{}, "QuestionButtonClick", "ShopButtonClick"},
      {{}, "ShopButtonClick", "QuestionButtonClick"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tap);
    Start();
    for (const std::string& control : c.way_there) Press(control);
    // Without this, a control that was never there would pass the check after the tap.
    ASSERT_TRUE(game().Look().HasControl(c.beneath));
    game().Tap(c.tap);
    // A single frame, without waiting for any slide: the controls beneath must be out of reach
    // while the popup is still coming in.
    game().Frame();
    EXPECT_FALSE(game().Look().HasControl(c.beneath));
    EXPECT_FALSE(game().Look().HasControl(c.tap));
  }
}

TEST_F(SettingsTest, EveryNumberOnTheModelOfTheTutorialCanBeRead) {
  Start();
  Press("QuestionButtonClick");
  Press("Tutorial3DButtonClick");
  game().Wait(0.5f);
  int numbers = 0;
  World::Get().Root().ForEachActive([&](const Node& node) {
    const Text* label = node.Get<Text>();
    if (!label || (label->text != "1" && label->text != "2")) return;
    ++numbers;
    // How much of its height faces the player, and upright.
    const Vec3 up = node.LocalToWorld()[1];
    EXPECT_GT(up.y / glm::length(up), 0.85f) << node.WorldPosition().y;
  });
  // Guards against a pass in which hardly a label was found and measured.
  EXPECT_GT(numbers, 20);
}

}  // namespace
}  // namespace lumora
