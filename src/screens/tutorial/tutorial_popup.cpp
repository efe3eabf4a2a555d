/*
 * Turns pages by hiding them all, activating the wanted one and moving it to its recorded place.
 * OnStart has to run before the first turn, because it records those places.
 */
#include "screens/tutorial/tutorial_popup.h"

#include "engine/scene/tween.h"
#include "screens/framework/popup_manager.h"

namespace lumora {
namespace {

constexpr float kWaitingDistance = 1000;
constexpr float kTurnSeconds = 1;

}  // namespace

void TutorialPopup::CloseButtonClick() { PopupManager::Instance().CloseMe(*this); }

void TutorialPopup::OnStart() {
  for (const Ref<Node>& page : listGO_Tutorial) {
    listVectorOld.push_back(page->AnchoredPosition());
    // Shifted only after its place is recorded. The first page stays, as no turn leads to it.
    if (page != listGO_Tutorial.front()) page->position.x += kWaitingDistance;
  }
}

void TutorialPopup::TurnTo(size_t page) {
  for (const Ref<Node>& each : listGO_Tutorial) each->SetActive(false);
  listGO_Tutorial.at(page)->SetActive(true);
  Tweens::MoveAnchored(*listGO_Tutorial[page], listVectorOld.at(page), kTurnSeconds);
}

}  // namespace lumora
