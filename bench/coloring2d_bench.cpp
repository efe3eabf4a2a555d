#include "app/game_manager.h"
#include "coloring2d/palette/colors_panel.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "coloring2d/session/workbook_model.h"
#include "drive/open_cells.h"
#include "drive/own_picture.h"
#include "engine/renderer.h"
#include "ratio.h"

namespace lumora {
namespace {

constexpr int kOpeningFrames = 60;

// Every cell is to colour, in diagonal stripes of twenty colours.
Image Stripes(int side) {
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) image.At(x, y) = {uint8_t((x + y) % 20 * 12), 90, 160, 255};
  }
  return image;
}

// Every cell has a colour of its own; no side is above 128.
Image Speckles(int side) {
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) image.At(x, y) = {uint8_t(2 * x), uint8_t(2 * y), 160, 255};
  }
  return image;
}

void StartOpening(const Image& image) {
  GameManager::Instance().StartWorkbook(StoreOwnPicture(image), ImageOpenType::New,
                                        MainMenuPage::Library);
}
void StartOpening(int side) { StartOpening(Stripes(side)); }

// Until the palette bar shows every count and a colour is selected.
void AwaitPalette(Driver& game) {
  game.WaitUntil([] { return ColorsPanel::Existing() && ColorsPanel::Instance().CellsLeft(); });
  game.Frame();
  game.Frame();
}

// From the request to the first drawn frame with every count on the palette bar.
double OpenMs(const Image& image) {
  std::vector<double> times;
  for (int run = 0; run < 3; ++run) {
    BenchGame game;
    game->DrawFrame();
    times.push_back(TimeMs([&] {
      StartOpening(image);
      game->Frame();
      AwaitPalette(*game);
      game->DrawFrame();
    }));
  }
  return Median(times);
}

// While the camera zooms in and out.
double FrameMs(const Image& image) {
  BenchGame game;
  StartOpening(image);
  AwaitPalette(*game);
  game->Wait(1);
  std::vector<double> times;
  for (int frame = 0; frame < 200; ++frame) {
    const float notches = frame / 50 % 2 == 0 ? 0.25f : -0.25f;
    Input::Push({.kind = InputEvent::Kind::Wheel, .position = {270, 560}, .notches = notches});
    times.push_back(game->DrawFrame());
  }
  return Median(times);
}

// Each colours a cell in the colour chosen just before it, with the upload of what it changed, and
// without the drawing, which depends on the zoom alone.
double TapMs(const Image& image) {
  constexpr int kTaps = 100;
  BenchGame game;
  StartOpening(image);
  AwaitPalette(*game);
  game->Wait(1);
  game->DrawFrame();
  const NumberColoring& picture = NewWorkbookManager::Instance()->NumberColoring();
  const std::vector<OpenCell> cells = ReachableCells();
  Texture& progress = *picture.m_resRenderer->texture;
  std::vector<double> times;
  for (size_t i = 0; i < kTaps; ++i) {
    const OpenCell& cell = cells[i * cells.size() / kTaps];
    WorkbookModel::Instance().CurrentColorModel.UpdateColor(picture.m_colors[cell.number - 1]);
    times.push_back(TimeMs([&] {
      game->Tap(cell.point);
      progress.Bind();
      Renderer::Finish();
    }));
  }
  return Median(times);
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

// The cost of one picture against that of another, the second measured first.
double Against(double (*measure)(const Image&), const Image& picture, const Image& other) {
  const double other_ms = measure(other);
  return measure(picture) / other_ms;
}

RATIO("A tap on a 200 x 200 picture against one on 25 x 25", 1.5) {
  return Against(TapMs, Stripes(200), Stripes(25));
}

RATIO("A frame of 128 x 128 in 16,384 colours against one in 20", 1.5) {
  return Against(FrameMs, Speckles(128), Stripes(128));
}

RATIO("A tap on 128 x 128 in 16,384 colours against one in 20", 1.5) {
  return Against(TapMs, Speckles(128), Stripes(128));
}

RATIO("Opening 128 x 128 in 16,384 colours against in 20", 3) {
  return Against(OpenMs, Speckles(128), Stripes(128));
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
