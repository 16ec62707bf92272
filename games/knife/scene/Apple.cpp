/*
 * Pays one apple when an object tagged "Knife" enters its trigger, then hides the fruit and leaves
 * only the splat playing until the object is destroyed.
 */
#include "games/knife/scene/Apple.h"

#include "games/knife/scene/GameManager.h"
#include "games/knife/scene/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/ParticleSystem.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace twelve::knife {

void Apple::Awake() {
  if (!rb) rb = GetComponentInChildren<Rigidbody2D>(true);
  if (Rigidbody2D* body = rb.get()) body->SetKinematic(true);
}

void Apple::OnTriggerEnter2D(const Collision2D& c) {
  if (c.gameObject && c.gameObject->CompareTag("Knife")) Hit();
}

void Apple::Hit() {
  // Set before anything else happens, so further trigger events pay nothing.
  if (paid) return;
  paid = true;
  if (SoundManager* s = Sounds()) s->PlaySingle(appleHitSfx, 1);
  GameManager::SetApple(GameManager::Apple() + 1);
  // Detached so that the splat neither turns with the target nor goes when the target is flung
  // apart or destroyed.
  transform()->SetParent(nullptr, true);
  if (CircleCollider2D* col = collider.get()) col->SetEnabled(false);
  if (SpriteRenderer* r = Sprite.get()) r->SetEnabled(false);
  if (ParticleSystem* p = splatApple.get()) p->Play();
  Destroy(gameObject(), 3.0f);
}

}  // namespace twelve::knife
