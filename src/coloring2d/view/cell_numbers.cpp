#include "coloring2d/view/cell_numbers.h"

#include "coloring2d/view/digit_sheet.h"
#include "engine/render/screen.h"

namespace lumora {
namespace {

// The sizes of a cell, in canvas units, between which the numbers fade in.
constexpr float kUnreadableCell = 18;
constexpr float kReadableCell = 25;
constexpr size_t kMostDigits = 3;

// The digits from the left, and in alpha one more than how many they are.
Color32 Encode(int number) {
  if (number == 0) return {};
  const std::string digits = std::to_string(number);
  if (digits.size() > kMostDigits) return {.a = 1};
  const auto digit = [&](size_t i) { return uint8_t(i < digits.size() ? digits[i] - '0' : 0); };
  return {digit(0), digit(1), digit(2), uint8_t(digits.size() + 1)};
}

}  // namespace

void CellNumbers::Init(IVec2 size, const std::function<int(int x, int y)>& number_at) {
  Image cells(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) cells.At(x, y) = Encode(number_at(x, y));
  }
  texture = Texture::Make(std::move(cells));
  material->SetVector("_Cells", {size, 0, 0});
  material->SetTexture("_Digits", DigitSheet());
}

float CellNumbers::Opacity() const {
  if (!texture) return 0;
  return glm::smoothstep(kUnreadableCell, kReadableCell,
                         CellPixels() / Screen::PixelsPerCanvasUnit());
}

void CellNumbers::Draw(const DrawContext& context) {
  color.a = Opacity();
  if (color.a == 0) return;
  material->SetFloat("_CellPixels", CellPixels());
  RawImage::Draw(context);
}

float CellNumbers::CellPixels() const {
  const float cell_in_world = 2.f / float(std::max(texture->width(), texture->height()));
  return cell_in_world * camera->PixelRect().height / (2 * camera->orthographic_size);
}

}  // namespace lumora
