#include "coloring2d/palette/colors_panel.h"

#include "app/game_manager.h"
#include "app/pools/object_pooling_manager.h"
#include "app/scene_names.h"
#include "app/sound/vibration_manager.h"
#include "coloring2d/session/workbook_model.h"
#include "coloring2d/view/paint_particle.h"
#include "engine/ui/input.h"
#include "rewards/boosters/booster_buttons.h"
#include "rewards/gifts/gift_track.h"

namespace lumora {
namespace {

constexpr float kCountsPollInterval = 0.5f;
constexpr float kAdvanceDelay = 2;
constexpr float kScrollSeconds = 0.3f;
constexpr float kParticleDepth2D = -1;

// Less a half, so that only a complete picture reads 100.
int Percent(int colored, int all) {
  return all > 0 ? RoundToInt(float(colored) / float(all) * 100 - 0.5f) : 0;
}

}  // namespace

void ColorsPanel::Init(const std::vector<Color>& colors, PaletteSource& source) {
  source_ = &source;
  restColorPanel->node().SetActive(false);
  for (const Color color : colors) AddButton(color);
  sliderProgress->max_value = float(source.CellsToColor());
  source.OnCountLeft.Add(this, &ColorsPanel::OnColorCount);
  source.OnPaintedPixel.Add(this, &ColorsPanel::OnPaintPixel);
  source.OnPaletteReady();

  if (colors.empty()) return;
  StartRoutine(InitColorSelected());
  listColorImages.front()->Click();
}

void ColorsPanel::UpdateUI() {
  for (const Ref<BoosterButton>& button : boosterButtons) button->UpdateUI();
}

bool ColorsPanel::IsOfferingGift() const { return giftTrack && giftTrack->IsOffering(); }

int ColorsPanel::SelectedNumber() const {
  return m_colorPointer->m_colorImage ? m_colorPointer->m_colorImage->ColorIndex : 0;
}

std::optional<int> ColorsPanel::CellsLeft() const {
  if (!source_) return std::nullopt;
  return source_->CellsToColor() - source_->CellsColored();
}

void ColorsPanel::OnCreate() { isWorking3D = World::Get().SceneName() == k3DScene; }

void ColorsPanel::AddButton(Color color) {
  auto& button = ObjectPoolingManager::Instance().SpawnUnder<ColorImage>(*scrollRect->content,
                                                                         ColorImage::kTemplate);
  listColorImages.emplace_back(button);
  const int number = int(listColorImages.size());
  button.Init(color, number, source_->CellsOfColor(number));
  button.OnClick.Add(this, &ColorsPanel::OnColorClick);
}

void ColorsPanel::OnColorClick(ColorImage& button) {
  WorkbookModel::Instance().CurrentColorModel.UpdateColor(button.Color);
  m_colorPointer->UpdateColor(button);
  const bool are_some_left = source_->SelectColor(button.ColorIndex);
  // A colour that turned out to be finished may have handed over to the next one.
  if (SelectedNumber() != button.ColorIndex) return;
  restColorIndicator->color = button.Color;
  restColorPanel->node().SetActive(are_some_left);
  if (are_some_left) restColorPanel->Play("RestPanelDefaultAni");
}

void ColorsPanel::OnColorCount(Color color, int restColorCount) {
  const auto button = std::ranges::find_if(
      listColorImages, [&](const Ref<ColorImage>& each) { return SameColor(each->Color, color); });
  if (button == listColorImages.end()) return;
  (*button)->UpdateUI(restColorCount);

  // Boosters colour other cells too, which is no reason to touch the label or the selection.
  if (*button == m_colorPointer->m_colorImage) {
    restLabel->text = std::to_string(restColorCount);
    if (restColorCount == 0 && isInit && GameData::ColorAuto) {
      FindTheNearestColor(button - listColorImages.begin());
    }
  }
  ShowProgress();
}

void ColorsPanel::OnPaintPixel(Color color) {
  const Ray ray = m_mainCamera->ScreenRay(Input::PointerPosition());
  if (isWorking3D) {
    PlayParticle(kPaintParticle3D, *m_mainCamera, color, ray.origin + ray.direction);
  } else {
    PlayParticle(kPaintParticle2D, *m_mainCamera, color, {Vec2(ray.origin), kParticleDepth2D});
  }
  VibrationManager::Instance().LightVibration();
}

void ColorsPanel::ShowProgress() {
  sliderProgress->SetValue(float(source_->CellsColored()));
  const int percent = Percent(source_->CellsColored(), source_->CellsToColor());
  txtProgress->text = std::to_string(percent) + "%";
  if (!isWorking3D) GameManager::Instance().m_progress = float(percent);
  if (giftTrack) giftTrack->OnProgress(percent);
}

Routine ColorsPanel::InitColorSelected() {
  do {
    co_await Seconds(kCountsPollInterval);
  } while (!listColorImages.back()->isInit);
  FindTheNearestColor(0);
  co_await Seconds(kAdvanceDelay);
  isInit = true;
}

void ColorsPanel::FindTheNearestColor(size_t from) {
  for (size_t i = from; i < listColorImages.size(); ++i) {
    if (listColorImages[i]->isDone) continue;
    ScrollTo(*listColorImages[i]);
    return listColorImages[i]->Click();
  }
}

void ColorsPanel::ScrollTo(const ColorImage& button) {
  ScrollView& row = *scrollRect;
  row.node().RefreshLayout();
  const float away = button.node().WorldPosition().x - row.node().WorldRect().Center().x;
  const float from = row.Offset(), to = std::clamp(from + away, 0.f, row.MaxOffset());
  Tweens::Kill(&row);
  if (from == to) return;
  Tweens::Run(&row, kScrollSeconds, [&row, from, to](float t) {
    row.ScrollTo(glm::mix(from, to, t));
  }).WithEase(Ease::Linear);
}

}  // namespace lumora
