// Particle emission, simulation and drawing.
#include "platform/gfx/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gfx/Camera.h"

namespace twelve {

void ParticleSystem::DeclareOperations(OperationTable& ops) {
  ops.Add("Play", &ParticleSystem::Play);
  ops.Add("Emit", &ParticleSystem::Emit);
}

// The first automatic play happens here; OnEnable handles later re-enabling, since it does nothing
// until started_ is set.
void ParticleSystem::Start() {
  started_ = true;
  if (playOnAwake && !emitting_) Play();
}

void ParticleSystem::OnEnable() {
  if (started_ && playOnAwake && !emitting_) Play();
}

// Particles still alive from an earlier run are kept; only the cycle clock and the fractional
// carry restart.
void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
  Emit(burstCount);
}

// Without `clear`, living particles play out, because Step moves them before it looks at
// emitting_.
void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // In world space a particle starts at the object's position and its direction is turned, then
  // normalised so scale does not alter speed. In local space it starts at the origin and Render
  // applies the transform.
  Affine2 toWorld = transform()->LocalToWorld();
  Vec2 origin = simulateInWorldSpace ? Vec2{toWorld.tx, toWorld.ty} : Vec2{};
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // With direction 90 and spread 30, angles fall between 75 and 105 degrees.
    float angle = (direction + rng_.Range(-spread / 2, spread / 2)) * Mathf::Deg2Rad;
    Vec2 dir{std::cos(angle), std::sin(angle)};
    if (simulateInWorldSpace) dir = toWorld.ApplyVector(dir).Normalized();
    Particle p;
    p.position = origin;
    p.velocity = dir * rng_.Range(startSpeedMin, startSpeedMax);
    p.age = 0;
    // Kept above zero because Render divides by it.
    p.lifetime = std::max(0.001f, rng_.Range(startLifetimeMin, startLifetimeMax));
    p.size = rng_.Range(startSizeMin, startSizeMax);
    p.color = Color::Lerp(startColor, startColorB, rng_.Value());
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() { Step(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Step(float dt) {
  if (dt <= 0) return;
  // Age and move; the dead are swapped out (order does not matter for additive-looking effects).
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The index stays put so the particle moved into this slot is handled next.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!emitting_) return;
  cycleTime_ += dt;
  rateCarry_ += rateOverTime * dt;
  // The fraction carries over: at 10 per second and dt 0.25, 2.5 emits 2, then 0.5 + 2.5 emits 3.
  int due = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(due);
  Emit(due);
  if (cycleTime_ >= duration) {
    if (looping) {
      // Subtracting rather than zeroing keeps the overshoot, so cycles do not drift.
      cycleTime_ -= duration;
      Emit(burstCount);
    } else {
      emitting_ = false;
    }
  }
}

void ParticleSystem::Render(const Camera* camera) {
  if (!camera || particles_.empty()) return;
  if (!sprite) sprite = Sprite::Circle(64);
  float ppu = camera->PixelsPerUnit();
  // Rebuilt only for a new sprite or a stale texture, so a later zoom scales the existing one.
  if (sprite != textureSprite_ || !texture_ || !texture_->valid()) {
    float biggest = std::max(startSizeMin, startSizeMax) * ppu;
    texture_ = sprite->TextureFor({biggest, biggest});
    textureSprite_ = sprite;
  }
  if (!texture_) return;
  Affine2 m = camera->WorldToPixels();
  if (!simulateInWorldSpace) m = m * transform()->LocalToWorld();
  for (const Particle& p : particles_) {
    float life = p.age / p.lifetime;
    float half = p.size * (shrink ? 1 - life : 1) * ppu * 0.5f;
    if (half < 0.25f) continue;
    Color c = p.color;
    if (fadeOut) c.a *= 1 - life;
    // Only the centre is transformed, so quads stay upright whatever the object's rotation.
    Vec2 centre = m.Apply(p.position);
    Vec2 corners[4] = {centre + Vec2{-half, -half}, centre + Vec2{half, -half}, centre + Vec2{half, half},
                       centre + Vec2{-half, half}};
    Graphics::DrawQuad(*texture_, corners, {}, c);
  }
}

}  // namespace twelve
