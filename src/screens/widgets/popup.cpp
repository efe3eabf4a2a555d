#include "screens/widgets/popup.h"

#include "engine/core/clock.h"

namespace lumora {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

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
  m_messagePanel->SetActive(true);
  StartRoutine(ShowSequence());
}

Routine Popup::ShowSequence() {
  co_await NextFrame();
  if (m_blockPlane) m_blockPlane->SetActive(true);
  m_messagePanel->SetAnchoredPosition(m_messageClosedPos);
  co_await Slide(m_messageClosedPos, m_messageOpenedPos);
  if (m_showTime <= 0) co_return;
  co_await Seconds(m_showTime);
  co_await CloseSequence();
}

Routine Popup::CloseSequence() {
  if (m_blockPlane) m_blockPlane->SetActive(false);
  co_await Slide(m_messageOpenedPos, m_messageClosedPos);
  m_messagePanel->SetActive(false);
}

Routine Popup::Slide(Vec2 from, Vec2 to) {
  const Vec2 speed = (to - from) / kSlideSeconds;
  for (float remaining = kSlideSeconds; Time::Delta() < remaining;) {
    remaining -= Time::Delta();
    m_messagePanel->position += Vec3(speed * Time::Delta(), 0);
    co_await NextFrame();
  }
  m_messagePanel->SetAnchoredPosition(to);
}

}  // namespace lumora
