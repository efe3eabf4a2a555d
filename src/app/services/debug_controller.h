#pragma once

#include "engine/core/event.h"
#include "engine/ui/text.h"

namespace lumora {

// A frame-rate overlay for development.
class DebugController : public Component {
 public:
  // The one created last.
  static Ref<DebugController>& Instance();

  void ClickDebugTexts();
  // Runs every frame in place of the overlay.
  void ShowExternalGui(Callback<> _externalGui) { externalGui = std::move(_externalGui); }
  void StopShowExternalGui() { externalGui = nullptr; }

  bool EnableDebugTexts = false;
  Event<bool> OnEnableDebugTexts;
  Ref<Text> m_label;

 private:
  static constexpr float m_updateInterval = 0.5f;

  void OnCreate() override { Instance() = this; }
  void Update() override;

  Callback<> externalGui;
  float m_fps = 0;
  float m_accum = 0;
  int m_frames = 0;
  float m_timeleft = 0;
};

}  // namespace lumora
