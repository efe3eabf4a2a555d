/*
 * Averages the frame rate over short windows and shows it in a label, which gives way while an
 * external callback is set.
 */
#include "app/services/debug_controller.h"

#include <fmt/core.h>

#include "app/system_extends.h"
#include "engine/core/clock.h"
#include "engine/core/run_store.h"

namespace lumora {

Ref<DebugController>& DebugController::Instance() { return PerRun<Ref<DebugController>>(); }

void DebugController::ClickDebugTexts() {
  EnableDebugTexts = !EnableDebugTexts;
  SystemExtends::SafeInvoke(OnEnableDebugTexts, EnableDebugTexts);
}

void DebugController::Update() {
  m_timeleft -= Time::Delta();
  // A frame without elapsed time is counted but adds no rate, which avoids a division by zero.
  if (Time::Delta() > 0) m_accum += Time::Scale() / Time::Delta();
  ++m_frames;
  if (m_timeleft <= 0) {
    // The frame just counted keeps the divisor above zero. Two frames at rates 60 and 30 give 45.
    m_fps = std::exchange(m_accum, 0) / float(std::exchange(m_frames, 0));
    m_timeleft = m_updateInterval;
  }

  SystemExtends::SafeInvoke(externalGui);
  m_label->SetEnabled(EnableDebugTexts && !externalGui);
  m_label->text = fmt::format("fps: {:.1f}", m_fps);
}

}  // namespace lumora
