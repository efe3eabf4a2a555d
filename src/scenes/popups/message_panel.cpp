#include "scenes/popups/message_panel.h"

namespace lumora {

Popup& BuildMessagePanel(Ui screen) {
  const Ui root = screen.Box("MessagePanel");
  auto& popup = root.Add<Popup>();
  // Narrow enough to leave the buttons in the top corners free.
  const Ui panel = root.Pill(theme::kText).Shadowed().Size(720, 116).At(Anchor::Top);
  popup.m_messagePanel = panel.Hidden();
  popup.m_message = panel.Label("", theme::kLabel, kWhite).Across(44).Get<Text>();
  popup.m_blockPlane = panel.Box().OnClick(HANDLER(popup, Close)).Named("CloseMessage").Hidden();
  popup.m_messageOpenedPos = {0, -theme::kTopBarHeight / 2};
  popup.m_messageClosedPos = {0, 90};
  return popup;
}

}  // namespace lumora
