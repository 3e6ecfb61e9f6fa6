#pragma once
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

// Simple deterministic particles in game time, each effect with its own random stream.
// Play does nothing while playing; Stop ends emission and lets live particles finish; Clear
// removes them. Low quality emits nothing; High emits half as many again.
class ParticleEffect : public Renderer {
 public:
  std::uint64_t seed = 1;
  bool playOnAwake = false;
  bool loop = true;
  double duration = 1;         // emission time of one play when not looping
  float rate = 20;             // particles per second
  int burst = 0;               // emitted at once when a play starts
  float lifetime = 1;          // seconds
  float speedMin = 1, speedMax = 2;  // world units per second, in a random direction upwards
  float spreadDegrees = 60;    // around straight up
  float gravity = 0;           // world units per second squared, downwards
  float sizeStart = 0.2f, sizeEnd = 0;
  Color colorStart{1, 1, 1, 1}, colorEnd{1, 1, 1, 0};
  int maxParticles = 200;
  std::string sprite;          // empty: squares

  void Play();
  void Stop();
  void Clear();
  bool IsPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  std::size_t ParticleCount() const { return particles_.size(); }

  // Advances by `dt` of game time (Update does this each frame).
  void Simulate(double dt);

  void Awake() override;
  void Update() override;
  void Draw(DrawList& out, const DrawProjection& projection) const override;

 private:
  struct Particle {
    Vec2 position, velocity;  // local to the effect's object
    float age = 0;
  };
  void Emit(int count);

  Random random_;
  bool playing_ = false;
  double playTime_ = 0;
  double emitDebt_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace engine
