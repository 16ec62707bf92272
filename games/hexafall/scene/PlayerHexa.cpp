/*
 * Feeds the ball's position and contacts into `rules`, which decides the level, and copies the
 * verdict to the HexaFallGame singleton for others to read. ResetForLevel holds the ball still,
 * Release hands it to physics, and Update then asks the rules each frame until an outcome starts
 * the result. The camera follower runs in LateUpdate, after the ball's Update, and stops once the
 * level is lost.
 */
#include "games/hexafall/scene/PlayerHexa.h"

#include <cmath>

#include "games/hexafall/scene/HexaFallGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "shell/SoundController.h"

namespace twelve::hexafall {

namespace {
bool IsFinish(const Collision2D& c) { return c.gameObject && c.gameObject->CompareTag("Finish"); }
}  // namespace

// The controller's flags mirror the ball's rules, as the popup and the camera read them there.
void PlayerHexa::Publish() {
  if (HexaFallGame* game = HexaFallGame::Instance.get()) {
    game->CheckWin = rules.CheckWin;
    game->IsWin = rules.IsWin;
    game->IsLose = rules.IsLose;
  }
}

void PlayerHexa::ResetForLevel(Vec3 localPosition) {
  rules.Reset();
  if (Rigidbody2D* b = body.get()) {
    // Static keeps the ball hanging until Release; clearing both speeds stops the last level's
    // motion from carrying over.
    b->SetBodyType(RigidbodyType2D::Static);
    b->SetVelocity({0, 0});
    b->SetAngularVelocity(0);
  }
  transform()->localEulerAngles = {};
  transform()->localPosition = localPosition;
  Publish();
}

void PlayerHexa::Release() {
  if (Rigidbody2D* b = body.get()) b->SetBodyType(RigidbodyType2D::Dynamic);
}

void PlayerHexa::Update() {
  HexaFallGame* game = HexaFallGame::Instance.get();
  if (!game) return;
  Vec3 p = transform()->position();
  Outcome o = rules.Frame(Time::deltaTime(), p.x, p.y, game->FloorY());
  // Published before StartResult, so the flags already hold this frame's verdict when the result
  // begins.
  Publish();
  if (o != Outcome::None) game->StartResult();
}

void PlayerHexa::OnCollisionEnter2D(const Collision2D& c) {
  rules.ContactBegan(IsFinish(c));
  Publish();
}

void PlayerHexa::OnCollisionExit2D(const Collision2D& c) {
  rules.ContactEnded(IsFinish(c));
  Publish();
}

void PlayerHexa::OnTriggerEnter2D(const Collision2D& c) {
  // Once the level is decided, a star the ball still rolls through no longer counts and stays
  // visible.
  if (rules.Decided() || !c.gameObject) return;
  HexaFallGame* game = HexaFallGame::Instance.get();
  const std::string& tag = c.gameObject->tag;
  // Any other tag gives -1, which lights no mark, though the object touched is still switched off
  // below.
  int star = tag == "1" ? 0 : tag == "2" ? 1 : tag == "3" ? 2 : -1;
  if (star >= 0 && game && star < static_cast<int>(game->StarScore.size())) {
    if (GameObject* mark = game->StarScore[star].get()) mark->SetActive(true);
    if (SoundController* s = SoundController::Instance.get()) s->PlaySoundPickStar();
  }
  c.gameObject->SetActive(false);
}

void CameraFollowHexa::LateUpdate() {
  HexaFallGame* game = HexaFallGame::Instance.get();
  Transform* ball = target.get();
  Transform* bottom = targetBottom.get();
  if (!game || game->IsLose || !ball || !bottom) return;
  Vec3 cam = transform()->position();
  // The camera stops for good within 5 units of the floor, which keeps the platform in view.
  if (cam.y <= bottom->position().y + 5) return;
  Vec3 goal{offset.x, ball->position().y + offset.y, offset.z};
  // A critically damped approach (the usual smooth-damp step), one axis at a time.
  float dt = Time::deltaTime();
  auto damp = [&](float current, float to, float& v) {
    // With smoothTime 0.25 omega is 8; the lower bound avoids a division by zero.
    float omega = 2 / std::max(0.0001f, smoothTime);
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - to;
    float temp = (v + omega * change) * dt;
    v = (v - omega * temp) * e;
    return to + (change + temp) * e;
  };
  transform()->SetPosition({damp(cam.x, goal.x, velocity.x), damp(cam.y, goal.y, velocity.y), goal.z});
}

}  // namespace twelve::hexafall
