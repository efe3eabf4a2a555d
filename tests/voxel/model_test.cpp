/*
 * Feeds voxel files built in memory to the importer and the loader, and checks the grid, the
 * palette, the visible cubes, their colour numbers and the answer to a touch. Damaged files have
 * to be refused rather than half read. The last test goes over the packed models themselves and
 * uses the game's own picking to show that each cube can be touched from some view the camera
 * allows.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "data/records/cash_image_3d.h"
#include "support/engine_test.h"
#include "voxel/model/loader_3d.h"
#include "voxel/model/mv_importer.h"
#include "voxel/view/orbit_camera.h"
#include "voxel/vox_samples.h"

namespace lumora {
namespace {

using namespace vox;
using testing::ElementsAre;

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

class VoxModelTest : public EngineTest {};

std::vector<int> NumbersOf(const VoxCubes& cubes) {
  std::vector<int> numbers;
  for (const VoxCubeItem& cube : cubes.items()) numbers.push_back(cube.ColorIndex);
  return numbers;
}

// Whether some allowed view shows the middle of one of the cube's faces.
bool IsReachable(const VoxCubes& cubes, size_t index) {
  for (float pitch = -OrbitCamera::kSteepestPitch; pitch <= OrbitCamera::kSteepestPitch;
       pitch += 10) {
    for (float yaw = 0; yaw < 360; yaw += 10) {
      // The third column of the rotation is the direction in which the camera looks.
      const Vec3 forward = Compose(Vec3(0), Euler(pitch, yaw, 0), Vec3(1))[2];
      for (int axis = 0; axis < 3; ++axis) {
        // A face seen almost edge-on is too thin for a finger.
        if (std::abs(forward[axis]) < 0.3f) continue;
        Vec3 face = cubes.Center(cubes.items()[index]);
        // Moves from the cube's centre to the face turned towards the viewer: looking along +x,
        // that is half a unit towards -x.
        face[axis] -= std::copysign(0.5f, forward[axis]);
        // The ray starts 500 units in front of the face and runs through its middle, so another
        // cube standing in the way is picked instead.
        if (cubes.Pick({face - forward * 500.f, forward}) == index) return true;
      }
    }
  }
  return false;
}

TEST_F(VoxModelTest, ReadsTheLastModelAmongChunksOfNewerEditors) {
  // The size and voxels of the first block must give way to the later ones, and the sizes nested
  // inside other chunks must not be taken for the model's own.
  const auto model = MVImporter::LoadVOXFromData(
      File({Chunk("PACK", Numbers({2})), Block(5, 5, 5),
            Chunk("SIZE", Numbers({2, 3, 4}), Size(9, 9, 9)), Voxels({{1, 2, 3, 2}}),
            Chunk("nTRN", Numbers({0, -1, 7}), Size(8, 8, 8)), Chunk("MATL", Numbers({1})),
            Palette({kRed, kGreen})}));
  ASSERT_TRUE(model);
  // The file's third axis points up and becomes the second one here, so (2, 3, 4) turns into (2,
  // 4, 3), and the voxel (1, 2, 3) into (1, 3, 2).
  EXPECT_EQ(model->voxelChunk->size(), IVec3(2, 4, 3));
  EXPECT_EQ(model->voxelChunk->At({1, 3, 2}), 2);
  EXPECT_EQ(model->voxelChunk->At({0, 0, 0}), 0);
  // Colour indices count from 1, so index 2 is entry 1.
  EXPECT_EQ(model->palatte[1].To32(), kGreen);
  EXPECT_TRUE(Logged("Chunk ID not recognized, got nTRN"));
  EXPECT_TRUE(Logged("Nested chunk not supported"));
}

TEST_F(VoxModelTest, WithoutAPaletteAll255DefaultColoursGetANumber) {
  std::vector<Voxel> row;
  // Index 0 means no voxel, which leaves the indices 1 to 255, one for each cube of the row.
  for (int i = 0; i < 255; ++i) row.push_back({i, 0, 0, i + 1});
  const auto loaded = Loader3D::Load(File({Size(255, 1, 1), Voxels(row)}));
  ASSERT_EQ(loaded.value().colors.size(), 255);
  const std::pair<int, uint32_t> samples[] = {{1, 0xFFFFFF},   {2, 0xFFFFCC},   {7, 0xFFCCFF},
                                              {215, 0x000033}, {216, 0xEE0000}, {236, 0x0000EE},
                                              {255, 0x111111}};
  for (const auto& [number, rgb] : samples) {
    EXPECT_EQ(loaded->colors[number - 1], Color::Hex(rgb)) << number;
  }
}

TEST_F(VoxModelTest, DamagedFilesAreRefused) {
  // Writes a chunk header with any two lengths, whether or not the bytes that follow bear them
  // out.
  const auto lying = [](std::string_view id, std::initializer_list<int> numbers) {
    return pack::ByteWriter().Tag(id).Raw(Numbers(numbers)).bytes;
  };
  // Extents may run from 1 to 256. A content length of -12 would take a careless reader back to
  // the start of the same 12-byte header, again and again. The palette after the short voxel list
  // offers bytes to a reader that runs past the list's end.
  const std::pair<const char*, Bytes> cases[] = {
      {"no main chunk", Join({Numbers({0, 0}), Size(1, 1, 1)})},
      {"no size", File({Palette({})})},
      {"extent 0", File({Size(1, 0, 1)})},
      {"extent 257", File({Size(1, 1, 257)})},
      {"negative extent", File({Size(-1, 1, 1)})},
      {"voxels first", File({Voxels({}), Size(1, 1, 1)})},
      {"voxel outside", File({Size(2, 1, 2), Voxels({{0, 1, 0, 1}})})},
      {"negative count", File({Size(1, 1, 1), Chunk("XYZI", Numbers({-1}))})},
      {"count past its chunk", File({Size(1, 1, 1), Chunk("XYZI", Numbers({1})), Palette({})})},
      {"negative content", File({Block(1, 1, 1), lying("NOTE", {-12, 0})})},
      {"long children", File({Block(1, 1, 1), lying("NOTE", {0, 0x7FFFFFFF})})},
  };
  for (const auto& [fault, file] : cases)
    EXPECT_FALSE(CashImage3D(CashImage{file}).IsReadable()) << fault;

  const Bytes whole = File({Block(2, 2, 2)});
  EXPECT_TRUE(CashImage3D(CashImage{whole}).IsReadable());
  // Each shorter beginning of a good file has to be refused, the empty one included.
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(MVImporter::LoadVOXFromData(ByteView(whole).first(length))) << length;
  }
}

TEST_F(VoxModelTest, OnlyVisibleVoxelsBecomeCubesWithinTheLimits) {
  const auto block = Loader3D::Load(File({Block(3, 12, 4)}));
  CashImage3D record;
  record.Init(block.value().MV);
  // Of the 144 voxels, the 1 x 2 x 10 inside are hidden on all sides, which leaves 124 cubes.
  EXPECT_EQ(record.CubesCount(), 3 * 4 * 12 - 1 * 2 * 10);
  EXPECT_EQ(record.CamSize, 13);
  // Cubes are listed with z running fastest, then y, then x. Here z has 12 cells, so the
  // thirteenth cube is the first with y = 1.
  EXPECT_EQ(block->cubes->items()[1].cell, IVec3(0, 0, 1));
  EXPECT_EQ(block->cubes->items()[12].cell, IVec3(0, 1, 0));
  // The model is centred on the origin: (3 - 1) / 2 = 1, (4 - 1) / 2 = 1.5 and (12 - 1) / 2 = 5.5.
  EXPECT_EQ(block->cubes->Center(block->cubes->items()[0]), Vec3(-1, -1.5f, -5.5f));

  EXPECT_FALSE(Loader3D::Load(File({Size(2, 2, 2)})));
  // A slab two thick hides nothing, so this is exactly 100000 cubes and still allowed; the next
  // one has 100500.
  EXPECT_TRUE(Loader3D::Load(File({Block(250, 200, 2)})));
  EXPECT_FALSE(Loader3D::Load(File({Block(250, 201, 2)})));
}

TEST_F(VoxModelTest, NumbersFollowThePaletteAndEqualColoursShareOne) {
  const auto loaded = Loader3D::Load(
      File({Size(5, 1, 1),
            Voxels({{0, 0, 0, 4}, {1, 0, 0, 2}, {2, 0, 0, 200}, {3, 0, 0, 3}, {4, 0, 0, 5}}),
            Palette({kGreen, kRed, kGreen, kRed, kBlack.To32()})}));
  EXPECT_THAT(loaded.value().colors, ElementsAre(Color::From(kRed), Color::From(kGreen), kBlack));
  // Numbers go to the used colours in palette order: red at index 2 is 1, green at 3 is 2, black
  // at 5 is 3. Red at 4 shares number 1, and index 200, which the palette only pads, counts as
  // black. The unused green at index 1 takes no number.
  EXPECT_THAT(NumbersOf(*loaded->cubes), ElementsAre(1, 1, 3, 2, 3));
  CashImage3D record;
  record.Init(loaded->MV);
  EXPECT_EQ(record.colorCount, (std::map<int, int>{{1, 2}, {2, 1}, {3, 2}}));
}

TEST_F(VoxModelTest, AWrongTouchFlashesOnceAndARightOneColours) {
  const auto loaded = Loader3D::Load(
      File({Size(2, 1, 1), Voxels({{0, 0, 0, 1}, {1, 0, 0, 2}}), Palette({kRed, kGreen})}));
  VoxCubes& cubes = *loaded.value().cubes;
  EXPECT_EQ(cubes.TochCubeItem(0, 2), TouchResult::WrongNumber);
  Frames(4);
  // This second touch falls within the first flash and does not prolong it: three frames later the
  // cube is plain again.
  EXPECT_EQ(cubes.TochCubeItem(0, 2), TouchResult::WrongNumber);
  EXPECT_EQ(cubes.items()[0].flash, kGreen);
  Frames(3);
  EXPECT_FALSE(cubes.items()[0].flash);
  EXPECT_EQ(cubes.TochCubeItem(0, 1), TouchResult::Colored);
  EXPECT_EQ(cubes.TochCubeItem(0, 1), TouchResult::AlreadyColored);
}

TEST_F(VoxModelTest, AFingerReachesEveryCubeOfEveryPackedModel) {
  int models = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(ShareDir() + "/pack")) {
    if (file.path().extension() != ".vox") continue;
    ++models;
    const auto loaded = Loader3D::Load(AsBytes(ReadText(file.path())));
    const VoxCubes& cubes = *loaded.value().cubes;
    for (size_t index = 0; index < cubes.items().size(); ++index) {
      const IVec3 cell = cubes.items()[index].cell;
      EXPECT_TRUE(IsReachable(cubes, index))
          << file.path().filename() << " " << cell.x << " " << cell.y << " " << cell.z;
    }
  }
  // Without this, a run that found no models would pass with nothing checked.
  EXPECT_GE(models, 12);
}

}  // namespace
}  // namespace lumora
