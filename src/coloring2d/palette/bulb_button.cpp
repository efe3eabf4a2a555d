/*
 * Flips the bulb mode in the game data on a click, then shows the grid and the sprite that match
 * it.
 */
#include "coloring2d/palette/bulb_button.h"

#include "data/preferences/game_data.h"

namespace lumora {

void BulbButton::Click() {
  GameData::BulbMode = !GameData::BulbMode;
  UpdateState();
}

void BulbButton::UpdateState() {
  const bool on = GameData::BulbMode;
  m_highlightedGrid->SetActive(on);
  m_enableSprite->SetActive(on);
  m_disableSprite->SetActive(!on);
}

}  // namespace lumora
