#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"

namespace lumora {

// A picture as the palette bar sees it, whether its cells are squares or cubes. Colour numbers
// count from 1.
class PaletteSource {
 public:
  virtual int CellsToColor() const = 0;
  virtual int CellsColored() const = 0;
  // Coloured or not.
  virtual int CellsOfColor(int number) const = 0;
  // The player has picked that colour. Raises OnCountLeft for it, and tells whether any is left.
  virtual bool SelectColor(int number) = 0;
  // The bar has its buttons and listens from now on; it has not picked a colour yet.
  virtual void OnPaletteReady() {}

  // A colour, and how many of its cells are open.
  Event<Color, int> OnCountLeft;
  // After each of the player's actions.
  Event<Color> OnPaintedPixel;

 protected:
  ~PaletteSource() = default;
};

}  // namespace lumora
