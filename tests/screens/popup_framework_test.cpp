/*
 * Drives bare popups through opening and closing, a few frames at a time, and compares where they
 * stand and which events they raise. The fixture ties each popup to the canvas of the shared
 * PopupManager and gathers its events by name in one list. The last tests check where a message
 * ends up and that the popups' templates are all there.
 */
#include <gmock/gmock.h>

#include "scenes/kit/pieces.h"
#include "scenes/scenes.h"
#include "screens/framework/popup_manager.h"
#include "support/engine_test.h"

namespace lumora {
namespace {

using Style = BasePopup::PopupOpenStyle;
using testing::ElementsAre;

class PlainPopup : public BasePopup {
  std::string PopupName() const override { return "plain"; }
};

class PopupTest : public EngineTest {
 protected:
  BasePopup& AddPopup(Style style) {
    BasePopup& popup = screens.Box().Hidden().Add<PlainPopup>();
    popup.m_openStyle = style;
    popup.InitCanvas(*PopupManager::Instance().m_canvas, true);
    for (const auto& [event, name] : {std::pair(&popup.OnStartOpen, "opening"),
                                      {&popup.OnOpen, "open"},
                                      {&popup.OnStartClose, "closing"},
                                      {&popup.OnClose, "closed"}}) {
      // The name is copied into the callback, since the loop's binding is gone by the time an
      // event is raised.
      event->Add(&popup, [this, name = name] { heard.push_back(name); });
    }
    return popup;
  }
  // Empties the list as it returns it, so a check sees just what was raised since the last one.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  Ui screens = ScreenRoot(Scene());
  std::vector<std::string> heard;
};

TEST_F(PopupTest, EveryStyleSlidesInAndOutWithinATenthOfASecond) {
  // Offsets from the resting place at 0, with y growing upwards: FromBottom starts at -1970,
  // FromTop at 1870.
  const std::pair<Style, Vec2> closed_positions[] = {{Style::FromRight, {1130, 0}},
                                                     {Style::FromLeft, {-1130, 0}},
                                                     {Style::FromBottom, {0, -1970}},
                                                     {Style::FromTop, {0, 1870}}};
  for (const auto& [style, closed] : closed_positions) {
    BasePopup& popup = AddPopup(style);
    popup.Open();
    // Three frames bring the popup halfway, so a slide lasts about six. The five frames that
    // follow, and the seven for closing, run past its end.
    Frames(3);
    EXPECT_LT(glm::distance(popup.node().AnchoredPosition(), closed / 2.f), 1);
    EXPECT_THAT(Heard(), ElementsAre("opening"));
    Frames(5);
    EXPECT_EQ(popup.node().AnchoredPosition(), Vec2(0));
    EXPECT_THAT(Heard(), ElementsAre("open"));

    EXPECT_TRUE(popup.Close());
    Frames(7);
    EXPECT_EQ(popup.node().AnchoredPosition(), closed);
    EXPECT_FALSE(popup.node().IsActive());
    EXPECT_THAT(Heard(), ElementsAre("closing", "closed"));
  }
}

TEST_F(PopupTest, WithoutAStyleItOpensAndClosesInsideTheCall) {
  BasePopup& popup = AddPopup(Style::None);
  popup.Open();
  popup.Close();
  popup.FastOpen();
  popup.FastClose();
  // No frame has run, so all of this was raised inside the calls. Opening and closing twice gives
  // just one round of events.
  EXPECT_THAT(Heard(), ElementsAre("opening", "open", "closing", "closed"));
}

TEST_F(PopupTest, AnInterruptedSlideRaisesNothingAndTheNextOneEnds) {
  BasePopup& popup = AddPopup(Style::FromLeft);
  popup.DefferedOpen(0.1f);
  // Comes before the delay of 0.1 is over, so the opening is dropped unheard.
  popup.Close();
  Wait(1);
  EXPECT_THAT(Heard(), ElementsAre("closing", "closed"));

  popup.Open();
  Wait(1);
  popup.Close();
  Frames(2);
  // Cuts the closing short after two frames, which is why no "closed" stands in the list below.
  popup.Open();
  Wait(1);
  popup.Open();
  Frames(2);
  EXPECT_EQ(popup.node().AnchoredPosition(), Vec2(0));
  EXPECT_THAT(Heard(),
              ElementsAre("opening", "open", "closing", "opening", "open", "opening", "open"));
}

TEST_F(PopupTest, AControlTellsInThePanelOfItsCanvasOrElseInTheLog) {
  Event<> failed;
  TellWhen(screens.Box("Shown"), failed, "Shown in the panel");
  TellWhen(Ui(Scene().AddChild("Astray")), failed, "Only in the log");
  failed();
  Frames(2);
  EXPECT_EQ(PopupManager::Instance().m_canvas->node().GetInChildren<Text>()->text,
            "Shown in the panel");
  EXPECT_TRUE(Logged("No message panel where Astray lies, to say: Only in the log"));
  EXPECT_FALSE(Logged("Shown in the panel"));
}

// A popup's opening names its template, which the scenes must give once, or it fails only when it
// opens.
TEST(PopupTemplatesTest, EachTemplateThatAPopupOpensFromIsGivenOnce) {
  const std::vector<Template> given = PopupTemplates();
  for (const std::string_view name : PopupManager::Templates()) {
    EXPECT_EQ(std::ranges::count(given, name, &Template::name), 1) << name;
  }
}

}  // namespace
}  // namespace lumora
