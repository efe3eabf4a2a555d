#pragma once

#include "engine/image/image.h"

namespace lumora {

// (x, y) is the bottom left pixel.
struct PixelRect {
  int x, y, width, height;
};

// The rectangle whose bottom left pixel is (x, y). What lies outside the image is `outside`.
Image Crop(const Image& image, int x, int y, int width, int height, Color32 outside = {});

// The largest square about the image's middle.
Image CentreSquare(const Image& image);

// The image as it looks on white paper.
Image OverWhite(Image image);

// Turns the image clockwise as it is seen; a negative count turns it the other way.
Image Rotate90(const Image& image, int quarter_turns = 1);

// Swaps left and right.
Image Mirror(const Image& image);

// Each new pixel takes the pixel under its centre, which keeps pixel art crisp.
Image ResizeNearest(const Image& image, int width, int height);

// The same for a part that lies inside the image, at a cost that does not grow with the part.
Image ResizeNearest(const Image& image, PixelRect part, int width, int height);

// Each new pixel takes the mean of the area it covers. Colours count by their alpha, so hidden
// ones do not tint an edge.
Image ResizeArea(const Image& image, int width, int height);

}  // namespace lumora
