#pragma once

#include "ads/analytics/analytics_records.h"
#include "app/singleton.h"
#include "data/works/saved_works_list.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "photos/filter_manager.h"
#include "screens/menu/main_menu_page.h"

namespace lumora {

class FreeImageSaver;

enum class ImageOpenType { New, Continued, Reopened };

// Lives for the whole run: starts the game up, leads from the menu into a picture and back, and
// holds what screens hand to each other across scenes.
class GameManager : public Singleton<GameManager> {
 public:
  // What the player is told when a picture does not open.
  static constexpr char kPictureNotOpened[] = "The picture could not be opened";
  // And when their colouring could not be saved.
  static constexpr char kWorkNotSaved[] = "Your work could not be saved";
  // And at the start, when the stored gems, boosters and the like were found damaged.
  static constexpr char kProgressNotRead[] = "Your saved progress could not be read";

  // Back to the menu, on that page, where `message` is shown unless it is empty.
  void StartGame(MainMenuPage page, std::string message = {});

  // `badHandler` runs when a 3D picture's data cannot be had; the player then stays where they are.
  void StartWorkbook(const ImageInfo& imageInfo, ImageOpenType imageOpenType, MainMenuPage page,
                     Callback<> badHandler = nullptr);
  // Leaves it to the caller to tell the MainMenu where the player came from.
  void StartWorkbook(std::shared_ptr<ISavedWorkData> savedWorkData, ImageOpenType imageOpenType,
                     Callback<> badHandler = nullptr);

  lumora::SavedWorksList& SavedWorksList() { return m_savedWorksList.value(); }
  lumora::FreeImageSaver& FreeImageSaver() const { return *m_freeImageSaver; }
  lumora::FilterManager& FilterManager() const { return *m_filterManager; }

  void EnableEventSystem();
  void DisableEventSystem();
  void OnLowMemoryMessage(const std::string& message);
  void OnOpenWithUrl(const std::string& s);

  // The launch scene's.
  std::string localization;
  Ref<lumora::FreeImageSaver> m_freeImageSaver;
  Ref<lumora::FilterManager> m_filterManager;
  Ref<Slider> loadingSlider;
  Ref<Text> txtLoading;

  // The open picture: where it came from, its booster uses and its percent.
  GameLogEvent gameLogEvent;
  int m_amountUseFill = 0;
  int m_amountUseMagic = 0;
  int m_amountUseAutoPaint = 0;
  int m_amountUseFind = 0;
  float m_progress = 0;

  // A game screen has opened the rate prompt on its own during this run.
  bool isShowRate = false;

  // The map event: the picked element's step and picture, and whether its reveal is due.
  int id_image_event_1 = 0;
  TexturePtr sprEvent;
  bool isFillNewItemEventGame = false;

 private:
  void OnCreate() override;
  void OnPause() override;
  void OnResume() override;
  void OnDestroy() override;

  Routine StartUp();
  Routine FillLoadingBar();
  void ShowLoading(float percent);
  Routine OpenMenu(MainMenuPage page, std::string message);
  // Once for failures that come together, whatever could not be written.
  void TellNotSaved();
  Routine TellWorkNotSaved();
  void OpenPicture(const ImageInfo& imageInfo, ImageOpenType imageOpenType,
                   std::shared_ptr<ISavedWorkData> savedWorkData, Callback<> badHandler);
  Routine OpenPicture2D(ImageInfo imageInfo, std::shared_ptr<ISavedWorkData> savedWorkData);
  void OpenPicture3D(const ImageInfo& imageInfo,
                     const std::shared_ptr<ISavedWorkData>& savedWorkData,
                     const Callback<>& badHandler);

  float m_secondsInGame = 0;
  RoutineHandle opening_2d_;
  // The player is told once of saves that fail together.
  bool is_telling_ = false;
  std::optional<lumora::SavedWorksList> m_savedWorksList;
};

}  // namespace lumora
