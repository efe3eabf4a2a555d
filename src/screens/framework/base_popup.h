#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas.h"

namespace lumora {

// Base of every screen and popup: where it lies when open and closed, and how it gets there.
class BasePopup : public Component {
 public:
  // The side it slides in from and out to.
  enum class PopupOpenStyle { None, FromRight, FromBottom, FromLeft, FromTop };

  virtual bool EnableBanner() const { return false; }
  // What the driver's `look`, the tests and the soak test's monkey know it by. A popup made from a
  // template also names that template, in `static constexpr std::string_view kTemplate`.
  virtual std::string PopupName() const = 0;

  virtual void InitCanvas(Canvas& canvas, bool setClosePosition);
  Vec2 GetClosedPosition(PopupOpenStyle style) const;

  virtual void Open() { Open(m_openStyle); }
  void Open(PopupOpenStyle style);
  // Shows it at its closed position now, and opens it after `time` seconds.
  void DefferedOpen(float time) { DefferedOpen(m_openStyle, time); }
  void DefferedOpen(PopupOpenStyle style, float time);
  // Both answer whether the popup really closes.
  virtual bool Close() { return Close(m_openStyle); }
  bool Close(PopupOpenStyle style);

  // These two move at once and raise no event.
  void FastOpen();
  virtual void FastClose();

  // Called at the start of every opening.
  virtual void SendActiveScreenEvent() {}

  Event<> OnStartOpen;
  Event<> OnOpen;
  Event<> OnStartClose;
  Event<> OnClose;
  PopupOpenStyle m_openStyle = PopupOpenStyle::FromBottom;

 protected:
  // Puts the popup at its closed position, where the opening slides start.
  void OnEnable() override;

  Ref<Canvas> m_canvas;

 private:
  static constexpr float m_moveTime = 0.1f;
  static constexpr Vec2 m_openedPosition{0};

  // Where a slide in that style begins or ends.
  Vec2 FarEnd(PopupOpenStyle style) const;
  Routine OpenLater(PopupOpenStyle style, float time);
  Routine SlideIn(PopupOpenStyle style);
  Routine SlideOut(PopupOpenStyle style);
  Routine Slide(PopupOpenStyle style, Vec2 origin, Vec2 target);
  void FinishClosing();

  Vec2 m_closedPosition{0};
};

// A popup that appears and goes without a slide, and still tells its listeners.
class InstantPopup : public BasePopup {
 public:
  void Open() override;

 protected:
  void CloseAtOnce();
};

}  // namespace lumora
