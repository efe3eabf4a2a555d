#pragma once

#include "engine/image/image.h"

namespace lumora {

// The image in at most `colors` colours, chosen by NeuQuant: Anthony Dekker, "Kohonen neural
// networks for optimal colour quantization", 1994. The network learns from one pixel in
// `sampling_factor`. Alpha stays as it is, and the same image always gives the same result.
Image NeuQuantReduce(Image image, int colors, int sampling_factor);

}  // namespace lumora
