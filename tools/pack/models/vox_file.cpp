/*
 * Encodes a model as a .vox file: a header, then a MAIN chunk that holds the size, the voxels and
 * the palette as its children. The children are built first, because a chunk states their length
 * ahead of them.
 */
#include "pack/models/vox_file.h"

#include "pack/byte_writer.h"

namespace lumora::pack {
namespace {

constexpr int kVersion = 150;
constexpr int kPaletteSize = 256;

Bytes Chunk(std::string_view id, ByteView content, ByteView children = {}) {
  ByteWriter chunk;
  chunk.Tag(id).U32(content.size()).U32(children.size()).Raw(content).Raw(children);
  return chunk.bytes;
}

}  // namespace

// The format's third axis is the one that points up, and its colour indices count from 1.
Bytes EncodeVox(const Model& model) {
  ByteWriter size, voxels, palette, children, file;
  size.U32(model.size.x).U32(model.size.z).U32(model.size.y);

  voxels.U32(model.voxels.size());
  // Each value must fit one byte, so a colour index may be at most 254.
  for (const auto& [p, color] : model.voxels) voxels.U8(p.x).U8(p.z).U8(p.y).U8(color + 1);

  std::vector<Color32> colors = model.colors;
  colors.resize(kPaletteSize, kBlack.To32());
  for (const Color32 c : colors) palette.U8(c.r).U8(c.g).U8(c.b).U8(c.a);

  children.Raw(Chunk("SIZE", size.bytes))
      .Raw(Chunk("XYZI", voxels.bytes))
      .Raw(Chunk("RGBA", palette.bytes));
  return file.Tag("VOX ").U32(kVersion).Raw(Chunk("MAIN", {}, children.bytes)).bytes;
}

}  // namespace lumora::pack
