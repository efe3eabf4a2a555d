/*
 * Holds the fill and magic modes and charges for their use. The modes live in this object, while
 * the counts are read from and written to GameData, and listeners hear of each change through
 * events.
 */
#include "coloring2d/session/spec_boosters_model.h"

#include "app/game_manager.h"
#include "data/preferences/game_data.h"

namespace lumora {

void SpecBoostersModel::SetFillMode(bool on) {
  m_FillMode = on;
  OnFillModeChanged(*this);
}

void SpecBoostersModel::SetMagicMode(bool on) {
  m_MagicMode = on;
  OnMagicModeChanged(*this);
}

void SpecBoostersModel::ChangeFillMode(bool forceEnable) {
  // The mode's own event fires before the other mode goes off, so a listener may briefly see both
  // on.
  SetFillMode(forceEnable || !m_FillMode);
  if (m_FillMode) SetMagicMode(false);
}

void SpecBoostersModel::ChangeMagicMode(bool forceEnable) {
  SetMagicMode(forceEnable || !m_MagicMode);
  if (m_MagicMode) SetFillMode(false);
}

int SpecBoostersModel::FillCount() const { return GameData::FillCount; }
int SpecBoostersModel::MagicCount() const { return GameData::MagicCount; }

void SpecBoostersModel::SpendFill() {
  GameData::FillCount = FillCount() - 1;
  ++GameManager::Instance().m_amountUseFill;
  // Going from 1 to 0 ends the mode before OnStateChanged, so its listeners already find the mode
  // off.
  if (FillCount() <= 0) SetFillMode(false);
  OnStateChanged(*this);
}

void SpecBoostersModel::SpendMagic() {
  GameData::MagicCount = MagicCount() - 1;
  ++GameManager::Instance().m_amountUseMagic;
  if (MagicCount() <= 0) SetMagicMode(false);
  OnStateChanged(*this);
}

}  // namespace lumora
