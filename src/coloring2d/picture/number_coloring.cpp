/*
 * Holds the counts and layers of a 2D picture and turns screen points into cells and back. Init
 * builds the palette, a blank progress and the layers; ApplyResTexture may then put saved progress
 * in its place, and Show tells the counts a frame later. The tallies, the total of open cells and
 * the progress texture describe the same state and have to change together.
 */
#include "coloring2d/picture/number_coloring.h"

#include "app/game_manager.h"
#include "coloring2d/picture/cell_rules.h"
#include "data/preferences/game_data.h"
#include "screens/daily/daily_game.h"

namespace lumora {

void NumberColoring::Init(const ImageInfo& imageInfo, TexturePtr tex) {
  GameManager& game = GameManager::Instance();
  game.m_amountUseFill = game.m_amountUseMagic = 0;
  game.m_amountUseAutoPaint = game.m_amountUseFind = 0;

  picture_ = std::move(tex);
  // The palette comes first, because BuildProgress counts into its tallies.
  BuildPalette();
  BuildProgress(nullptr);
  // Taken while the progress is blank, so saved work can't lower it: with 100 cells and 30 saved
  // as coloured, 70 stay open and CellsColored gives 30.
  m_colorsToColor = m_totalNumbers;
  BuildLayers(imageInfo);
}

void NumberColoring::ApplyResTexture(const Image& progress, bool completed,
                                     std::shared_ptr<History> history) {
  BuildProgress(&progress);
  // With no cell open, no action could ever complete it.
  Completed = completed || m_totalNumbers == 0;
  if (history) m_history = std::move(history);
}

void NumberColoring::Show() {
  m_content->SetActive(true);
  StartRoutine(TellCountsNextFrame());
}

Bytes NumberColoring::GetRes() const { return EncodePng(progress_->image()); }

bool NumberColoring::IsOpen(ShortVector2 cell) const {
  // Blank cells are opaque in the progress, so they don't count as open.
  return !IsSolid(progress_->GetPixel(cell.X, cell.Y));
}

int NumberColoring::NumberAt(ShortVector2 cell) const {
  // A lookup with find adds no entry for a colour outside the palette.
  const auto tally = m_colorsCount.find(ColorAt(cell));
  return tally != m_colorsCount.end() ? tally->second.number : 0;
}

void NumberColoring::SetColor(Color color) {
  m_highlightedGridRenderer->material->SetColor("_CurrentColor", color);
}

int NumberColoring::CellsOfColor(int number) const {
  return m_colorsCount.at(m_colors.at(number - 1).To32()).cells;
}

std::optional<ShortVector2> NumberColoring::CellAt(Vec2 screen_point) const {
  if (!m_cameraController->InReach(screen_point)) return std::nullopt;
  const Vec2 local = m_mainCamera->ScreenToWorld(screen_point) / node().scale;
  // Maps -1 to 1 onto the cells: in a width of 40, a local x of 0.05 gives 1.05 * 0.5 * 40 = 21.
  // An x of exactly 1 gives 40, which the bounds check below turns away.
  const IVec2 cell = glm::floor((local + 1.f) * 0.5f * Vec2(Size()));
  if (!picture_->image().Contains(cell.x, cell.y)) return std::nullopt;
  return ShortVector2(cell.x, cell.y);
}

Vec3 NumberColoring::GetWorldPositionFromPixel2D(Vec2 pixelPosition) const {
  return TransformPoint(node().LocalToWorld(), {2.f * pixelPosition / Vec2(Size()) - 1.f, 0});
}

// The grey gives way to the numbers early in the camera's range, but never before they show.
void NumberColoring::Layout() {
  // Layout may run before Init has set the picture.
  if (!picture_) return;
  const float zoom = m_cameraController->Zoom(), max_zoom = m_cameraController->MaxZoom();
  // With a maximum zoom of 21 the fade starts at 1 + 0.1 * 20 = 3 and is complete 1.05 later, at
  // 4.05.
  const float fade = Clamp01((zoom - 0.1f * (max_zoom - 1) - 1) / (0.05f * max_zoom));
  const float alpha = 1 - std::min(fade, m_numbersContent->Opacity());
  m_grayRenderer->material->SetFloat("_Alpha", alpha);
  m_grayRenderer->SetEnabled(alpha > 0);
}

void NumberColoring::BuildPalette() {
  for (const Color32 texel : picture_->image().pixels) {
    if (texel == kBlankCell || texel == kOpenCell) continue;
    Tally& tally = m_colorsCount[texel];
    // Only the first cell of a colour gets past this, so numbers follow the order in which colours
    // appear in the pixels.
    if (tally.cells++ > 0) continue;
    m_colors.push_back(Color::From(texel));
    tally.number = int(m_colors.size());
  }
}

void NumberColoring::BuildLayers(const ImageInfo& imageInfo) {
  const Vec2 size = Size();
  // The longer side gets 1: a picture of 40 by 20 is scaled to 1 by 0.5.
  node().scale = {size / std::max(size.x, size.y), 1};
  m_grayRenderer->texture = picture_;
  GO_ParticleGlitter->SetActive(imageInfo.IsGlitter == IsGlitter::Glitter);

  RawImage& highlight = *m_highlightedGridRenderer;
  highlight.texture = picture_;
  highlight.material =
      GameData::ColorHightLight == 2 ? material_HightlightPink : material_HightlightBlue;
  highlight.node().SetActive(GameData::BulbMode);

  m_numbersContent->Init(Size(), [this](int x, int y) { return NumberAt({x, y}); });
}

void NumberColoring::BuildProgress(const Image* saved) {
  const Image& picture = picture_->image();
  Image progress = BlankProgress(picture);
  m_totalNumbers = 0;
  // This runs a second time for saved work, and the open cells would otherwise be counted twice.
  for (auto& [color, tally] : m_colorsCount) tally.open = 0;

  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    if (progress.pixels[i] != kOpenCell) continue;
    // `saved` is read by the picture's own index, so it must have the same size. Only cells to
    // colour are taken from it.
    if (saved && IsSolid(saved->pixels[i])) {
      progress.pixels[i] = saved->pixels[i];
    } else {
      ++m_colorsCount[picture.pixels[i]].open;
      ++m_totalNumbers;
    }
  }
  // The layer and the model share one texture, so what Paint writes is what the layer draws.
  m_resRenderer->texture = progress_ = Texture::Make(std::move(progress));
}

Routine NumberColoring::TellCountsNextFrame() {
  co_await NextFrame();
  CheckEveryColor();
  DailyGame::UpdateGUI(GetColorsNumber());
}

int NumberColoring::CheckColor(Color color) {
  const int count = m_colorsCount.at(color.To32()).open;
  OnCountLeft(color, count);
  // Raised on every check of a finished colour, not just when its last cell is filled, so
  // listeners must cope with repeats.
  if (count == 0) OnColorComplete(color);
  return count;
}

void NumberColoring::CheckEveryColor() {
  for (const Color color : m_colors) CheckColor(color);
}

}  // namespace lumora
