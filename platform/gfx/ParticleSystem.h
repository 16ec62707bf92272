// Small bursts of sprite particles (stars, confetti, sparks): emitted in a cone, pulled by gravity,
// fading and shrinking over their life. Simulated on scaled time unless asked otherwise.
#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/gfx/Renderer.h"
#include "platform/gfx/Sprite.h"

namespace twelve {

class ParticleSystem : public Renderer {
 public:
  SpritePtr sprite;  // a circle when empty
  float duration = 1;       // seconds of one emission cycle
  bool looping = false;     // start a new cycle (and burst) at the end of each one
  bool playOnAwake = true;  // play at the first frame (so fields set after creation apply) and on re-enable
  int burstCount = 10;      // particles emitted at the start of a cycle
  float rateOverTime = 0;   // further particles per second while a cycle runs
  int maxParticles = 100;
  float startLifetimeMin = 1, startLifetimeMax = 1;  // seconds
  float startSpeedMin = 2, startSpeedMax = 4;        // world units per second
  float startSizeMin = 0.2f, startSizeMax = 0.2f;    // world units
  Color startColor = Color::White();
  Color startColorB = Color::White();  // each particle takes a random mix of the two colours
  float direction = 90;     // cone axis, degrees from +x in the object's space
  float spread = 360;       // full cone angle, degrees
  Vec2 gravity{0, 0};       // world units per second squared
  bool fadeOut = true;      // alpha falls to 0 over the life
  bool shrink = true;       // size falls to 0 over the life
  bool useUnscaledTime = false;
  bool simulateInWorldSpace = true;  // false: particles move with the object

  void Play();
  // Stops emitting; live particles finish their life unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);
  // True while emitting or while particles are alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  void SetSeed(uint64_t seed) { rng_.Seed(seed); }

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void Render(const Camera* camera) override;
  void DeclareOperations(OperationTable& ops) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size;
    Color color;
  };
  void Step(float dt);
  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool started_ = false;
  float cycleTime_ = 0, rateCarry_ = 0;
  Rng rng_{0x9a27};
  TexturePtr texture_;
  SpritePtr textureSprite_;
};

}  // namespace twelve
