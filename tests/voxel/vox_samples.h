/*
 * Builds voxel files in memory out of nested chunks, so that tests can make whole and damaged ones
 * alike; each helper gives bytes that File wraps in the main chunk.
 */
#pragma once

#include "pack/byte_writer.h"
#include "voxel/model/mv_main_chunk.h"

// Pieces of ".vox" files, in the file's own axes: the third points up.
namespace lumora::vox {

struct Voxel {
  int x, y, z, color_index;
};

inline Bytes Join(const std::vector<Bytes>& pieces) {
  pack::ByteWriter all;
  for (const Bytes& piece : pieces) all.Raw(piece);
  return all.bytes;
}

inline Bytes Numbers(std::initializer_list<int> values) {
  pack::ByteWriter numbers;
  for (const int value : values) numbers.U32(value);
  return numbers.bytes;
}

inline Bytes Chunk(std::string_view id, const Bytes& content, const Bytes& children = {}) {
  pack::ByteWriter chunk;
  // The header is the id and two lengths, of the content and of the children, 12 bytes in all.
  return chunk.Tag(id).U32(content.size()).U32(children.size()).Raw(content).Raw(children).bytes;
}

inline Bytes Size(int x, int y, int z) { return Chunk("SIZE", Numbers({x, y, z})); }

inline Bytes Voxels(const std::vector<Voxel>& voxels) {
  pack::ByteWriter content;
  content.U32(voxels.size());
  // Each field takes one byte, so coordinates end at 255.
  for (const Voxel& v : voxels) content.U8(v.x).U8(v.y).U8(v.z).U8(v.color_index);
  return Chunk("XYZI", content.bytes);
}

// A solid block of colour index 1, with its size.
inline Bytes Block(int x, int y, int z) {
  std::vector<Voxel> voxels;
  // Counts x fastest, then y, then z: in a 3 x 2 base, i = 7 is (1, 0, 1).
  for (int i = 0; i < x * y * z; ++i) voxels.push_back({i % x, i / x % y, i / x / y, 1});
  return Join({Size(x, y, z), Voxels(voxels)});
}

inline Bytes Palette(std::vector<Color32> colors) {
  // The chunk has a fixed 256 entries; colour index n lies at n - 1.
  colors.resize(256);
  pack::ByteWriter content;
  for (const Color32 c : colors) content.U8(c.r).U8(c.g).U8(c.b).U8(c.a);
  return Chunk("RGBA", content.bytes);
}

inline Bytes File(const std::vector<Bytes>& chunks) {
  return pack::ByteWriter().Tag("VOX ").U32(200).Raw(Chunk("MAIN", {}, Join(chunks))).bytes;
}

}  // namespace lumora::vox
