/*
 * Runs one target from its first turn to its burst. Start picks a layout and fills the rim, while
 * Rotate chains one turn to the next through the tween's completion callback. Each thrown knife
 * arrives through OnKnifeStuck, which fixes it to the wood and counts it; the one that reaches
 * totalKnife starts RelaseAllKnife. That routine scatters the pieces and hands control to the game
 * manager's NextLevel, which destroys this object. bursting_ marks the point after which knives
 * and turns are ignored.
 */
#include "games/knife/scene/Circle.h"

#include <string>

#include "games/knife/rules/StageRules.h"
#include "games/knife/scene/Apple.h"
#include "games/knife/scene/GameManager.h"
#include "games/knife/scene/GamePlayCrazyArrowManager.h"
#include "games/knife/scene/Knife.h"
#include "games/knife/scene/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/ParticleSystem.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Motions.h"
#include "services/PluginController.h"

namespace twelve::knife {

namespace {

EaseFn CurveOf(const std::string& name) {
  // An unknown ease name falls back to linear. The kind is captured by value, so the name is
  // looked up once and need not outlive this call.
  EaseKind kind = Ease::FromName(name).value_or(EaseKind::Linear);
  return [kind](float t) { return Ease::Evaluate(kind, t); };
}

// A debris piece thrown off the burst target: free to fall and turn, drawn in front of the target.
void Fling(GameObject* go, Vec2 impulse, int order) {
  // Stuck knives and apples were made kinematic, so the body is released before the impulse. The
  // old velocity is cleared to let the impulse alone set the path; the spin lies between -700 and
  // 700.
  Rigidbody2D* body = go->GetComponentInChildren<Rigidbody2D>(true);
  if (body) {
    body->SetKinematic(false);
    body->SetGravityScale(2.5f);
    body->SetFreezeRotation(false);
    body->SetAngularVelocity(Random::Range(-20.0f, 20.0f) * 35.0f);
    body->SetVelocity({0, 0});
    body->AddForce(impulse, ForceMode2D::Impulse);
  }
  if (SpriteRenderer* r = go->GetComponentInChildren<SpriteRenderer>(true)) r->sortingOrder = order;
}

}  // namespace

float Circle::Radius() const {
  CircleCollider2D* c = wood.get();
  return c ? c->radius : 0;
}

void Circle::Start() {
  GamePlayCrazyArrowManager* game = GamePlayCrazyArrowManager::instance.get();
  if (!isBoss)
    if (SpriteRenderer* r = sprite.get()) r->sprite = UsesBlueWood(GameManager::Stage()) ? blueWoodSprite : woodSprite;
  // Turning does not depend on the layout, so a target without layouts still turns.
  if (!RandomRotation.empty()) Rotate();
  if (RandomLevels.empty()) {
    Log::Warning("Knife target \"" + gameObject()->name + "\" has no layout; it stays bare");
    return;
  }
  currentLevelndex = Random::Range(0, static_cast<int>(RandomLevels.size()));
  Log::Info("Current Level" + std::to_string(currentLevelndex));
  const LevelVariation& level = RandomLevels[static_cast<size_t>(currentLevelndex)];
  // The apple and knife prefabs belong to the manager; without it the rim stays empty.
  if (!game) return;
  if (ShowsApples(level.applePosibility, Random::value()) && game->ApplePrefab) {
    for (float angle : level.AppleAngles) {
      GameObject* apple = GameObject::Instantiate(game->ApplePrefab, gameObject());
      setPosInCircle(transform(), apple->transform(), angle, kAppleGap, kAppleTurn);
      apple->transform()->localScale = {1, 1, 1};
    }
  }
  for (float angle : level.KnifeAngles) {
    GameObject* go = GameObject::Instantiate(game->knifePrefab, gameObject());
    if (Knife* k = go->GetComponent<Knife>()) {
      // Marked as already thrown and stuck. These knives are not added to hitedKnife, so they do
      // not count towards totalKnife.
      k->isHitted = true;
      k->isFire = true;
      k->SetColliders(true);
    }
    setPosInCircle(transform(), go->transform(), angle, kKnifeGap, kKnifeTurn);
    go->transform()->localScale = {kPlacedKnifeScale, kPlacedKnifeScale, 1};
  }
}

void Circle::Rotate() {
  int count = static_cast<int>(RandomRotation.size());
  // The index moves on before it is used, so a list of one repeats its only turn.
  currentRoationIndex = NextRotationIndex(currentRoationIndex, count);
  const RotationVariation& r = RandomRotation[static_cast<size_t>(currentRoationIndex)];
  // Each turn starts from an angle in [0, 360), so the value does not grow over a long stage: a
  // turn of 360 from 350 ends at 710, and the next starts at 350.
  float from = NormalizedAngle(transform()->localRotation());
  transform()->SetLocalRotation(from);
  // The callback may run after the target is gone, so it goes through a Ref rather than a bare
  // `this`.
  Ref<Circle> self(this);
  Motions::RotateLocal(transform(), from + r.z, r.time).Eased(CurveOf(r.curve)).WhenDone([self] {
    if (Circle* c = self.get(); c && !c->bursting_) c->Rotate();
  });
}

void Circle::setPosInCircle(Transform* target, Transform* object, float angle, float gap, float turnOffset) {
  CircleCollider2D* c = target->GetComponent<CircleCollider2D>();
  // The radius is unscaled because the result is a local position, which the target's own scale
  // then stretches. Without a collider the object sits just the gap away from the centre.
  RimPose pose = PlaceOnRim(c ? c->radius : 0, angle, gap, turnOffset);
  object->localPosition = {pose.x, pose.y, 0};
  object->SetLocalRotation(pose.rotation);
}

// Returns null for an empty prefab. The returned object lives for two seconds, so callers adjust
// it at once and do not keep it.
GameObject* Circle::PlayParticle(Vec3 position, const Prefab& particle) {
  if (!particle) return nullptr;
  GameObject* go = GameObject::Instantiate(particle, position);
  if (ParticleSystem* p = go->GetComponent<ParticleSystem>()) p->Play();
  Destroy(go, 2.0f);  // the burst is over by then
  return go;
}

void Circle::OnKnifeStuck(Knife* k) {
  if (!k || bursting_) return;
  GamePlayCrazyArrowManager* game = GamePlayCrazyArrowManager::instance.get();
  if (Rigidbody2D* body = k->rb.get()) {
    body->SetKinematic(true);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  // The blade sits where a knife placed at the bottom of the rim sits, whatever the step's overshoot.
  Vec3 centre = transform()->position();
  // World units are needed here, unlike in setPosInCircle, so the radius is scaled: centre y 2,
  // radius 1 and scale 1 put the knife at 2 - 1 - 0.12 = 0.88.
  float radius = Radius() * transform()->lossyScale().y;
  k->transform()->SetPosition({centre.x, centre.y - radius - kKnifeGap, k->transform()->position().z});
  k->transform()->SetRotation(0);
  // Parented after it has been placed upright in the world, so that it keeps this pose at the
  // moment of impact and then turns with the wood.
  k->transform()->SetParent(transform(), true);
  k->isHitted = true;
  hitedKnife.emplace_back(k);
  PlayParticle(k->transform()->position(), hitParticle);
  // Two legs of 0.05 seconds: a small jolt up and back again.
  Motions::MoveLocal(transform(), TweenAxis::Y, 0.1f, 0.05f).Repeat(2, LoopMode::PingPong);
  SoundManager* s = Sounds();
  // With totalKnife 6, knives 1 to 5 splash and the sixth bursts the target, unless the game is
  // already over.
  if (static_cast<int>(hitedKnife.size()) < totalKnife) {
    if (game)
      if (GameObject* splash = PlayParticle(game->circleSpawnPoint ? game->circleSpawnPoint->position() : centre,
                                            splashParticle)) {
        Camera* cam = Camera::main();
        // The target's radius as a share of half the view's width: radius 1, camera size 5 and
        // aspect 0.5 give 0.4.
        splashScale = cam ? Radius() / (cam->orthographicSize * cam->aspect()) : 1;
        splash->transform()->localScale = {splashScale, splashScale, splashScale};
      }
    if (s) s->PlaySingle(woodHitSfx, 1);
  } else if (!GameManager::isGameOver) {
    StartCoroutine(RelaseAllKnife());
    if (s) s->PlaySingle(LasthitSfx, 1);
  }
  GameManager::SetScore(GameManager::score() + 1);
}

Routine Circle::RelaseAllKnife() {
  // Set before the first wait, so that a knife arriving late is ignored and the turn callback does
  // not start another turn.
  bursting_ = true;
  Motions::StopAll(gameObject());
  // The stage has not advanced yet, so this picks the same wood that Start did; bosses use the
  // plain burst.
  const Prefab& burst = isBoss || !UsesBlueWood(GameManager::Stage()) ? WoodSplatParticle : BlueWoodSplatParticle;
  PlayParticle(transform()->position(), burst);
  int order = 0;
  if (SpriteRenderer* r = sprite.get()) {
    r->SetEnabled(false);
    order = r->sortingOrder + 1;
  }
  co_await WaitForSeconds{0.02f};
  // Collected first because flinging and DestroyMe may change the child list. Both placed and
  // thrown knives are here; a caught apple has already left. The raw pointers are used without a
  // wait in between.
  std::vector<GameObject*> children;
  for (int i = 0; i < transform()->childCount(); ++i) children.push_back(transform()->GetChild(i)->gameObject());
  for (GameObject* child : children) {
    if (child->CompareTag("Knife")) {
      // Colliders go off before the impulse, so the flying knives do not strike one another.
      if (Knife* k = child->GetComponent<Knife>()) k->SetColliders(false);
      Fling(child, {Random::Range(-10.0f, 10.0f), Random::Range(3.0f, 10.0f)}, order);
      if (Knife* k = child->GetComponent<Knife>()) k->DestroyMe();
    } else if (child->CompareTag("Apple")) {
      Fling(child, {Random::Range(-6.0f, 6.0f), Random::Range(3.0f, 10.0f)}, order);
      if (CircleCollider2D* c = child->GetComponent<CircleCollider2D>()) c->SetEnabled(false);
    }
  }
  if (CircleCollider2D* c = wood.get()) c->SetEnabled(false);
  co_await WaitForSeconds{1.5f};
  if (PluginController* ads = PluginController::Instance.get(); ads && ads->AdsNextLevelKnife == 1) ads->ShowAds();
  // Must stay last: NextLevel destroys this target.
  if (GamePlayCrazyArrowManager* game = GamePlayCrazyArrowManager::instance.get()) game->NextLevel();
}

void Circle::destroyMeAndAllKnives() {
  // A knife may have been destroyed since it stuck, so each Ref is checked.
  for (const Ref<Knife>& k : hitedKnife)
    if (Knife* knife = k.get()) Destroy(knife->gameObject());
  hitedKnife.clear();
  Destroy(gameObject());
}

}  // namespace twelve::knife
