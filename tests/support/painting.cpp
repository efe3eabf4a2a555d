/*
 * Plays pictures through the driver: opens one, taps its open cells in the order of their numbers,
 * and turns a 3D model until no cell is left. OpenPicture starts the work directly, and
 * AwaitPicture waits until cells can be counted. ColourCells works only on what is in reach from
 * the present view, so FinishPicture repeats it after each turn.
 */
#include "support/painting.h"

#include "app/game_manager.h"
#include "app/scene_names.h"
#include "coloring2d/palette/colors_panel.h"
#include "data/content/data_manager.h"
#include "drive/open_cells.h"
#include "engine/render/screen.h"

namespace lumora {
namespace {

// Empty both without a panel and while the panel has no count yet; 0 means a finished picture.
std::optional<int> CellsLeft() {
  const ColorsPanel* panel = ColorsPanel::Existing();
  return panel ? panel->CellsLeft() : std::nullopt;
}

}  // namespace

void OpenPicture(Driver& game, const std::string& id) {
  const ImageInfo picture = DataManager::Instance().GetImageInfo(id).value();
  GameManager::Instance().StartWorkbook(picture, ImageOpenType::New, MainMenuPage::Library);
  game.Frame();
  AwaitPicture(game);
}

void AwaitPicture(Driver& game) {
  if (!game.WaitUntil([] { return CellsLeft().has_value(); }, 15)) {
    throw std::runtime_error("no picture opened");
  }
  game.Wait(0.7f);
  if (!World::Get().IsPaused()) return;
  game.WaitUntil([&] { return game.Look().HasControl("CloseAd"); });
  game.Tap("CloseAd");
  game.Wait(0.3f);
}

void ClaimGifts(Driver& game) {
  while (ColorsPanel::Existing() && ColorsPanel::Instance().IsOfferingGift()) {
    game.WaitUntil([&] { return game.Look().HasControl("NoThanks"); }, 3);
    game.Tap("NoThanks");
    game.Wait(0.1f);
    if (game.Look().HasControl("CloseAd")) game.Tap("CloseAd");
  }
}

int ColourCells(Driver& game, int count, Gifts gifts) {
  if (gifts == Gifts::Claim) ClaimGifts(game);
  std::vector<OpenCell> cells = ReachableCells();
  // Numbers 2, 1, 2 become 1, 2, 2, which takes at most two colour taps instead of three.
  std::ranges::stable_sort(cells, {}, &OpenCell::number);
  int tapped = 0;
  for (const OpenCell& cell : cells) {
    // Ends at the first cell out of reach, so the result may be less than `count`.
    if (tapped == count || !ReachesPicture(cell.point)) break;
    if (ColorsPanel::Instance().SelectedNumber() != cell.number) {
      game.Tap("colour:" + std::to_string(cell.number));
    }
    game.Tap(cell.point);
    ++tapped;
    if (gifts == Gifts::Claim) ClaimGifts(game);
  }
  return tapped;
}

void FinishPicture(Driver& game) {
  constexpr int kMostViews = 40;
  for (int view = 0; view < kMostViews; ++view) {
    ColourCells(game);
    if (CellsLeft() == 0) return;
    // Turns a model on, and to its underside and back in turn.
    const Vec2 middle = Vec2(Screen::WindowSize()) / 2.f;
    if (World::Get().SceneName() == k3DScene) {
      // With middle.x = 200 this drags by (110, -140) on even views and by (110, 140) on odd ones.
      game.Drag(middle, middle + Vec2(0.55f, view % 2 ? 0.7f : -0.7f) * middle.x, 2);
    }
  }
  throw std::runtime_error("open cells are out of reach");
}

}  // namespace lumora
