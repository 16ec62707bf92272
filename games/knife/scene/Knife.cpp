/*
 * Carries a knife from waiting, through its throw, to stuck or failed. ThrowKnife releases the
 * body and sets isFire; each physics step then sweeps the blade's path for apples until isHitted
 * ends the flight. A contact with wood goes to Circle::OnKnifeStuck, while one with a thrown or
 * placed knife goes to Fail, which ends the run through the manager half a second later.
 * GameManager::isGameOver is shared by the knives and blocks further throws and hits.
 */
#include "games/knife/scene/Knife.h"

#include <cmath>

#include "games/knife/scene/Apple.h"
#include "games/knife/scene/Circle.h"
#include "games/knife/scene/GameManager.h"
#include "games/knife/scene/GamePlayCrazyArrowManager.h"
#include "games/knife/scene/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Physics2DQuery.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Motions.h"
#include "shell/SettingController.h"

namespace twelve::knife {

// Fail's delayed Invoke looks the operation up by this string, so the two must stay the same.
void Knife::DeclareOperations(OperationTable& ops) { ops.Add("gameOver", &Knife::gameOver); }

void Knife::FindBody() {
  if (!rb) rb = GetComponentInChildren<Rigidbody2D>(true);
}

void Knife::Awake() {
  FindBody();
  if (Rigidbody2D* body = rb.get()) body->SetKinematic(true);
}

void Knife::Start() {
  FindBody();
  if (Rigidbody2D* body = rb.get()) body->SetKinematic(true);
}

void Knife::SetColliders(bool on) {
  if (BoxCollider2D* b = blade.get()) b->SetEnabled(on);
  if (BoxCollider2D* h = handle.get()) h->SetEnabled(on);
}

void Knife::ThrowKnife() {
  if (isFire || GameManager::isGameOver) return;
  FindBody();
  isFire = true;
  SetColliders(true);
  if (Rigidbody2D* body = rb.get()) {
    body->SetKinematic(false);
    body->AddForce({0, speed}, ForceMode2D::Impulse);
  }
  if (SoundManager* s = Sounds()) s->PlaySingle(ThrowKnifeSfx, 1);
}

void Knife::DestroyMe() {
  if (SpriteRenderer* r = sprite.get()) {
    Ref<SpriteRenderer> ref(r);
    Motions::Fade([ref] { return ref ? ref->color : Color::White(); },
                  [ref](Color c) {
                    if (SpriteRenderer* x = ref.get()) x->color = c;
                  },
                  0, 2.0f)
        .OwnedBy(gameObject());
  }
  Destroy(gameObject(), 2.0f);
}

void Knife::gameOver() {
  if (GamePlayCrazyArrowManager* game = GamePlayCrazyArrowManager::instance.get()) game->GameOver();
}

void Knife::Fail() {
  isHitted = true;
  GameManager::isGameOver = true;
  SetColliders(false);
  if (SoundManager* s = Sounds()) {
    s->PlaySingle(knifeClashSfx, 1);
    s->playVibrate();
  }
  if (Rigidbody2D* body = rb.get()) {
    body->SetFreezeRotation(false);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(Random::Range(20.0f, 50.0f) * 25.0f);
    body->AddForce({Random::Range(-5.0f, 5.0f), -30.0f}, ForceMode2D::Impulse);
  }
  DestroyMe();
  // Runs 1.5 s before DestroyMe removes the object; with a delay over 2 s the knife would be gone
  // before the call.
  Invoke("gameOver", 0.5f);
  Log::Info("Game  Over from Knife");
  SettingController::Haptic();
}

Vec2 Knife::BladeTop() const {
  BoxCollider2D* b = blade.get();
  Vec2 local = b ? Vec2{b->offset.x, b->offset.y + b->size.y / 2} : Vec2{};
  Vec3 world = transform()->TransformPoint({local.x, local.y, 0});
  return {world.x, world.y};
}

void Knife::FixedUpdate() {
  if (isFire && !isHitted) SweepApples();
}

void Knife::SweepApples() {
  Vec2 top = BladeTop();
  // The first step after the throw has no earlier position to measure from, so it only records
  // one.
  if (!swept_) {
    swept_ = true;
    lastTop_ = top;
    return;
  }
  Vec2 centre{(top.x + lastTop_.x) / 2, (top.y + lastTop_.y) / 2};
  // The flight is vertical, so only y counts: a top moving from 0 to 0.9 gives a box centred at
  // 0.45 and 0.95 long.
  float length = std::fabs(top.y - lastTop_.y) + 0.05f;
  BoxCollider2D* b = blade.get();
  float width = b ? b->size.x * transform()->lossyScale().x : 0.2f;
  lastTop_ = top;
  for (Collider2D* c : Physics2DQuery::OverlapBoxAll(centre, {width, length}, 0))
    if (c->gameObject()->CompareTag("Apple"))
      if (Apple* apple = c->gameObject()->GetComponent<Apple>()) apple->Hit();
}

void Knife::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.gameObject) return;
  // Pays the last stretch before the contact is handled, because once isHitted is set FixedUpdate
  // sweeps no more.
  if (isFire && !isHitted) SweepApples();
  if (c.gameObject->CompareTag("Knife")) {
    Knife* other = c.gameObject->GetComponentInParent<Knife>();
    if (!isHitted && isFire && other && other->isFire && !GameManager::isGameOver) Fail();
    return;
  }
  if (c.gameObject->CompareTag("Wood") && !isHitted && !GameManager::isGameOver) {
    if (Circle* target = c.gameObject->GetComponentInParent<Circle>()) target->OnKnifeStuck(this);
    SettingController::Haptic();
  }
}

}  // namespace twelve::knife
