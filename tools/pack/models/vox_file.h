/*
 * Turns a model into the bytes of a .vox file.
 */
#pragma once

#include "engine/core/bytes.h"
#include "pack/models/model.h"

namespace lumora::pack {

Bytes EncodeVox(const Model& model);

}  // namespace lumora::pack
