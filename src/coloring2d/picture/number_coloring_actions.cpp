// The ways to colour a cell: the tap, the boosters, and what follows every one of them.
#include "app/pools/object_pooling_manager.h"
#include "coloring2d/picture/cell_rules.h"
#include "coloring2d/picture/number_coloring.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "coloring2d/session/workbook_model.h"
#include "coloring2d/view/paint_particle.h"
#include "rewards/boosters/booster_object_anim.h"

namespace lumora {
namespace {

constexpr float kBoosterDelay = 1;
// In front of every layer of the picture.
constexpr float kEffectDepth = -4;

SpecBoostersModel& Modes() { return WorkbookModel::Instance().SpecBoostersModel; }
Color SelectedColor() { return WorkbookModel::Instance().CurrentColorModel.Color; }

BoosterObjectAnim& SpawnBoosterEffect(const std::string& name, Vec2 place) {
  const Ref<Node> effect =
      ObjectPoolingManager::Instance().SpawnPooling(name, {place, kEffectDepth});
  return *effect->Get<BoosterObjectAnim>();
}

}  // namespace

void NumberColoring::TryClickPixel(Vec2 mousePosition) {
  const std::optional<ShortVector2> cell = CellAt(mousePosition);
  // No tap counts while a booster is spreading, so a tap can't start a second one on top of it.
  if (isUsingBooster || !cell) return;
  mousePos = m_mainCamera->ScreenToWorld(mousePosition);
  SetPixelColor(*cell, SelectedColor());
}

void NumberColoring::SetPixelColor(ShortVector2 cell, Color color) {
  const Color32 right = ColorAt(cell);
  // Compares colours instead of asking IsOpen, so a cell that holds some other colour can still be
  // painted over.
  if (!IsToColor(right) || progress_->GetPixel(cell.X, cell.Y) == right) return;
  // A mode with nothing left to spend is ignored, and the tap falls back to the plain rule that
  // the colour must match.
  const bool magic = Modes().MagicMode() && Modes().MagicCount() > 0;
  const bool fill = Modes().FillMode() && Modes().FillCount() > 0;
  if (!magic && !fill && color.To32() != right) return;

  // The tapped cell is a step of its own; what a booster adds later is another.
  AddHistoryStep({{cell}});
  Paint(cell);
  // Magic wins if both apply. Either booster leaves the counts and the end of the action to
  // SpreadLater.
  if (magic) return BoosterMagic(cell);
  if (fill) return BoosterFill(cell);
  // Without a booster the colour equals the cell's own, so CheckColor finds its tally. Listeners
  // get the count before OnComplete can be raised.
  CheckColor(color);
  EndAction(color);
}

bool NumberColoring::BoosterAutoPaintColor() {
  const std::optional<ShortVector2> cell = FirstOpenCell(std::nullopt);
  if (!cell) return false;
  const Color cl = Color::From(ColorAt(*cell));
  Paint(*cell);
  AddHistoryStep({{*cell}});

  const Vec2 place = GetWorldPositionFromPixel2D({cell->X, cell->Y});
  PlayParticle(kPaintParticle2D, *m_mainCamera, cl, {place, kEffectDepth});
  // The camera moves only if the flag was still off, so further auto paints leave the view alone
  // until something clears it.
  if (!std::exchange(Modes().isMoveCamAutoPaint, true)) m_cameraController->MoveToPos(place);
  CheckColor(cl);
  EndAction(cl);
  return true;
}

bool NumberColoring::FindPixel() {
  const std::optional<ShortVector2> cell = FirstOpenCell(SelectedColor().To32());
  if (cell) m_cameraController->MoveToPoint(GetWorldPositionFromPixel2D({cell->X, cell->Y}));
  return cell.has_value();
}

void NumberColoring::AddHistoryStep(HistoryStep historyStep) {
  // The history is made at the first step. The work has to be saved first, because it is the work
  // that owns and hands out the history.
  if (!m_history) {
    const auto work = NewWorkbookManager::Instance()->SaveWork(/*force=*/true);
    work->InitHistory();
    m_history = work->History2();
  }
  m_history->AddStep(std::move(historyStep));
}

void NumberColoring::Paint(ShortVector2 cell) {
  // Asked before the pixel changes, since afterwards the cell is no longer open. Boosters also
  // repaint coloured cells: a disc of 37 with 10 already coloured lowers the total by 27.
  if (IsOpen(cell)) {
    --m_colorsCount.at(ColorAt(cell)).open;
    --m_totalNumbers;
  }
  progress_->SetPixel(cell.X, cell.Y, ColorAt(cell));
}

void NumberColoring::EndAction(Color color) {
  OnPaintedPixel(color);
  // A booster still under way has the last word.
  if (m_totalNumbers == 0 && !isUsingBooster && !std::exchange(Completed, true)) OnComplete();
}

void NumberColoring::BoosterFill(ShortVector2 cell) {
  SpawnBoosterEffect("BoosterFillAnim", mousePos).BoosterAnimPlay();
  Modes().SpendFill();
  SpreadLater(cell, [this, cell] { return CheckFillNeighbours(picture_->image(), cell); });
}

void NumberColoring::BoosterMagic(ShortVector2 cell) {
  SpawnBoosterEffect("BoosterMagicAnim", mousePos).BoosterAnimMagicPlay();
  Modes().SpendMagic();
  // Reads the progress after the delay, so cells painted in the meantime stop the flood.
  SpreadLater(cell, [this, cell] {
    return CheckMagicNeighbours1(picture_->image(), progress_->image(), cell);
  });
}

void NumberColoring::SpreadLater(ShortVector2 cell, std::function<HistoryStep()> reach) {
  isUsingBooster = true;
  Tweens::DelayedCall(this, kBoosterDelay, [this, cell, reach = std::move(reach)] {
    // Cleared before EndAction, which would otherwise hold back the completion.
    isUsingBooster = false;
    HistoryStep step = reach();
    // The whole reach is worked out before any of it is painted, and the step is moved into the
    // history only after this loop has read it.
    for (const ShortVector2 each : step.Vectors) Paint(each);
    AddHistoryStep(std::move(step));
    // A booster can colour cells of several colours, so one check would not be enough.
    CheckEveryColor();
    EndAction(Color::From(ColorAt(cell)));
  }).Unscaled();
}

// Scans the whole picture at worst, and gives nothing when no open cell matches.
std::optional<ShortVector2> NumberColoring::FirstOpenCell(std::optional<Color32> color) const {
  for (int y = 0; y < picture_->height(); ++y) {
    for (int x = 0; x < picture_->width(); ++x) {
      if (IsOpen({x, y}) && (!color || ColorAt({x, y}) == *color)) return ShortVector2(x, y);
    }
  }
  return std::nullopt;
}

}  // namespace lumora
