#pragma once

#include "engine/core/bytes.h"

namespace lumora::pack {

// Builds the little-endian files that the packer writes by hand.
struct ByteWriter {
  ByteWriter& U8(uint32_t value) {
    bytes.push_back(uint8_t(value));
    return *this;
  }
  ByteWriter& U16(uint32_t value) { return U8(value).U8(value >> 8); }
  ByteWriter& U32(uint32_t value) { return U16(value).U16(value >> 16); }
  ByteWriter& Raw(ByteView data) {
    for (const uint8_t byte : data) bytes.push_back(byte);
    return *this;
  }
  ByteWriter& Tag(std::string_view tag) { return Raw(AsBytes(tag)); }

  Bytes bytes;
};

}  // namespace lumora::pack
