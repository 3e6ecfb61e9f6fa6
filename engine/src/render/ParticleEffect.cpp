/*
 * Simulates and draws a simple particle system. Update feeds the frame's game time to Simulate,
 * which ages and moves the live particles, drops the expired ones and turns elapsed time into new
 * ones through Emit. Draw builds one quad per visible particle. Stop ends emission only; live
 * particles carry on until they expire or Clear removes them.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Geometry.h"
#include "engine/Engine.h"
#include "engine/render/QualitySettings.h"

namespace engine {

void ParticleEffect::Awake() {
  // Seeding comes before Play, whose burst already draws from random_.
  random_.Seed(seed);
  if (playOnAwake) Play();
}

void ParticleEffect::Update() { Simulate(Engine::Current().Frame().gameDelta); }

void ParticleEffect::Play() {
  if (playing_) return;
  playing_ = true;
  playTime_ = 0;
  emitDebt_ = 0;
  Emit(TruncToInt32(std::floor(static_cast<double>(burst) * QualitySettings::ParticleDensity())));
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::Clear() { particles_.clear(); }

void ParticleEffect::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // 90 degrees is straight up, so a spread of 30 gives angles from 75 to 105.
    float angle = (90 + random_.Range(-spreadDegrees * 0.5f, spreadDegrees * 0.5f)) * std::numbers::pi_v<float> / 180;
    float speed = random_.Range(speedMin, speedMax);
    particles_.push_back({{0, 0}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0});
  }
}

void ParticleEffect::Simulate(double dt) {
  // Written as a negation so that NaN is turned away as well.
  if (!(dt > 0)) return;
  const float step = static_cast<float>(dt);
  for (Particle& p : particles_) {
    p.age += step;
    p.velocity.y -= gravity * step;
    p.position = p.position + p.velocity * step;
  }
  // Expiry runs before Emit, so a new particle starts at age 0 and first moves in the next step.
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
  if (!playing_) return;
  double emitFor = dt;
  // With a duration of 1, a playTime_ of 0.95 and a dt of 0.1, only the last 0.05 seconds emit.
  if (!loop && playTime_ + dt >= duration) {
    emitFor = std::max(0.0, duration - playTime_);
    playing_ = false;
  }
  playTime_ += dt;
  // The fraction is carried over between steps: at rate 10 and density 1, steps of 0.016 add 0.16
  // each, so the seventh one emits a particle.
  emitDebt_ += emitFor * rate * QualitySettings::ParticleDensity();
  int n = TruncToInt32(std::floor(emitDebt_));
  emitDebt_ -= n;
  Emit(n);
}

void ParticleEffect::Draw(DrawList& out, const DrawProjection& projection) const {
  if (!QualitySettings::ParticlesEnabled() || particles_.empty()) return;
  const GameObject& o = Owner();
  Color tint = Tint();
  DrawCommand& cmd = geom::NewGeometry(out, sprite);
  for (const Particle& p : particles_) {
    float t = lifetime > 0 ? Clamp01(p.age / lifetime) : 1;
    float half = LerpUnclamped(sizeStart, sizeEnd, t) * 0.5f;
    if (half <= 0) continue;
    Color c{LerpUnclamped(colorStart.r, colorEnd.r, t) * tint.r, LerpUnclamped(colorStart.g, colorEnd.g, t) * tint.g,
            LerpUnclamped(colorStart.b, colorEnd.b, t) * tint.b, LerpUnclamped(colorStart.a, colorEnd.a, t) * tint.a};
    const Vec2 local[4] = {{p.position.x - half, p.position.y - half}, {p.position.x - half, p.position.y + half},
                           {p.position.x + half, p.position.y + half}, {p.position.x + half, p.position.y - half}};
    Vec2 q[4];
    for (int i = 0; i < 4; ++i) q[i] = projection.ToScreen(o.TransformPoint(local[i]));
    geom::AddQuad(cmd, q, c);
  }
  // If every particle was skipped for its size, the command is still the last in the list and is
  // taken out again.
  if (cmd.indices.empty()) out.commands.pop_back();
}

}  // namespace engine
