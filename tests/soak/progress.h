#pragma once

#include "data/works/saved_work_data.h"

// Progress counted cell by cell, without the game's own tallies.
namespace lumora {

struct Recount {
  int open = 0;
  int coloured = 0;
};

// Nothing until a picture can be played.
std::optional<Recount> RecountOpenPicture();
int ColouredCells(const ISavedWorkData& work);

}  // namespace lumora
