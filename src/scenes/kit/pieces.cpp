/*
 * Builds the larger pieces that screens share, from the canvas and page down to badges and
 * spinners. ScreenRoot comes first in a scene, then Page or Modal lays out a screen within the
 * node it returns. Both leave the banner strip free and return the inner node to build into, not
 * the outer one that covers the screen.
 */
#include "scenes/kit/pieces.h"

#include "app/fitting/screen_fitting.h"
#include "engine/scene/animator.h"
#include "engine/ui/canvas.h"
#include "scenes/popups/message_panel.h"
#include "screens/framework/popup_manager.h"

namespace lumora {

Ui ScreenRoot(Node& scene) {
  const Ui canvas = scene.AddChild("Canvas");
  const Ui screens = canvas.Box("Screens");
  auto& popups = scene.AddChild("PopupManager").Add<PopupManager>();
  popups.m_canvas = canvas.Add<Canvas>();
  popups.m_uiParent = screens;
  // After the screens, so that it lies in front of every popup made in them.
  BuildMessagePanel(canvas);
  return screens;
}

Ui Page(Ui root) {
  return root.Panel(theme::kPage).Named("Page").Covering().Box().Down(0, theme::kBannerHeight);
}

Ui Modal(Ui root, float height) {
  const Ui dim = root.Panel(theme::kDim).Named("Dim").Covering();
  // Raised by half the banner's height, 75, which centres the card in the space above the banner.
  // The height is fixed here, and the width is left to the ScreenSizer.
  const Ui card = dim.Card().Size(0, height).At(Anchor::Center, 0, theme::kBannerHeight / 2);
  auto& sizer = card.Add<ScreenSizer>();
  sizer.m_extends = 80;
  sizer.m_onlyWidth = true;
  return card;
}

Ui GemBar(Ui parent, std::optional<Handler> open_shop) {
  const Ui bar = parent.Pill(theme::kCard).Shadowed().Size(open_shop ? 262 : 220, 92);
  bar.Emoji("💎", 58).At(Anchor::Left, 50);
  // With the plus, the right margin is 80 because the disc reaches from 16 to 76 inside that edge.
  // Without it, 24 is enough.
  bar.Label("0").Across(86, open_shop ? 80 : 24);
  if (!open_shop) return bar;
  bar.Disc(60, theme::kDone).At(Anchor::Right, 46).Icon("add", 46, kWhite);
  // OnClick renames the bar after the handler, so find it through the returned handle. The handler
  // is moved out only here, after the early return for an empty one.
  return bar.OnClick(std::move(*open_shop));
}

Ui Badge(Ui parent, std::string text, Color color) {
  const Ui badge = parent.Pill(color).Size(132, 56);
  badge.Label(std::move(text), 30, InkOn(color)).Across(12);
  return badge;
}

Ui VideoMark(Ui parent, float size) {
  const Ui mark = parent.Disc(size, theme::kReward);
  mark.Icon("play_arrow", size * 0.7f);
  return mark;
}

void TellWhen(Ui control, Event<>& event, std::string words) {
  Node& node = control.node();
  // The panel is looked for only then: a popup's template is built before it is placed.
  event.Add(&node, [&node, words = std::move(words)] { Popup::Tell(node, words); });
}

Ui Spinner(Ui parent, float size) {
  const Ui track = parent.Ring(size, size / 9, theme::kLine);
  const Ui arc = track.Ring(size, size / 9, theme::kAction);
  arc.Get<Shape>().fill_amount = 0.3f;
  // One full turn per loop: at t = 0.5 the arc stands at -180 degrees. The lambda refers to the
  // arc's node, which also carries the Animator that calls it.
  const auto turn = [&node = arc.node()](float t) { node.rotation = Euler(0, 0, -360 * t); };
  arc.Add<Animator>().AddState("Turn", {.seconds = 1, .loops = true, .pose = turn}).Play("Turn");
  return track;
}

Ui EmptyState(Ui parent, const std::string& emoji, std::string heading, std::string advice) {
  // The parts stack to fill the 540 exactly: disc 0 to 280, heading 320 to 400, advice 410 to 540.
  const Ui state = parent.Box("EmptyState").Size(860, 540);
  state.Disc(280, theme::kSoftAction).Top(280).Emoji(emoji, 160);
  state.Label(std::move(heading), 56).Top(80, 320);
  state.Paragraph(std::move(advice)).Top(130, 410);
  return state;
}

}  // namespace lumora
