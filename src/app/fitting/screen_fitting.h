#pragma once

#include "engine/scene/component.h"

namespace lumora {

// Sizes its box from its canvas, once.
class ScreenSizer : public Component {
 public:
  // Taken off each side of the width.
  float m_extends = 0;
  bool m_onlyWidth = false;
  bool m_heightDependsOnWidth = false;
  float m_extraHeight = 0;
  // In place of m_extraHeight on screens near 4:3.
  float m_extraHeight3x4 = -1;

 private:
  void OnCreate() override;
};

// Forces its box to a fixed size on screens near 4:3, once.
class ScreenFormatRectSize : public Component {
 public:
  // The frames to wait first.
  int m_takts = 0;
  float m_forceWidth4_3 = 100;
  float m_forceHeight4_3 = 100;

 private:
  void Update() override;

  int taktsCounter = 0;
};

}  // namespace lumora
