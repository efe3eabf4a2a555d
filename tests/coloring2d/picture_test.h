#pragma once

#include "app/game_manager.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "drive/own_picture.h"
#include "engine/render/screen.h"
#include "rewards/gifts/data_save_manager.h"
#include "support/game_test.h"
#include "support/painting.h"

namespace lumora {

// Rows from the top. Red, green and blue are 'r', 'g' and 'b'; 'R' is another colour as bright as
// red, 'n' is nearly white and 'a' nearly opaque. Not to colour: 'w' white, 'f' faint, '.' clear.
inline Image Sketch(const std::vector<std::string>& rows) {
  const std::map<char, Color32> inks = {
      {'r', {200, 0, 0, 255}},     {'g', {0, 200, 0, 255}},     {'b', {0, 0, 200, 255}},
      {'R', {0, 102, 0, 255}},     {'n', {255, 255, 254, 255}}, {'a', {90, 0, 90, 240}},
      {'w', {255, 255, 255, 255}}, {'f', {200, 0, 0, 100}},     {'.', {255, 255, 255, 0}}};
  Image image(int(rows[0].size()), int(rows.size()));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.At(x, y) = inks.at(rows[image.height - 1 - y][x]);
  }
  return image;
}

// The game with a picture of the test's own on the 2D screen.
class PictureTest : public GameTest {
 protected:
  static NumberColoring& Picture() { return NewWorkbookManager::Instance()->NumberColoring(); }
  static CameraController& View() { return NewWorkbookManager::Instance()->cameraController(); }
  static std::vector<std::string> Saves() {
    return GameManager::Instance().SavedWorksList().GetSaves();
  }
  static std::shared_ptr<ISavedWorkData> NewestSave() {
    return SavedWorksList::LoadById(Saves().at(0));
  }

  // Its gift boxes are empty already, so that none comes between the taps.
  static ImageInfo Store(const Image& image) {
    const ImageInfo picture = StoreOwnPicture(image);
    DataSaveManager::ListImageUnlock().EntryOf(picture.Id).StepClaimGift = 4;
    return picture;
  }

  void Open(const Image& image) {
    GameManager::Instance().StartWorkbook(Store(image), ImageOpenType::New, MainMenuPage::Library);
    game().Frame();
    AwaitPicture(game());
  }
  void StartWith(const std::vector<std::string>& rows) {
    Start();
    Open(Sketch(rows));
  }
  void Continue(std::shared_ptr<ISavedWorkData> work) {
    GameManager::Instance().StartWorkbook(std::move(work), ImageOpenType::Continued);
    game().Frame();
    AwaitPicture(game());
  }
  void Leave() {
    game().Back();
    AwaitScene("Home");
  }

  // Whole numbers are the centres of cells.
  static Vec2 PointOf(float x, float y) {
    const Vec3 world = Picture().GetWorldPositionFromPixel2D(Vec2(x, y) + 0.5f);
    return Screen::ToWindow(Picture().m_mainCamera->WorldToScreen(world));
  }
  void TapCell(float x, float y) { game().Tap(PointOf(x, y)); }
  int Left() { return game().Look().left.value(); }
  int Selected() { return game().Look().selected; }
};

}  // namespace lumora
