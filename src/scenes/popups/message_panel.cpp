#include "scenes/popups/message_panel.h"

namespace lumora {
namespace {

constexpr float kHeight = 116;
constexpr float kPadding = 44;

// As wide as its message, so that it covers little of what lies below it.
class FitsMessage : public Component {
 public:
  explicit FitsMessage(Text& message) : message_(&message) {}

 private:
  void Layout() override {
    node().SetSize({message_->PreferredWidth() + 2 * kPadding, node().Size().y});
  }

  Ref<Text> message_;
};

}  // namespace

Popup& BuildMessagePanel(Ui screen) {
  const Ui root = screen.Box("MessagePanel");
  auto& popup = root.Add<Popup>();
  const Ui panel = root.Pill(theme::kText).Shadowed().Size(0, kHeight).At(Anchor::Top);
  popup.m_messagePanel = panel.Hidden();
  popup.m_message = panel.Label("", theme::kLabel, kWhite).Across(kPadding).Get<Text>();
  panel.Add<FitsMessage>(*popup.m_message);
  popup.m_blockPlane = panel.Box().OnClick(HANDLER(popup, Close)).Named("CloseMessage").Hidden();
  // Just below the top bar, so that the title and the buttons beside it stay in sight.
  popup.m_messageOpenedPos = {0, -(theme::kTopBarHeight + 16 + kHeight / 2)};
  popup.m_messageClosedPos = {0, 90};
  return popup;
}

}  // namespace lumora
