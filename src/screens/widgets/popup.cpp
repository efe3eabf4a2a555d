/*
 * Moves a message panel with one routine at a time: it waits for a loading cover to go, slides in,
 * holds, slides out and hides. Show and Close stop the running sequence before they start theirs,
 * so two never pull at the panel together. Tell finds the panel for a node by climbing the scene
 * tree.
 */
#include "screens/widgets/popup.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "screens/prompts/popup_loading_image.h"

namespace lumora {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void Popup::Tell(const Node& node, const std::string& text) {
  for (const Node* above = &node; above; above = above->parent()) {
    // The children of the node itself come first, then those of each ancestor, so the nearest
    // panel wins.
    for (const auto& child : above->children()) {
      if (Popup* const panel = child->Get<Popup>()) return panel->Show(text, kMomentSeconds);
    }
  }
  Log::Error("No message panel where {} lies, to say: {}", node.name, text);
}

void Popup::Init() {
  // It may be enabled while it is still being built.
  if (!m_messagePanel) return;
  m_messagePanel->SetAnchoredPosition(m_messageClosedPos);
  m_messagePanel->SetActive(false);
  if (m_blockPlane) m_blockPlane->SetActive(false);
}

void Popup::Show(const std::string& text, float time) {
  if (!m_message || !m_messagePanel) return;
  m_showTime = time;
  m_message->text = text;
  // Read before the panel is activated, since it tells the sequence whether to start from the
  // closed position or from where the panel stands.
  const bool shown = m_messagePanel->IsActive();
  m_messagePanel->SetActive(true);
  sequence_.Stop();
  sequence_ = StartRoutine(ShowSequence(shown));
}

void Popup::Close() {
  sequence_.Stop();
  sequence_ = StartRoutine(CloseSequence());
}

Routine Popup::ShowSequence(bool shown) {
  if (!shown) {
    co_await NextFrame();
    m_messagePanel->SetAnchoredPosition(m_messageClosedPos);
  }
  // Told as a scene arrives behind its loading cover, it waits until the player can see it.
  while (World::Get().Find<PopupLoadingImage>()) co_await NextFrame();
  if (m_blockPlane) m_blockPlane->SetActive(true);
  co_await Slide(m_messageOpenedPos);
  co_await Seconds(m_showTime);
  co_await CloseSequence();
}

Routine Popup::CloseSequence() {
  if (m_blockPlane) m_blockPlane->SetActive(false);
  co_await Slide(m_messageClosedPos);
  m_messagePanel->SetActive(false);
}

Routine Popup::Slide(Vec2 to) {
  const Vec2 from = to == m_messageOpenedPos ? m_messageClosedPos : m_messageOpenedPos;
  const Vec2 speed = (to - from) / kSlideSeconds;
  const float whole = glm::distance(from, to);
  // The time left is in proportion to the distance left: a panel halfway there needs 0.15 s of the
  // 0.3 s. Equal end positions give 0 instead of a division by zero.
  float remaining =
      whole > 0 ? kSlideSeconds * (glm::distance(m_messagePanel->AnchoredPosition(), to) / whole)
                : 0;
  while (Time::Delta() < remaining) {
    remaining -= Time::Delta();
    m_messagePanel->position += Vec3(speed * Time::Delta(), 0);
    co_await NextFrame();
  }
  // The loop stops before a step that would reach or pass the target, so the rest is set exactly.
  m_messagePanel->SetAnchoredPosition(to);
}

}  // namespace lumora
