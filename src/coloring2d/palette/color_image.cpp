#include "coloring2d/palette/color_image.h"

#include "app/sound/sound_manager.h"
#include "app/ui_extents.h"
#include "coloring2d/session/workbook_model.h"

namespace lumora {
namespace {

constexpr Vec2 kSelectedOffset{-5, 15};
constexpr float kSelectedScale = 1.2f;
constexpr float kDoneAlpha = 0.5f;

}  // namespace

void ColorImage::Init(lumora::Color color, int number, int cells) {
  Color = color;
  ColorIndex = number;
  m_maxValue = cells;
  isDone = isInit = false;
  node().name = "colour:" + std::to_string(number);

  m_image->color = color.WithAlpha(1);
  m_title->text = std::to_string(number);
  m_title->color = tick->color = 1 - color.Luminance() >= 0.5f ? kWhite : kBlack;
  m_title->node().SetActive(true);
  tick->node().SetActive(false);
  btn->interactable = true;
  Unselect();
}

void ColorImage::UpdateUI(int current) {
  m_imgSlider->fill_amount =
      current == m_maxValue ? 0 : float(m_maxValue - current) / float(m_maxValue);
  if (current == 0 && !isDone) Disable();
  isInit = true;
}

void ColorImage::Click() {
  PlayTapSound();
  SpecBoostersModel& boosters = WorkbookModel::Instance().SpecBoostersModel;
  boosters.SetFillMode(false);
  boosters.SetMagicMode(false);
  OnClick(*this);
}

// It grows in size and not in scale, which would blur its edge and its number.
void ColorImage::Pose(bool selected) {
  const float before = std::exchange(enlargement_, selected ? kSelectedScale : 1);
  m_image->node().size_delta *= enlargement_ / before;
  m_title->size *= enlargement_ / before;
  m_image->node().SetAnchoredPosition(selected ? kSelectedOffset : Vec2(0));
  m_imgSlider->node().parent()->SetActive(selected);
}

void ColorImage::Disable() {
  isDone = true;
  UIExtents::SetAlpha(*m_image, kDoneAlpha);
  m_title->node().SetActive(false);
  tick->node().SetActive(true);
  btn->interactable = false;
  anim->Play("DoneColor");
}

void ColorPointer::UpdateColor(ColorImage& colorImage) {
  if (m_colorImage) m_colorImage->Unselect();
  m_colorImage = colorImage;
  colorImage.Select();
  node().SetParent(colorImage.node());
  node().SetOffsets({0, 0}, {0, 0});
  node().SetActive(true);
}

}  // namespace lumora
