#pragma once

#include <map>

#include "coloring2d/palette/palette_source.h"
#include "coloring2d/view/camera_controller.h"
#include "coloring2d/view/cell_numbers.h"
#include "data/records/image_info.h"
#include "data/works/history.h"

namespace lumora {

// A 2D picture being coloured: its palette, its progress, the counts of its open cells, and every
// way to colour one. Its node is the picture in the world, from -1 to 1 along the longer side.
class NumberColoring : public Component, public PaletteSource {
 public:
  // --- The model ---
  // `tex` has a texel for each cell.
  void Init(const ImageInfo& imageInfo, TexturePtr tex);
  // Continues a saved work; `progress` is as large as the picture.
  void ApplyResTexture(const Image& progress, bool completed, std::shared_ptr<History> history);
  // Once the saved work and the palette bar are in place: shows the picture and, a frame later,
  // tells every colour's count.
  void Show();

  // The progress as it is saved, a PNG.
  Bytes GetRes() const;
  const TexturePtr& GetFullTexture() const { return picture_; }
  IVec2 Size() const { return {picture_->width(), picture_->height()}; }
  // Until the first step of the history.
  bool IsEmpty() const { return !m_history || m_history->Steps.empty(); }
  // The cells that are still open.
  int GetColorsNumber() const { return m_totalNumbers; }
  bool IsOpen(ShortVector2 cell) const;
  // From 1; 0 for a cell whose colour is not in the palette.
  int NumberAt(ShortVector2 cell) const;
  // The colour whose cells are highlighted.
  void SetColor(Color color);

  int CellsToColor() const override { return m_colorsToColor; }
  int CellsColored() const override { return m_colorsToColor - m_totalNumbers; }
  int CellsOfColor(int number) const override;
  bool SelectColor(int number) override { return CheckColor(m_colors.at(number - 1)) > 0; }

  // --- Colouring ---
  // A tap at a screen point with the selected colour.
  void TryClickPixel(Vec2 mousePosition);
  // Colours the cell if that is its colour, or with its own while a booster mode is on.
  void SetPixelColor(ShortVector2 cell, Color color);
  // Colours the first open cell. Both answer whether there was one.
  bool BoosterAutoPaintColor();
  // Takes the camera to the first open cell of the selected colour.
  bool FindPixel();

  // None off the picture, and under the bars.
  std::optional<ShortVector2> CellAt(Vec2 screen_point) const;
  // Whole numbers are the lower left corners of cells.
  Vec3 GetWorldPositionFromPixel2D(Vec2 pixelPosition) const;

  // In the order of their numbers.
  std::vector<Color> m_colors;
  bool Completed = false;
  Event<Color> OnColorComplete;
  Event<> OnComplete;

  // The layers, from the back.
  Ref<RawImage> m_grayRenderer;
  Ref<RawImage> m_highlightedGridRenderer;
  Ref<CellNumbers> m_numbersContent;
  Ref<RawImage> m_resRenderer;
  Ref<Node> GO_ParticleGlitter;
  Ref<Node> m_content;
  MaterialPtr material_HightlightBlue, material_HightlightPink;
  Ref<Camera> m_mainCamera;
  Ref<CameraController> m_cameraController;

 private:
  struct Tally {
    int number = 0;
    int cells = 0;
    int open = 0;
  };

  void Layout() override;

  void BuildPalette();
  void BuildLayers(const ImageInfo& imageInfo);
  // Takes the coloured cells from `saved`, if given, and counts what is left.
  void BuildProgress(const Image* saved);
  Routine TellCountsNextFrame();
  // Tells the listeners how many cells of the colour are left, and gives that.
  int CheckColor(Color color);
  void CheckEveryColor();

  void AddHistoryStep(HistoryStep historyStep);
  void Paint(ShortVector2 cell);
  void EndAction(Color color);
  void BoosterFill(ShortVector2 cell);
  void BoosterMagic(ShortVector2 cell);
  // `reach` is asked only when the booster's effect has played, as cells may change meanwhile.
  void SpreadLater(ShortVector2 cell, std::function<HistoryStep()> reach);
  // Lowest row first, each from the left; of any colour when none is given.
  std::optional<ShortVector2> FirstOpenCell(std::optional<Color32> color) const;
  Color32 ColorAt(ShortVector2 cell) const { return picture_->GetPixel(cell.X, cell.Y); }

  TexturePtr picture_;
  TexturePtr progress_;
  std::map<Color32, Tally> m_colorsCount;
  int m_totalNumbers = 0;
  int m_colorsToColor = 0;
  std::shared_ptr<History> m_history;
  bool isUsingBooster = false;
  // Where in the world the last tap landed.
  Vec2 mousePos{0};
};

}  // namespace lumora
