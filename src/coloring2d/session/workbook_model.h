#pragma once

#include "coloring2d/session/spec_boosters_model.h"
#include "engine/core/color.h"

namespace lumora {

// The colour on the player's brush.
struct CurrentColorModel {
  void UpdateColor(lumora::Color color) {
    Color = color;
    OnStateChanged(*this, true);
  }

  lumora::Color Color = kClear;
  Event<CurrentColorModel&, bool> OnStateChanged;
};

// One cell for a tap, or every cell under a stroke.
enum class BrushType { Singular, Plural };

class ColorizationModeModel {
 public:
  BrushType CurrentSpaceType() const { return space_type_; }
  void SetCurrentSpaceType(BrushType type) {
    space_type_ = type;
    OnSpaceTypeChanged(*this);
  }

  Event<ColorizationModeModel&> OnSpaceTypeChanged;

 private:
  BrushType space_type_ = BrushType::Singular;
};

// What the parts of one colouring session, 2D or 3D, share.
struct WorkbookModel {
  static WorkbookModel& Instance();
  // Begins a session with fresh models that nobody listens to.
  static void Init() { Instance() = {}; }

  lumora::CurrentColorModel CurrentColorModel;
  lumora::ColorizationModeModel ColorizationModeModel;
  lumora::SpecBoostersModel SpecBoostersModel;
};

}  // namespace lumora
