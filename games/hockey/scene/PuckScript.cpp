/*
 * Runs the puck through a match: each physics step caps its speed, and each collision is sorted by
 * tag into goal, wall, paddle or nothing and answered with its own sound, push and score. A goal
 * raises WasGoal and starts ResetPuck, which lowers the flag after its wait and puts the puck back
 * at rest. WasGoal is static, so it is shared by every puck and has to be cleared when a new one
 * starts.
 */
#include "games/hockey/scene/PuckScript.h"

#include "games/hockey/rules/PuckRules.h"
#include "games/hockey/scene/ScoreScript.h"
#include "platform/gfx/ParticleSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "shell/SoundController.h"

namespace twelve::hockey {

bool PuckScript::WasGoal = false;

namespace {
void Sound(void (SoundController::*play)()) {
  if (SoundController* s = SoundController::Instance.get()) (s->*play)();
}
}  // namespace

void PuckScript::Start() {
  WasGoal = false;
  if (!rb) rb = GetComponent<Rigidbody2D>();
}

void PuckScript::FixedUpdate() {
  if (!rb) return;
  Vec2 v = rb->velocity();
  Point capped = CapSpeed({v.x, v.y}, MaxSpeed);
  // The body is written only when the cap changed a component, so a puck within MaxSpeed keeps the
  // velocity physics gave it.
  if (capped.x != v.x || capped.y != v.y) rb->SetVelocity({capped.x, capped.y});
}

void PuckScript::OnCollisionEnter2D(const Collision2D& c) {
  if (!rb || !c.gameObject) return;
  PuckContact contact = ClassifyContact(c.gameObject->tag, WasGoal);
  switch (contact.kind) {
    case ContactKind::GoalForPlayer1:
    case ContactKind::GoalForTop: {
      bool top = contact.kind == ContactKind::GoalForTop;
      Sound(&SoundController::PlaySoundHockeyHitGoal);
      if (ScoreScriptInstance) ScoreScriptInstance->Increment(top ? ScoreSide::AiScore : ScoreSide::PlayerScore);
      // Set after this contact was classified, so only later contacts, up to the end of ResetPuck,
      // are judged with a goal pending.
      WasGoal = true;
      rb->SetVelocity(rb->velocity() * static_cast<float>(Random().Range(double{kGoalSlowMin}, double{kGoalSlowMax})));
      StartCoroutine(ResetPuck(top));
      break;
    }
    case ContactKind::Wall:
      rb->SetPosition(rb->position() + Vec2{contact.nudge.x, contact.nudge.y});
      Sound(&SoundController::PlaySoundHockeyHitWall);
      PlayEffect(c.point, contact.direction);
      break;
    case ContactKind::Paddle:
      Sound(&SoundController::PlaySoundHockeyHitWall);
      // The boost may carry the puck past MaxSpeed; the next FixedUpdate brings it back under the
      // cap.
      rb->SetVelocity(rb->velocity() * kPaddleBoost);
      break;
    case ContactKind::None:
      break;
  }
}

Routine PuckScript::ResetPuck(bool didAiScore) {
  co_await WaitForSecondsRealtime{kResetSeconds};
  WasGoal = false;
  if (!rb) co_return;
  rb->SetPosition({0, 0});
  rb->SetVelocity({0, 0});
  Point p = ResetPlace(didAiScore);
  rb->SetPosition({p.x, p.y});
}

void PuckScript::CenterPuck(int LastResult) {
  Point p = ReplayPlace(LastResult);
  if (rb) rb->SetPosition({p.x, p.y});
}

void PuckScript::PlayEffect(Vec2 pos, int direction) {
  GameObject* spark = nullptr;
  // Sparks are pooled: the first inactive one is reused, and a new one is made only when all are
  // busy, so three overlapping hits leave three in the list.
  for (auto& e : ListEffect)
    if (e && !e->activeSelf()) {
      spark = e.get();
      break;
    }
  if (!spark) {
    if (!Effect) return;
    spark = GameObject::Instantiate(Effect, EffectParent.get());
    ListEffect.emplace_back(spark);
  }
  spark->SetActive(true);
  spark->transform()->SetPosition({pos.x, pos.y, 0});
  spark->transform()->localEulerAngles = {SparkAngle(direction), 90, 0};
  if (auto* ps = spark->GetComponent<ParticleSystem>()) {
    // The 2D particles fan out along the heading that turn gives their cone.
    ps->direction = SparkHeading(direction);
    ps->Play();
  }
}

}  // namespace twelve::hockey
