#pragma once

#include "app/pools/pooled_items.h"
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
  // Along the row: a button, the gap between two, and the space before the first and after the
  // last.
  float button_width = 0, button_spacing = 0, row_padding = 0;

  // Only a 2D picture has these.
  std::vector<Ref<BoosterButton>> boosterButtons;
  Ref<GiftTrack> giftTrack;
  Ref<Node> rectTFMid, rectTFGemBar;

 private:
  void OnCreate() override;
  void OnStart() override { UpdateGem(); }
  // The row may have changed its width.
  void Update() override { ShowButtonsInView(); }

  float ButtonPitch() const { return button_width + button_spacing; }
  // Only the buttons in the row's view and next to it exist.
  void ShowButtonsInView();
  void Bind(ColorImage& button, int index);
  void OnColorClick(ColorImage& button) { Choose(button.ColorIndex); }
  // The button of that colour number was tapped.
  void Choose(int number);
  void OnColorCount(Color color, int restColorCount);
  void OnPaintPixel(Color color);
  void ShowProgress();

  Routine InitColorSelected();
  // Selects the first unfinished colour from that place in the row on, and brings it into view.
  void FindTheNearestColor(size_t from);
  void ScrollTo(size_t index);

  PaletteSource* source_ = nullptr;
  // In the order of their numbers.
  std::vector<PaletteColor> colors_;
  std::map<Color32, size_t> index_of_color_;
  PooledItems<ColorImage> listColorImages;
  int selected_ = 0;
  GemCounter gem_counter_;
  bool isWorking3D = false;
  // From now on a finished colour hands over to the next.
  bool isInit = false;
};

}  // namespace lumora
