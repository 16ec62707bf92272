// A knife: held at the spawn point, thrown straight up by an impulse, stuck into the wood, or failed
// against a knife already stuck (the run ends half a second later). Its two box colliders always switch
// together.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collision2D.h"

namespace twelve {
class BoxCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace twelve

namespace twelve::knife {

class Knife : public Component, public ICollisionEnter2DHandler {
 public:
  float speed = 1;        // the throw impulse
  bool isFire = false;    // thrown, or placed in a target
  bool isHitted = false;  // stuck, placed, or failed
  Ref<Rigidbody2D> rb;
  Ref<BoxCollider2D> blade, handle;
  Ref<SpriteRenderer> sprite;
  std::shared_ptr<AudioClip> knifeClashSfx, ThrowKnifeSfx;

  void Awake() override;
  void Start() override;
  void DeclareOperations(OperationTable& ops) override;

  void ThrowKnife();
  void SetColliders(bool on);
  // Fades out over 2 s, then goes.
  void DestroyMe();
  void gameOver();

  void OnCollisionEnter2D(const Collision2D& c) override;
  // A thrown knife covers more than an apple in one step, so the apples on the stretch its blade swept
  // since the last step are paid here, beside their own trigger contact.
  void FixedUpdate() override;
  void SweepApples();

 private:
  void FindBody();
  void Fail();
  Vec2 BladeTop() const;
  bool swept_ = false;
  Vec2 lastTop_;
};

}  // namespace twelve::knife
