#pragma once

#include "engine/render/graphic.h"
#include "engine/render/particle_system.h"
#include "engine/scene/animator.h"
#include "screens/framework/base_popup.h"

// The popups that lead into and out of the map event.
namespace lumora {

// A popup whose button leads to the map.
class PopupToMap : public InstantPopup {
 public:
  void LoadMapEvent();
};

// Announces the event in the menu.
class PopupShowEventGame : public PopupToMap {
 public:
  // Opens the popup unless the player has seen it, or the map.
  static void AnnounceOnce();

  std::string PopupName() const override { return "showeventgamePopup"; }
  static constexpr std::string_view kTemplate = "PopupShowEventGame";
  void FastClose() override;
};

// Ends an event picture, in place of the win popup.
class PopupClaimEvent : public PopupToMap {
 public:
  // Books the step of the picture just finished, and opens the popup with it.
  static void FinishPicture();

  std::string PopupName() const override { return "claimeventPopup"; }
  static constexpr std::string_view kTemplate = "PopupClaimEventGame";
  void Init(TexturePtr spr);

  Ref<RawImage> imgItem;
  Ref<ParticleSystem> vfx_firework;

 private:
  void OnEnable() override;
};

// The gift at the end of the map.
class PopupClaimBooster : public InstantPopup {
 public:
  static constexpr int kWands = 5;
  static constexpr int kFills = 5;
  static constexpr int kGems = 100;

  std::string PopupName() const override { return "claimboosterPopup"; }
  void Claim();
  void ClosePopup();

  Ref<ParticleSystem> vfx_firework;
  // States "PopupClaimMaster" and "PopupClaimMasterClaim".
  Ref<Animator> anim;

 private:
  void OnEnable() override;
};

}  // namespace lumora
