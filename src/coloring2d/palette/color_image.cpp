/*
 * Dresses a pooled palette button for one colour and moves the selection mark between buttons.
 * Init sets the look afresh, since the button may have shown another colour before, and UpdateUI
 * then follows the counts. ColorPointer unselects the button it leaves before it selects the next.
 */
#include "coloring2d/palette/color_image.h"

#include "app/ui_extents.h"

namespace lumora {
namespace {

constexpr Vec2 kSelectedOffset{-5, 15};
constexpr float kSelectedScale = 1.2f;
constexpr float kDoneAlpha = 0.5f;

}  // namespace

void ColorImage::Init(const PaletteColor& colour, int number) {
  Color = colour.color;
  ColorIndex = number;
  node().name = "colour:" + std::to_string(number);

  m_image->color = Color.WithAlpha(colour.isDone ? kDoneAlpha : 1);
  m_title->text = std::to_string(number);
  // Dark colours take white: a luminance of 0.3 gives 0.7, while 0.6 gives 0.4 and so black.
  m_title->color = tick->color = 1 - Color.Luminance() >= 0.5f ? kWhite : kBlack;
  m_title->node().SetActive(!colour.isDone);
  tick->node().SetActive(colour.isDone);
  btn->interactable = !colour.isDone;
  UpdateUI(colour, /*just_finished=*/false);
  Unselect();
}

void ColorImage::UpdateUI(const PaletteColor& colour, bool just_finished) {
  // 20 cells with 5 left give 15 / 20 = 0.75. The first case also keeps a colour of no cells from
  // dividing by zero.
  m_imgSlider->fill_amount =
      colour.left == colour.cells ? 0 : float(colour.cells - colour.left) / float(colour.cells);
  if (!just_finished) return;
  UIExtents::SetAlpha(*m_image, kDoneAlpha);
  m_title->node().SetActive(false);
  tick->node().SetActive(true);
  btn->interactable = false;
  anim->Play("DoneColor");
}

// It grows in size and not in scale, which would blur its edge and its number.
void ColorImage::Pose(bool selected) {
  // Sizes change by the ratio of new to old, so a repeated Unselect multiplies by 1 / 1 and
  // nothing adds up.
  const float before = std::exchange(enlargement_, selected ? kSelectedScale : 1);
  m_image->node().size_delta *= enlargement_ / before;
  m_title->size *= enlargement_ / before;
  m_image->node().SetAnchoredPosition(selected ? kSelectedOffset : Vec2(0));
  m_imgSlider->node().parent()->SetActive(selected);
}

void ColorPointer::UpdateColor(ColorImage& colorImage) {
  if (m_colorImage) m_colorImage->Unselect();
  m_colorImage = colorImage;
  colorImage.Select();
  node().SetParent(colorImage.node());
  node().SetOffsets({0, 0}, {0, 0});
  node().SetActive(true);
}

void ColorPointer::Release() {
  if (m_colorImage) m_colorImage->Unselect();
  m_colorImage = nullptr;
  node().SetActive(false);
}

}  // namespace lumora
