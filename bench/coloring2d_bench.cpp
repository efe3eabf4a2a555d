#include "app/game_manager.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "drive/open_cells.h"
#include "drive/own_picture.h"
#include "engine/renderer.h"
#include "ratio.h"

namespace lumora {
namespace {

constexpr int kOpeningFrames = 60;

// Every cell is to colour, in diagonal stripes of twenty colours.
void StartOpening(int side) {
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) image.At(x, y) = {uint8_t((x + y) % 20 * 12), 90, 160, 255};
  }
  GameManager::Instance().StartWorkbook(StoreOwnPicture(image), ImageOpenType::New,
                                        MainMenuPage::Library);
}

// With the upload of what it changed, and without the drawing, which depends on the zoom alone.
double TapMs(int side) {
  BenchGame game;
  StartOpening(side);
  game->Wait(1);
  game->DrawFrame();
  std::vector<OpenCell> cells = ReachableCells();
  std::erase_if(cells, [](const OpenCell& cell) { return cell.number != 1; });
  Texture& progress = *NewWorkbookManager::Instance()->NumberColoring().m_resRenderer->texture;
  return MedianMs(25, [&, next = cells.begin()]() mutable {
    game->Tap((next++)->point);
    progress.Bind();
    Renderer::Finish();
  });
}

RATIO("A frame of a 100 x 100 picture while zooming, in layers", 8) {
  constexpr int kFramesEachWay = 100, kSweeps = 4;
  BenchGame game;
  StartOpening(100);
  game->Wait(1);
  double total = 0;
  for (int frame = 0; frame < kSweeps * kFramesEachWay; ++frame) {
    const float notches = frame / kFramesEachWay % 2 == 0 ? 0.25f : -0.25f;
    Input::Push({.kind = InputEvent::Kind::Wheel, .position = {270, 560}, .notches = notches});
    total += game->DrawFrame();
  }
  return total / (kSweeps * kFramesEachWay) / LayerMs();
}

RATIO("A tap on a 200 x 200 picture against one on 25 x 25", 1.5) {
  const double small = TapMs(25);
  return TapMs(200) / small;
}

RATIO("The longest frame of opening 100 x 100 against uploading 3600 x 3600", 0.5) {
  BenchGame game;
  game->DrawFrame();
  StartOpening(100);
  double longest = 0;
  for (int frame = 0; frame < kOpeningFrames; ++frame) {
    longest = std::max(longest, game->DrawFrame());
  }
  return longest / TimeMs([] {
           Texture::Make(Image(3600, 3600, {1, 2, 3, 4}))->Bind();
           Renderer::Finish();
         });
}

RATIO("Memory for opening 100 x 100 against its numbers at 50 pixels a cell", 1.25) {
  BenchGame game;
  game->DrawFrame();
  const auto before = double(ResidentBytes());
  StartOpening(100);
  for (int frame = 0; frame < kOpeningFrames; ++frame) game->DrawFrame();
  game->Wheel({270, 400}, 15);
  game->DrawFrame();
  return (double(ResidentBytes()) - before) / (5000.0 * 5000 * sizeof(Color32));
}

}  // namespace
}  // namespace lumora
