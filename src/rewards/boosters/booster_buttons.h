#pragma once

#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "rewards/boosters/boosters.h"

namespace lumora {

class SpecBoostersModel;

// A booster's button in the palette bar: it shows the stock, and offers a video once that is gone.
class BoosterButton : public Component {
 public:
  explicit BoosterButton(TypeBooster type) : type_(type) {}

  virtual void UpdateUI();
  TypeBooster type() const { return type_; }

  Ref<Text> m_FillsCountField;
  Ref<Node> GO_AddByAds;

 protected:
  void OnCreate() override;
  void OnStart() override { UpdateUI(); }
  // True when there is a charge to use; otherwise it asks for the video that refills.
  bool HasChargeOrRefill();

 private:
  TypeBooster type_;
};

// A booster that is switched on, and then used by a tap on the picture.
class ModeButton : public BoosterButton {
 public:
  using BoosterButton::BoosterButton;

  void Click();
  void UpdateUI() override;

  Ref<Node> m_activePointer;

 private:
  void OnStart() override;
  virtual void Toggle(SpecBoostersModel& model) = 0;
  virtual bool IsOn(const SpecBoostersModel& model) const = 0;
};

class FillButton : public ModeButton {
 public:
  FillButton() : ModeButton(TypeBooster::BUCKET) {}

 private:
  void Toggle(SpecBoostersModel& model) override;
  bool IsOn(const SpecBoostersModel& model) const override;
};

class MagicButton : public ModeButton {
 public:
  MagicButton() : ModeButton(TypeBooster::MAGIC_WAND) {}

 private:
  void Toggle(SpecBoostersModel& model) override;
  bool IsOn(const SpecBoostersModel& model) const override;
};

class FindButton : public BoosterButton {
 public:
  FindButton() : BoosterButton(TypeBooster::FINDER) {}

  void Click();
};

// Colours cell after cell while it is held, until a unit's charge is used up.
class AutoPaintButton : public BoosterButton {
 public:
  AutoPaintButton() : BoosterButton(TypeBooster::AUTO_PAINT) {}

  void OnPointerDown();
  void OnPointerUp();
  void UpdateUI() override;

  // The charge ring.
  Ref<Shape> m_image;

 private:
  static constexpr float timeWait = 0.05f;

  void FixedUpdate() override { StepWhenDue(); }
  void StepWhenDue();
  void UseUpUnit();

  bool isPress = false;
  float lastTimePress = 0;
};

}  // namespace lumora
