/*
 * Writes each choice straight to GameData and brings the panel's controls in line with it. The
 * four switches share one path, Flip, while the highlight colour goes through ChooseHighlight,
 * which stores it before the swatch is repainted from the stored value. Pages outside the game
 * open through OpenPage, each with its own event for a device that cannot show them.
 */
#include "screens/settings/settings_popup.h"

#include "app/scene_names.h"
#include "app/sound/sound_manager.h"
#include "data/preferences/game_data.h"
#include "data/storage/game_paths_config.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/service.h"
#include "screens/framework/popup_manager.h"

namespace lumora {
namespace {

constexpr int kBlue = 1, kPink = 2;

// The switcher is fed from the setting after the flip, so the two agree: a setting that was on
// becomes false, and the knob slides to the off side.
void Flip(const Pref<bool>& setting, Switcher& switcher) {
  PlayTapSound();
  setting = !setting;
  switcher.UpdateState(setting, /*fast=*/false);
}

}  // namespace

void SettingsPopup::SoundButtonClick() {
  Flip(GameData::SoundsEnabled, *m_soundsSwitcher);
  SoundManager& sound = SoundManager::Instance();
  sound.musicSource.Stop();
  sound.soundSource.Stop();
  // The panel serves both the menu and the map, so the scene decides which track is asked for once
  // both sources have stopped.
  const bool on_map = World::Get().SceneName() == kMapScene;
  sound.PlayBackgroundMusic(on_map ? SoundType::BG_SUMMER : SoundType::BG_MUSIC);
}

void SettingsPopup::VibrationButtonClick() { Flip(GameData::Vibration, *m_vibrationSwitcher); }
void SettingsPopup::ColorAutoClick() { Flip(GameData::ColorAuto, *m_ColorSwitcher); }
void SettingsPopup::HighlightCellsClick() { Flip(GameData::BulbMode, *m_highlightSwitcher); }

void SettingsPopup::ExtendSelectColor() {
  PlayTapSound();
  SelectColor->SetActive(false);
  SelectColorExtend->SetActive(true);
}

void SettingsPopup::SelectedColorBlue() { ChooseHighlight(kBlue); }
void SettingsPopup::SelectedColorPink() { ChooseHighlight(kPink); }

void SettingsPopup::TutorialButtonClick() {
  PlayTapSound();
  PopupManager::Instance().OpenTutorial();
}

void SettingsPopup::Tutorial3DButtonClick() {
  PlayTapSound();
  PopupManager::Instance().OpenTutorial3D();
}

void SettingsPopup::TermsButtonClick() { OpenPage(GamePathsConfig::TermsUrl(), OnTermsCannotOpen); }

void SettingsPopup::PrivacyButtonClick() {
  OpenPage(GamePathsConfig::PrivacyUrl(), OnPrivacyCannotOpen);
}

void SettingsPopup::MoreAppsButtonClick() {
  const BuildSettings& settings = Service<BuildSettings>();
  OpenPage(settings.store_url + "store/apps/dev?id=" + settings.developer_id, OnMoreAppsCannotOpen);
}

void SettingsPopup::CloseButtonClick() {
  PlayTapSound();
  PopupManager::Instance().CloseMe(*this);
}

void SettingsPopup::HideSetting() {
  PlayTapSound();
  node().SetActive(false);
}

// Fast matters even for a setting that is off: a switcher starts at false, so a slow update to
// false would return early and leave knob and tint as the scene had them.
void SettingsPopup::OnCreate() {
  m_vibrationSwitcher->UpdateState(GameData::Vibration, /*fast=*/true);
  m_soundsSwitcher->UpdateState(GameData::SoundsEnabled, /*fast=*/true);
  m_ColorSwitcher->UpdateState(GameData::ColorAuto, /*fast=*/true);
  m_highlightSwitcher->UpdateState(GameData::BulbMode, /*fast=*/true);
}

// The wait is given the event's address, so the event must outlive it; each one passed here is a
// member of this panel.
void SettingsPopup::OpenPage(const std::string& url, Event<>& cannot_open) {
  StartRoutine(AwaitOpening(Service<Device>().OpenUrl(url), &cannot_open));
}

void SettingsPopup::ChooseHighlight(int color) {
  PlayTapSound();
  // Must precede CurtailSelectColor, which repaints from the stored value.
  GameData::ColorHightLight = color;
  CurtailSelectColor();
}

void SettingsPopup::CurtailSelectColor() {
  PlayTapSound();
  UpdateHightLight();
  SelectColor->SetActive(true);
  SelectColorExtend->SetActive(false);
}

void SettingsPopup::UpdateHightLight() {
  // A stored value other than 1 or 2 leaves the swatch's colour alone.
  const int chosen = GameData::ColorHightLight;
  if (chosen == kBlue) imgHightLightSelected->color = imgSelectBlueHightLight->color;
  if (chosen == kPink) imgHightLightSelected->color = imgSelectPinkHightLight->color;
}

}  // namespace lumora
