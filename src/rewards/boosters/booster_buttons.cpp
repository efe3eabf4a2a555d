/*
 * Turns taps and holds on the booster buttons into use of the player's stock. Each tap or paint
 * step first passes `HasChargeOrRefill`, which offers a video when the stock is empty. The mode
 * buttons then switch a mode in the shared model, while the finder and auto paint act on the
 * picture and pay from `GameData` themselves. `UpdateUI` redraws a button from the stored values,
 * so it has to follow each change of them.
 */
#include "rewards/boosters/booster_buttons.h"

#include "app/game_manager.h"
#include "app/sound/sound_manager.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "coloring2d/session/workbook_model.h"
#include "data/preferences/game_data.h"
#include "engine/core/clock.h"

namespace lumora {
namespace {

SpecBoostersModel& Modes() { return WorkbookModel::Instance().SpecBoostersModel; }
NumberColoring& Picture() { return NewWorkbookManager::Instance()->NumberColoring(); }

}  // namespace

void BoosterButton::OnCreate() {
  GameData::OnReadAtLast().Add(this, [this] { UpdateUI(); });
}

void BoosterButton::UpdateUI() {
  const int count = Boosters::Count(type_);
  m_FillsCountField->text = std::to_string(count);
  GO_AddByAds->SetActive(count <= 0);
  // A finished picture leaves a booster nothing to do.
  node().Get<Button>()->interactable = !Picture().Completed;
}

// False also when the video has just been asked for: the tap is not carried on after the refill,
// which only redraws the button.
bool BoosterButton::HasChargeOrRefill() {
  if (Boosters::Count(type_) > 0) return true;
  Boosters::RefillByVideo(type_, {this, &BoosterButton::UpdateUI});
  return false;
}

void ModeButton::Click() {
  PlayTapSound();
  if (HasChargeOrRefill()) Toggle(Modes());
}

void ModeButton::UpdateUI() {
  BoosterButton::UpdateUI();
  m_activePointer->SetActive(IsOn(Modes()));
}

// The marker follows the model's events and not the tap, so a mode that is changed elsewhere shows
// here too.
void ModeButton::OnStart() {
  SpecBoostersModel& model = Modes();
  for (auto* event : {&model.OnStateChanged, &model.OnFillModeChanged, &model.OnMagicModeChanged}) {
    event->Add(this, [this](const SpecBoostersModel&) { UpdateUI(); });
  }
  UpdateUI();
}

void FillButton::Toggle(SpecBoostersModel& model) { model.ChangeFillMode(/*forceEnable=*/false); }
bool FillButton::IsOn(const SpecBoostersModel& model) const { return model.FillMode(); }

void MagicButton::Toggle(SpecBoostersModel& model) { model.ChangeMagicMode(/*forceEnable=*/false); }
bool MagicButton::IsOn(const SpecBoostersModel& model) const { return model.MagicMode(); }

void FindButton::Click() {
  PlayTapSound();
  // The order matters: without stock no search is made, and a search that finds nothing returns
  // before a unit is paid.
  if (!HasChargeOrRefill() || !Picture().FindPixel()) return;
  GameData::BoosterFindCount -= 1;
  ++GameManager::Instance().m_amountUseFind;
  UpdateUI();
}

// The first step comes at once, since a quick tap may fall between two physics steps.
void AutoPaintButton::OnPointerDown() {
  isPress = true;
  m_image->node().SetActive(true);
  StepWhenDue();
}

// A hold that ended by itself leaves the ring visible until the finger lifts and this runs.
void AutoPaintButton::OnPointerUp() {
  isPress = false;
  m_image->node().SetActive(false);
  Modes().isMoveCamAutoPaint = false;
}

void AutoPaintButton::UpdateUI() {
  BoosterButton::UpdateUI();
  // A charge of 25 out of 50 fills half the ring. Without the cast, whole-number division would
  // give 0.
  m_image->fill_amount = float(GameData::BoosterAutoPaintPercent) / Boosters::kFullCharge;
}

void AutoPaintButton::StepWhenDue() {
  // Both the press and the physics steps come through here, so this wait alone sets the pace: at
  // most about 20 steps a second.
  if (!isPress || Time::Now() - lastTimePress <= timeWait) return;
  lastTimePress = Time::Now();
  // A step that colours nothing costs nothing, and ends the hold. One that brings up a popup has
  // ended it already.
  if (!HasChargeOrRefill() || !Picture().BoosterAutoPaintColor()) {
    isPress = false;
    return;
  }
  GameData::BoosterAutoPaintPercent -= 1;
  // A full charge of 50 reaches 1 after 49 steps, and the unit is then used up.
  if (GameData::BoosterAutoPaintPercent <= 1) UseUpUnit();
  UpdateUI();
}

// The next unit starts at full charge but needs a new press. With no unit left the charge is 0,
// and `Boosters::Grant` fills it again.
void AutoPaintButton::UseUpUnit() {
  ++GameManager::Instance().m_amountUseAutoPaint;
  GameData::BoosterAutoPaint -= 1;
  GameData::BoosterAutoPaintPercent = GameData::BoosterAutoPaint > 0 ? Boosters::kFullCharge : 0;
  isPress = false;
}

}  // namespace lumora
