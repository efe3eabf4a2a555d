/*
 * Sizes boxes to suit the screen, ScreenSizer at creation and ScreenFormatRectSize after a wait
 * counted in updates.
 */
#include "app/fitting/screen_fitting.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace lumora {
namespace {

float ScreenAspect() {
  const Vec2 size = Screen::Size();
  // Long side over short, so orientation does not matter: 1536 by 2048 gives 1.33, 1080 by 1920
  // gives 1.78.
  return std::max(size.x, size.y) / std::min(size.x, size.y);
}

}  // namespace

void ScreenSizer::OnCreate() {
  const Canvas* m_canvas = node().GetInParents<Canvas>();
  if (!m_canvas) return;
  const float width = std::min(m_canvas->Size().x, m_canvas->Size().y);
  float height = m_onlyWidth ? node().Size().y : m_canvas->Size().y;
  if (!m_onlyWidth && m_heightDependsOnWidth) {
    height = width + (ScreenAspect() < 1.55f ? m_extraHeight3x4 : m_extraHeight);
  }
  node().SetSize({width - 2 * m_extends, height});
  node().position.x = 0;
}

void ScreenFormatRectSize::Update() {
  // With m_takts at 2, two updates pass and the third acts.
  if (taktsCounter++ < m_takts) return;
  if (ScreenAspect() < 1.51f) node().SetSize({m_forceWidth4_3, m_forceHeight4_3});
  SetEnabled(false);
}

}  // namespace lumora
