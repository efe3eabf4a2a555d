/*
 * Reveals the picture by easing its content from beyond the panels back into its frame, and at the
 * end presses the OK button itself. That press waits until no finger is down and no gift is on
 * offer.
 */
#include "coloring2d/screen/game_screen.h"

#include "engine/core/clock.h"
#include "engine/ui/input.h"

namespace lumora {
namespace {

constexpr float kRevealDelay = 0.1f;
constexpr float kRevealSeconds = 0.5f;
// A slow frame counts as 0.05 seconds at most, or 0.05 / 0.5 = 0.1 of the way, so the reveal takes
// about ten frames or more.
constexpr float kLongestStep = 0.05f;

float HeightOf(const std::vector<Ref<Node>>& panels) {
  float height = 0;
  for (const Ref<Node>& panel : panels) height += panel->Size().y;
  return height;
}

}  // namespace

void GameScreen::Open() {
  SendActiveScreenEvent();
  node().SetActive(true);
  StartRoutine(Reveal());
}

void GameScreen::FinishWhenFingersLift() { StartRoutine(WaitForFingers()); }

Routine GameScreen::Reveal() {
  const float top = HeightOf(m_topPanels), bottom = HeightOf(m_bottomPanels);
  const auto push_out = [&](float share) {
    m_content->SetOffsets({0, -bottom * share}, {0, top * share});
  };
  push_out(1);
  co_await Seconds(kRevealDelay);
  m_blockPlane->SetActive(false);
  for (float share = 1; share > 0;
       share -= std::min(Time::Delta(), kLongestStep) / kRevealSeconds) {
    push_out(share);
    co_await NextFrame();
  }
  // The loop ends once the share is used up, without placing the content at zero.
  push_out(0);
}

Routine GameScreen::WaitForFingers() {
  while (Input::TouchCount() > 0 || m_colorsPanel->IsOfferingGift()) co_await NextFrame();
  ok_button->SetActive(true);
  OkButtonClick();
}

}  // namespace lumora
