/*
 * Simulates particles on the CPU and draws each as a quad of its own. Play starts emission and
 * fires the burst, Update ages and moves the living before it adds new ones, and Draw derives size
 * and fade from age. Disabling the component clears everything.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace lumora {
namespace {

float Pick(Between range) { return Random::Range(range.min, range.max); }

}  // namespace

void ParticleSystem::Play() {
  emitting_ = style.per_second > 0;
  // Particles that still live are kept, so playing again adds to them.
  played_for_ = owed_ = 0;
  for (int i = 0; i < style.burst; ++i) Emit();
}

void ParticleSystem::Clear() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Draw(const DrawContext& context) {
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    // The sine takes the size from 0 through its full value at half of life and back to 0.
    const float size = particle.size * (style.twinkles ? std::sin(life * kPi) : 1);
    // Stays at 1 for the first two thirds of life, then falls in a straight line: at 5/6 it is
    // 0.5.
    const float fade = style.twinkles ? 1 : Clamp01(3 * (1 - life));

    DrawContext own = context;
    own.matrix *=
        Compose({particle.position, 0}, Euler(0, 0, particle.spin * particle.age), {size, size, 1});
    own.AddRect({-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1},
                particle.color.WithAlpha(particle.color.a * fade), style.texture.get());
  }
}

void ParticleSystem::OnEnable() {
  if (plays_on_enable) Play();
}

void ParticleSystem::Update() {
  const float delta = Time::Delta();
  for (Particle& particle : particles_) {
    particle.age += delta;
    // The power makes the loss independent of frame rate: a drag of 0.25 leaves 0.75 of the speed
    // after a second, however many frames it took.
    particle.velocity *= std::pow(1 - style.drag, delta);
    particle.velocity.y -= style.gravity * delta;
    particle.position += particle.velocity * delta;
  }
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });

  if (!emitting_) return;
  // The fraction is carried over: 20 per second over 0.125 s owes 2.5, so two appear now and 0.5
  // waits.
  for (owed_ += style.per_second * delta; owed_ >= 1; --owed_) Emit();
  played_for_ += delta;
  emitting_ = style.loops || played_for_ < style.seconds;
}

void ParticleSystem::Emit() {
  const Rect area = node().LocalRect();
  const float direction = glm::radians(Pick(style.direction));
  // An empty list of colours makes at() throw.
  particles_.push_back({
      .position = {Pick({area.x, area.Max().x}), Pick({area.y, area.Max().y})},
      .velocity = Vec2(std::cos(direction), std::sin(direction)) * Pick(style.speed),
      .age = 0,
      .lifetime = Pick(style.lifetime),
      .size = Pick(style.size),
      .spin = Pick(style.spin),
      .color = style.colors.at(Random::Range(0, int(style.colors.size()))),
  });
}

}  // namespace lumora
