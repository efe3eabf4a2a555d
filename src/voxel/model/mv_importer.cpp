/*
 * Walks through the chunks of a MagicaVoxel file from front to back and builds a model from them.
 * Each read cuts its bytes off the front of the remaining data, so the order of the reads must be
 * the order of the fields in the file. Size, voxels and palette are gathered as their chunks come,
 * and the grid is filled at the end. Damage is thrown as DamagedFile from wherever it is found,
 * and LoadVOXFromData turns it into a logged error and an empty result.
 */
#include "voxel/model/mv_importer.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace lumora {
namespace {

constexpr size_t kFieldSize = 4;
constexpr size_t kHeaderSize = 3 * kFieldSize;
constexpr size_t kLargestExtent = 256;

struct DamagedFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ChunkHeader {
  std::string_view id;
  size_t content_size;
  size_t children_size;
};

VoxPalette MakeDefaultPalette() {
  VoxPalette palette;
  auto next = palette.begin();
  const auto add = [&](int r, int g, int b) {
    *next++ = Color::From({uint8_t(r), uint8_t(g), uint8_t(b), 255});
  };
  // A 6 x 6 x 6 colour cube from white down, without its black.
  for (int i = 215; i > 0; --i) add(i / 36 * 0x33, i / 6 % 6 * 0x33, i % 6 * 0x33);
  for (const IVec3 ramp : {IVec3(1, 0, 0), IVec3(0, 1, 0), IVec3(0, 0, 1), IVec3(1, 1, 1)}) {
    for (const int level : {0xEE, 0xDD, 0xBB, 0xAA, 0x88, 0x77, 0x55, 0x44, 0x22, 0x11}) {
      add(ramp.r * level, ramp.g * level, ramp.b * level);
    }
  }
  // The 215 cube entries, the 40 of the ramps and this black fill the 256 places exactly.
  add(0, 0, 0);
  return palette;
}

// The file's third axis is the one that points up.
IVec3 UpAlongY(size_t x, size_t y, size_t z) { return {x, z, y}; }

// The grid is made only once the whole file has passed, and only for its last model.
class VoxReader {
 public:
  explicit VoxReader(ByteView data) : rest_(data) {}

  MVMainChunk Read() {
    Take(2 * kFieldSize);  // The signature and the version.
    const ChunkHeader main = Header();
    if (main.id != "MAIN") throw DamagedFile("Invalid MainChunk ID, main chunk expected");
    Take(main.content_size);
    for (size_t total = 0; total < main.children_size;) {
      const ChunkHeader child = Header();
      ReadChild(child);
      total += kHeaderSize + child.content_size + child.children_size;
    }
    if (size_) FillGrid();
    return std::move(model_);
  }

 private:
  ByteView Take(size_t count) {
    if (count > rest_.size()) throw DamagedFile("The data ends inside a chunk");
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  // A negative number reads as a huge one, which every limit refuses.
  size_t Number() {
    const ByteView b = Take(kFieldSize);
    // Lowest byte first: 44, 1, 0, 0 gives 44 + 256 = 300. The top byte is widened before its
    // shift so that it cannot reach a sign bit.
    return b[0] | b[1] << 8 | b[2] << 16 | size_t(b[3]) << 24;
  }

  ChunkHeader Header() {
    // Braces evaluate from left to right, so the id, the content size and the children's size are
    // taken in file order.
    const ChunkHeader header{AsText(Take(kFieldSize)), Number(), Number()};
    // Subtracting only after the first test has passed keeps the difference from wrapping.
    if (header.content_size > rest_.size() ||
        header.children_size > rest_.size() - header.content_size) {
      throw DamagedFile("A chunk is longer than the file");
    }
    return header;
  }

  void ReadChild(const ChunkHeader& chunk) {
    if (chunk.id == "PACK") {
      Number();
    } else if (chunk.id == "SIZE") {
      ReadSize();
    } else if (chunk.id == "XYZI") {
      ReadVoxels(chunk.content_size);
    } else if (chunk.id == "RGBA") {
      ReadPalette();
    } else {
      Log::Warning("[MVImport] Chunk ID not recognized, got {}", chunk.id);
      Take(chunk.content_size + chunk.children_size);
      return;
    }
    if (chunk.children_size == 0) return;
    Log::Warning("[MVImporter] Nested chunk not supported");
    Take(chunk.children_size);
  }

  size_t Extent() {
    const size_t extent = Number();
    if (extent < 1 || extent > kLargestExtent) throw DamagedFile("The model's size is invalid");
    return extent;
  }

  void ReadSize() {
    const size_t x = Extent(), y = Extent(), z = Extent();
    size_ = UpAlongY(x, y, z);
    // Voxels of an earlier model belong to another size and are dropped.
    voxels_.clear();
    Log::Info("[MVImporter] Voxel Size {}x{}x{}", size_->x, size_->y, size_->z);
  }

  void ReadVoxels(size_t content_size) {
    if (!size_) throw DamagedFile("Voxels come before the model's size");
    const size_t count = Number();
    // The count itself takes one field of the content. Content of 12 bytes has 3 fields, so a
    // count of 2 passes and 3 is refused.
    if (count >= content_size / kFieldSize) throw DamagedFile("The voxel count is invalid");
    for (size_t i = 0; i < count; ++i) {
      const ByteView record = Take(kFieldSize);
      const IVec3 cell = UpAlongY(record[0], record[1], record[2]);
      // Set does not check its cell, so this test is what keeps FillGrid inside the grid. The
      // coordinates are single bytes and cannot be negative.
      if (cell.x >= size_->x || cell.y >= size_->y || cell.z >= size_->z) {
        throw DamagedFile("A voxel lies outside the model");
      }
      voxels_.emplace_back(cell, record[3]);
    }
  }

  void ReadPalette() {
    // Without this chunk the model keeps the default palette it starts with.
    for (Color& entry : model_.palatte) {
      const ByteView c = Take(kFieldSize);
      entry = Color::From({c[0], c[1], c[2], c[3]});
    }
  }

  void FillGrid() {
    model_.voxelChunk = std::make_shared<MVVoxelChunk>(*size_);
    // Where two voxels name the same cell, the later one wins.
    for (const auto& [cell, color_index] : voxels_) model_.voxelChunk->Set(cell, color_index);
  }

  ByteView rest_;
  MVMainChunk model_;
  std::optional<IVec3> size_;
  std::vector<std::pair<IVec3, uint8_t>> voxels_;
};

}  // namespace

const VoxPalette& MVMainChunk::defaultPalatte() {
  static const VoxPalette palette = MakeDefaultPalette();
  return palette;
}

std::optional<MVMainChunk> MVImporter::LoadVOXFromData(ByteView data) {
  try {
    return VoxReader(data).Read();
  } catch (const DamagedFile& damage) {
    Log::Error("[MVImport] {}", damage.what());
    return std::nullopt;
  }
}

}  // namespace lumora
