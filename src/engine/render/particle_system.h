#pragma once

#include "engine/render/drawable.h"

namespace lumora {

// Each particle draws its own value between the two.
struct Between {
  float min = 0, max = 0;
};

// Lengths are in the node's own units, angles in degrees from the +x axis.
struct ParticleStyle {
  int burst = 0;
  float per_second = 0;
  // How long `per_second` goes on, unless it loops.
  float seconds = 0;
  bool loops = false;

  // Particles appear anywhere in the node's rectangle.
  Between lifetime{1, 1};
  Between size{1, 1};
  Between speed;
  Between direction{0, 360};
  Between spin;
  float gravity = 0;
  // The share of its speed a particle loses in a second.
  float drag = 0;
  // Grows from nothing and shrinks again, instead of fading out.
  bool twinkles = false;

  std::vector<Color> colors{kWhite};
  // None gives squares.
  TexturePtr texture;
};

// Small textured quads that live for a moment, in the UI or in the world, on game time.
class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(ParticleStyle style) : style(std::move(style)) {}

  void Play();
  // Removes every particle and stops emitting.
  void Clear();
  // True while it emits or a particle lives.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

  void Draw(const DrawContext& context) override;

  ParticleStyle style;
  bool plays_on_enable = true;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, spin;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void Update() override;
  void Emit();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float played_for_ = 0;
  float owed_ = 0;
};

}  // namespace lumora
