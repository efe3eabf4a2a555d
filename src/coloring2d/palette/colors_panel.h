#pragma once

#include "app/singleton.h"
#include "coloring2d/palette/color_image.h"
#include "coloring2d/palette/palette_source.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"
#include "rewards/effects/gem_counter.h"

namespace lumora {

class BoosterButton;
class GiftTrack;

// The palette bar of both game screens, with the cells left, the progress and the gem counter.
class ColorsPanel : public Singleton<ColorsPanel> {
 public:
  // `source` lives as long as the bar: both go with the scene.
  void Init(const std::vector<Color>& colors, PaletteSource& source);
  // Refreshes the booster buttons.
  void UpdateUI();
  void UpdateGem() { gem_counter_.ShowBalance(*txtGem); }
  // Gems fly to the counter, which then counts up to the balance.
  void SpawnGem() { StartRoutine(gem_counter_.Collect(rectTFMid, rectTFGemBar, txtGem)); }
  bool IsOfferingGift() const;

  // 0 while there is none.
  int SelectedNumber() const;
  // The open cells of all colours; nothing before Init.
  std::optional<int> CellsLeft() const;

  // Its content holds the buttons.
  Ref<ScrollView> scrollRect;
  Ref<ColorPointer> m_colorPointer;
  Ref<Animator> restColorPanel;
  Ref<Graphic> restColorIndicator;
  Ref<Text> restLabel;
  Ref<Slider> sliderProgress;
  Ref<Text> txtProgress;
  Ref<Text> txtGem;
  // The one that looks at the picture.
  Ref<Camera> m_mainCamera;

  // Only a 2D picture has these.
  std::vector<Ref<BoosterButton>> boosterButtons;
  Ref<GiftTrack> giftTrack;
  Ref<Node> rectTFMid, rectTFGemBar;

 private:
  void OnCreate() override;
  void OnStart() override { UpdateGem(); }

  void AddButton(Color color);
  void OnColorClick(ColorImage& button);
  void OnColorCount(Color color, int restColorCount);
  void OnPaintPixel(Color color);
  void ShowProgress();

  Routine InitColorSelected();
  // Selects the first unfinished colour from that place in the row on, and brings it into view.
  void FindTheNearestColor(size_t from);
  void ScrollTo(const ColorImage& button);

  PaletteSource* source_ = nullptr;
  std::vector<Ref<ColorImage>> listColorImages;
  GemCounter gem_counter_;
  bool isWorking3D = false;
  // From now on a finished colour hands over to the next.
  bool isInit = false;
};

}  // namespace lumora
