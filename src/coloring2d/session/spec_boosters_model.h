#pragma once

#include "engine/core/event.h"

namespace lumora {

// Whether the next tap is a fill or a magic wand, and what using them costs.
class SpecBoostersModel {
 public:
  bool FillMode() const { return m_FillMode; }
  bool MagicMode() const { return m_MagicMode; }
  void SetFillMode(bool on);
  void SetMagicMode(bool on);
  // Each toggles its mode, unless forced on. A mode that comes on puts the other off.
  void ChangeFillMode(bool forceEnable);
  void ChangeMagicMode(bool forceEnable);

  int FillCount() const;
  int MagicCount() const;
  // Spending the last charge ends the mode.
  void SpendFill();
  void SpendMagic();

  // A count has changed.
  Event<SpecBoostersModel&> OnStateChanged;
  Event<SpecBoostersModel&> OnFillModeChanged;
  Event<SpecBoostersModel&> OnMagicModeChanged;
  // The camera has already glided to a cell during this hold of the auto-paint button.
  bool isMoveCamAutoPaint = false;

 private:
  bool m_FillMode = false;
  bool m_MagicMode = false;
};

}  // namespace lumora
