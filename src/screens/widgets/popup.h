#pragma once

#include "engine/ui/text.h"

namespace lumora {

// A message panel: slides in, shows a line of text for a while and slides out again.
class Popup : public Component {
 public:
  // How long a message stays that only passes on news.
  static constexpr float kMomentSeconds = 3;

  // Says `text` for a moment in the message panel nearest above `node`: a popup's own, or else its
  // canvas's. Logs it where there is none.
  static void Tell(const Node& node, const std::string& text);

  // Puts the panel away.
  void Init();
  // A message told while another is shown takes the panel over where it stands, for its whole
  // time. One told while a loading cover hides the scene comes once the cover has gone.
  void Show(const std::string& text, float time);
  // A tap on the message sends it away before its time.
  void Close();

  Ref<Node> m_messagePanel;
  Ref<Text> m_message;
  // Active while the message is shown.
  Ref<Node> m_blockPlane;
  Vec2 m_messageOpenedPos{0};
  Vec2 m_messageClosedPos{0};

 private:
  // A message that was cut off by the closing of its screen would otherwise stay for good.
  void OnEnable() override { Init(); }

  Routine ShowSequence(bool shown);
  Routine CloseSequence();
  // At the pace of a whole slide, from wherever the panel is.
  Routine Slide(Vec2 to);

  float m_showTime = 4;
  // The one sequence that moves the panel.
  RoutineHandle sequence_;
};

}  // namespace lumora
