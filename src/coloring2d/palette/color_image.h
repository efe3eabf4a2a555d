#pragma once

#include "engine/scene/animator.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace lumora {

// What the palette bar knows of one colour, whether or not a button shows it now.
struct PaletteColor {
  lumora::Color color;
  // Coloured or not.
  int cells = 0;
  int left = 0;
  // It has been told a count.
  bool isInit = false;
  bool isDone = false;
};

// A pooled button of the palette bar, which shows one colour at a time.
class ColorImage : public Component {
 public:
  static constexpr char kTemplate[] = "ColorImage";

  // Shows that colour as it stands, not selected.
  void Init(const PaletteColor& colour, int number);
  void Select() { Pose(/*selected=*/true); }
  void Unselect() { Pose(/*selected=*/false); }
  // Its colour was told a count; a colour that has just been finished shows it with a flourish.
  void UpdateUI(const PaletteColor& colour, bool just_finished);
  void Click() { OnClick(*this); }

  lumora::Color Color;
  int ColorIndex = 0;
  Event<ColorImage&> OnClick;

  // The swatch, which holds the other three.
  Ref<Shape> m_image;
  Ref<Text> m_title, tick;
  // The coloured share; its parent is its track.
  Ref<Shape> m_imgSlider;
  Ref<Animator> anim;
  Ref<Button> btn;

 private:
  void Pose(bool selected);

  float enlargement_ = 1;
};

// Marks the selected button.
class ColorPointer : public Component {
 public:
  void UpdateColor(ColorImage& colorImage);
  // The selected colour has no button now.
  void Release();

  Ref<ColorImage> m_colorImage;
};

}  // namespace lumora
