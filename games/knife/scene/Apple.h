// An apple on the rim of a target: a knife passing through it pays one apple and flies on.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/Collision2D.h"

namespace twelve {
class CircleCollider2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace twelve

namespace twelve::knife {

class Apple : public Component, public ITriggerEnter2DHandler {
 public:
  Ref<ParticleSystem> splatApple;
  Ref<SpriteRenderer> Sprite;
  Ref<CircleCollider2D> collider;
  Ref<Rigidbody2D> rb;
  std::shared_ptr<AudioClip> appleHitSfx;
  bool paid = false;

  void Awake() override;
  void OnTriggerEnter2D(const Collision2D& c) override;
  // A knife went through: one apple, paid once.
  void Hit();
};

}  // namespace twelve::knife
