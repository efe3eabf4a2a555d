#pragma once

#include "engine/core/bytes.h"
#include "pack/sounds/score.h"

namespace lumora::pack {

Samples Mix(const Score& score);

// 16-bit mono PCM behind the plain 44-byte header.
Bytes EncodeWav(const Samples& samples);

}  // namespace lumora::pack
