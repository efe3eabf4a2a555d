/*
 * Measures the 3D scene on generated balls of cubes: orbiting, colouring, opening and memory. Ball
 * encodes a model, OpenMs sends the game to it, and Cubes then gives the cubes of the scene that
 * is open. Anything that reads Cubes or the camera therefore has to come after an opening.
 */
#include "coloring2d/palette/colors_panel.h"
#include "engine/renderer.h"
#include "pack/models/vox_file.h"
#include "ratio.h"
#include "voxel/screen/touch_manager.h"
#include "voxel/session/game_controller.h"
#include "voxel/session/game_scene.h"

namespace lumora {
namespace {

constexpr int kSmall = 500, kMedium = 2'000, kLarge = 20'000;
constexpr int kColors = 8;

// A striped ball with about that many cubes on its surface.
std::shared_ptr<CashImage3D> Ball(int cubes) {
  // For 500 cubes the radius is about 7.37 and the side 15. The side is always odd, so a single
  // cell lies at the centre.
  const float radius = std::sqrt(float(cubes) / 10.3f) + 0.4f;
  const int side = 2 * int(radius) + 1;
  pack::Model ball{.size = IVec3(side)};
  for (uint8_t i = 0; i < kColors; ++i) ball.colors.push_back({uint8_t(30 * i), 120, 200, 255});
  for (int i = 0; i < side * side * side; ++i) {
    const IVec3 cell(i % side, i / side % side, i / side / side);
    if (glm::length(Vec3(cell - side / 2)) > radius) continue;
    // Colours go by height: with a side of 15, rows 0 to 14 give 0 to 7, within the palette.
    ball.voxels.push_back({cell, cell.y * kColors / side});
  }
  return std::make_shared<CashImage3D>(CashImage{pack::EncodeVox(ball)});
}

// From the request to the first drawn frame with the palette bar.
double OpenMs(BenchGame& game, const std::shared_ptr<CashImage3D>& model,
              const std::shared_ptr<SavedWorkData3D>& work = nullptr) {
  ImageInfo picture("ball");
  picture.Is3D = true;
  return TimeMs([&] {
    NavigationService::Navigate(std::make_shared<GameNavigationArgs>(picture, model, work));
    // A palette bar may already exist from an earlier opening, so a frame runs before the wait
    // looks for one.
    game->Frame();
    game->WaitUntil([] { return ColorsPanel::Existing() != nullptr; });
    game->DrawFrame();
  });
}

const VoxCubes& Cubes() { return *GameController::Instance().Cubes(); }

// Every open face of the ball as one mesh under the plainest shader, seen as the game sees it.
double PlainMeshMs() {
  std::vector<Quad> faces;
  for (const VoxCubeItem& cube : Cubes().items()) {
    for (const Vec2 turn : {Vec2(0, 0), {0, 90}, {0, 180}, {0, 270}, {90, 0}, {270, 0}}) {
      const Quat rotation = Euler(turn.x, turn.y, 0);
      // Rounding clears the small errors of the rotation, so that the normal converts to a step of
      // exactly one cell.
      const Vec3 normal = glm::round(Vec3(-Compose(Vec3(0), rotation, Vec3(1))[2]));
      // A face against a neighbouring cube cannot be seen, so it is left out.
      if (Cubes().grid().At(cube.cell + IVec3(normal))) continue;
      faces.push_back(MakeQuad(Compose(Cubes().Center(cube) + normal / 2.f, rotation, Vec3(1)),
                               {-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}, cube.Color.To32()));
    }
  }
  constexpr int kLayer = 5;
  Node& node = World::Get().SceneRoot().AddChild("PlainMesh");
  node.layer = kLayer;
  auto& plain = node.Add<MeshRenderer>();
  plain.mesh = std::make_shared<Mesh>();
  plain.mesh->SetQuads(std::move(faces));
  plain.material = Material::Make("Default");
  plain.material->solid = true;
  plain.material->blends = false;

  Camera& camera = *TouchManager::Instance().cam;
  // From here on the camera draws the plain mesh alone and is not set back, so the game's own
  // frames must be timed beforehand.
  camera.culling_mask = LayerMask(kLayer);
  camera.background = kWhite;
  return MedianMs(101, [&] {
    DrawList list;
    camera.Gather(list);
    list.Execute();
    Renderer::Finish();
  });
}

// Of touches that each colour a cube, without the frames between them.
double ColorOneCubeMs(int cubes) {
  BenchGame game;
  OpenMs(game, Ball(cubes));
  const TouchManager& touch = TouchManager::Instance();
  std::vector<double> times;
  for (size_t i = 0; i < Cubes().items().size() && times.size() < 101; ++i) {
    const VoxCubeItem& cube = Cubes().items()[i];
    const Vec2 point = touch.cam->WorldToScreen(Cubes().Center(cube));
    // Skips a cube hidden behind another: a touch at its centre would land on the nearer one.
    if (touch.CubeAt(point) != i) continue;
    // Selects the cube's own colour first, so that the touch is a right one.
    Loader3D::CurrentIndex() = cube.ColorIndex;
    times.push_back(TimeMs([&] { touch.CheckCube(point, true); }));
    game->Frame();
  }
  return Median(std::move(times));
}

double MedianOpenMs(int cubes, bool restored) {
  BenchGame game;
  const auto model = Ball(cubes);
  // This opening is not timed. It gives the number of cubes that the saved progress must match,
  // and spares the timed ones the costs of a first opening.
  OpenMs(game, model);
  const auto work = restored ? std::make_shared<SavedWorkData3D>() : nullptr;
  if (work) work->Progress.assign(Cubes().items().size(), true);
  return MedianMs(5, [&] { OpenMs(game, model, work); });
}

}  // namespace

RATIO("A frame orbiting 20,000 cubes, in plain meshes of their open faces", 2.5) {
  BenchGame game;
  OpenMs(game, Ball(kLarge));
  game->Wait(1);
  OrbitCamera& camera = *GameScene::Instance()->mainCamera;
  const double frame = MedianMs(101, [&] {
    camera.Orbit({10, 0});
    game->DrawFrame();
  });
  // The frame is already measured, as PlainMeshMs changes the camera.
  return frame / PlainMeshMs();
}

RATIO("Picking and colouring one cube of 20,000, against one of 500", 4) {
  return ColorOneCubeMs(kLarge) / ColorOneCubeMs(kSmall);
}

RATIO("Opening 20,000 new cubes, against 2,000", 15) {
  // Ten times the cubes may cost fifteen times as much, which leaves some room above growth in
  // step with the count.
  return MedianOpenMs(kLarge, false) / MedianOpenMs(kMedium, false);
}

RATIO("Opening 20,000 restored cubes, against 2,000", 15) {
  return MedianOpenMs(kLarge, true) / MedianOpenMs(kMedium, true);
}

RATIO("Memory for each of 20,000 cubes, in KB", 2) {
  BenchGame game;
  // Built before the first reading, so the model's own bytes are in both and cancel out. Opening a
  // small ball likewise puts what the scene itself needs into the first.
  const auto large = Ball(kLarge);
  OpenMs(game, Ball(kSmall));
  const size_t before = ResidentBytes();
  OpenMs(game, large);
  // Converts before subtracting, as unsigned sizes would wrap round if memory had shrunk.
  return (double(ResidentBytes()) - double(before)) / 1024 / double(Cubes().items().size());
}

}  // namespace lumora
