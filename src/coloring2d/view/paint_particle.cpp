/*
 * Takes a pooled splash, sizes it against the camera's zoom, recolours it and plays it from the
 * start.
 */
#include "coloring2d/view/paint_particle.h"

#include "app/pools/object_pooling_manager.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"

namespace lumora {

void PlayParticle(const std::string& name, const Camera& camera, Color color, Vec3 position) {
  const Ref<Node> splash =
      ObjectPoolingManager::Instance().SpawnPooling(name, position, camera.node().rotation);
  // In canvas units: 1600 pixels at 2 per unit make 800. An orthographic size of 4 at node scale 1
  // then gives a scale of 8 / 800 = 0.01.
  const float view_height = camera.PixelRect().height / Screen::PixelsPerCanvasUnit();
  splash->scale = Vec3(2 * camera.orthographic_size * camera.node().scale.y / view_height);

  // Lighter and darker drops still show over cells of the colour itself.
  ParticleSystem& drops = *splash->Get<ParticleSystem>();
  drops.style.colors = {color, Lerp(color, kWhite, 0.45f), Lerp(color, kBlack, 0.15f)};
  // A pooled splash may still hold drops from its last use.
  drops.Clear();
  drops.Play();
}

}  // namespace lumora
