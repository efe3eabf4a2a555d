#pragma once

#include "engine/scene/animator.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace lumora {

// One button of the palette bar.
class ColorImage : public Component {
 public:
  static constexpr char kTemplate[] = "ColorImage";

  // `cells` counts the coloured ones too.
  void Init(lumora::Color color, int number, int cells);
  void Select() { Pose(/*selected=*/true); }
  void Unselect() { Pose(/*selected=*/false); }
  // `current` cells are left.
  void UpdateUI(int current);
  void Click();

  lumora::Color Color;
  int ColorIndex = 0;
  bool isDone = false;
  // It has been told a count.
  bool isInit = false;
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
  void Disable();

  int m_maxValue = 0;
  float enlargement_ = 1;
};

// Marks the selected button.
class ColorPointer : public Component {
 public:
  void UpdateColor(ColorImage& colorImage);

  Ref<ColorImage> m_colorImage;
};

}  // namespace lumora
