#pragma once

#include "data/works/history.h"
#include "engine/image/image.h"

// What the texels of a picture and of its progress mean, and which cells the boosters reach.
namespace lumora {

// The two progress texels that are no colour of the player's.
inline constexpr Color32 kBlankCell{255, 255, 255, 255};
inline constexpr Color32 kOpenCell{255, 255, 255, 0};

// An alpha of at least 0.9.
constexpr bool IsSolid(Color32 texel) { return texel.a >= 230; }
// Whether a picture texel is one for the player to colour.
constexpr bool IsToColor(Color32 texel) { return IsSolid(texel) && texel != kBlankCell; }

// The progress of a picture that nobody has coloured yet.
Image BlankProgress(const Image& picture);

// The cells to colour in the fill booster's disc around a cell, column by column.
HistoryStep CheckFillNeighbours(const Image& picture, ShortVector2 centre);
// The cells the magic wand reaches from a cell, in the order it spreads: that cell, and its
// neighbours for as long as they are as bright as it is and not coloured so yet.
HistoryStep CheckMagicNeighbours1(const Image& picture, const Image& progress, ShortVector2 start);

}  // namespace lumora
