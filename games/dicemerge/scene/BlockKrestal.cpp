/*
 * Shows one die's value and carries it through its motions. Tweens do the straight slides, turns
 * and shrinking, while Update moves the die by hand along the curve that MoveCurve starts and the
 * spiral that XoanOc starts, each switched by its own flags. The straight moves stop the tweens
 * already on the object, so the last request wins. Tween callbacks hold a Ref and test it, because
 * the die may be destroyed while they are pending. A die that goes to the pocket or into the
 * spiral destroys its own object at the end.
 */
#include "games/dicemerge/scene/BlockKrestal.h"

#include <algorithm>
#include <cmath>

#include "games/dicemerge/scene/GameKrestal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Motions.h"

namespace twelve::dicemerge {

namespace {
constexpr float kDip = 0.06f;

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
}  // namespace

void BlockKrestal::ShowSprite(int spriteIndex) {
  SpriteRenderer* r = ImageSo.get();
  if (!r) return;
  if (GameKrestal* game = GameKrestal::Instance.get()) r->sprite = game->DiceSprite(spriteIndex);
}

// Besides the face this resets scale and rotation, so a die left tilted or shrunk comes back
// upright at 0.9. Each call, zero included, is counted in the game's tally, which feeds the draw
// range, so repeating it with an unchanged value still has an effect.
void BlockKrestal::SetNumber(int v) {
  Number = v;
  transform()->localScale = {0.9f, 0.9f, 1};
  transform()->localEulerAngles = {};
  if (GameKrestal* game = GameKrestal::Instance.get()) game->CountShown(v);
  if (v == 0) {
    Motions::StopAll(gameObject());
    SetActive(false);
    return;
  }
  SetActive(true);
  // Faces are indexed from 0: value 3 takes sprite 2, 7 takes sprite 6 and 8 takes sprite 7.
  ShowSprite(v <= 6 ? v - 1 : (v == 7 ? 6 : 7));
}

void BlockKrestal::SetBlock(int v) {
  Number = v;
  if (v != 0) SetActive(true);
}

// Changes the face only. Number keeps its old value, so a copy whose Number is still 0 passes the
// test in GoToPocket.
void BlockKrestal::SetNumberMerge(int v) {
  if (v == 0) return;
  if (v >= 7) {
    ShowSprite(6);
    return;
  }
  SetActive(true);
  ShowSprite(v - 1);
}

void BlockKrestal::SetTheme() {
  if (Number != 0) ShowSprite(std::clamp(Number, 1, 8) - 1);
}

// Hiding keeps the object running, so a hidden die still finishes its flight.
void BlockKrestal::SetActive(bool on) {
  if (SpriteRenderer* r = ImageSo.get()) r->SetEnabled(on);
}

bool BlockKrestal::Shown() const {
  SpriteRenderer* r = ImageSo.get();
  return r && r->enabled() && gameObject()->activeInHierarchy();
}

void BlockKrestal::MoveTo(Vec3 pos, float time, float delay, bool isLocal) {
  Motions::StopAll(gameObject());
  (isLocal ? Motions::MoveLocal(transform(), pos, time) : Motions::Move(transform(), pos, time))
      .After(delay)
      .Eased(EaseKind::OutQuad);
}

void BlockKrestal::MoveToBounce(Vec3 pos, float time) {
  Motions::StopAll(gameObject());
  // From above the die overshoots below its cell and settles back up; from below the other way round.
  float dip = pos.y >= transform()->localPosition.y ? kDip : -kDip;
  Transform* t = transform();
  Ref<BlockKrestal> self(this);
  // The first slide ends 0.06 past the cell and the second takes 0.1 s to come back, so the die
  // rests only after time + 0.1.
  Motions::MoveLocal(t, pos + Vec3{0, dip, 0}, time).Eased(EaseKind::OutBack).WhenDone([self, pos] {
    if (BlockKrestal* b = self.get()) Motions::MoveLocal(b->transform(), pos, 0.1f).Eased(EaseKind::Linear);
  });
}

// The start point is taken now, before the delay, so the die must already stand where the flight
// is to begin.
void BlockKrestal::MoveCurve(Vec3 end, Vec3 control, float time, float delay, bool refresh) {
  PosSpawn = transform()->localPosition;
  TimeFinish = time;
  if (refresh) IsRotate = true;
  if (curveStart_.IsRunning()) StopCoroutine(curveStart_);
  curveStart_ = StartCoroutine(CurveAfter(delay, end, control));
}

Routine BlockKrestal::CurveAfter(float delay, Vec3 end, Vec3 control) {
  co_await WaitForSeconds{delay};
  PosEnd = end;
  TrungGian = control;
  TimeAdd = 0;
  IsRun = true;
}

void BlockKrestal::MoveToNumber(Vec3 pos, float time, int number, int order) {
  Number = number;
  Motions::StopAll(gameObject());
  Ref<BlockKrestal> self(this);
  Motions::MoveLocal(transform(), pos, time)
      .After(order * 0.05f)
      .Eased(EaseKind::OutQuad)
      .WhenDone([self] {
        if (BlockKrestal* b = self.get()) b->GoToPocket();
      });
}

void BlockKrestal::GoToPocket() {
  if (Number != 0) return;  // a die that keeps a value stays where it is
  GameKrestal* game = GameKrestal::Instance.get();
  if (!game) return;
  int k = transform()->position().x > 0 ? 0 : 1;
  Transform* pocket = game->Pocket[k].get();
  Transform* control = game->TrungGian[k].get();
  if (!pocket || !control) return;
  float r = Random::Range(0.0f, 2.0f);
  MoveCurve(pocket->localPosition - Vec3{r, 0, 0}, control->localPosition, 0.8f, 0, true);
  Ref<BlockKrestal> self(this);
  // The shrink sets the die's lifetime: after 0.6 s it is counted and destroyed, while the curve
  // is timed for 0.8 s.
  Motions::Scale(transform(), 0.3f, 0.6f).Eased(EaseKind::OutQuad).WhenDone([self] {
    BlockKrestal* b = self.get();
    if (!b) return;
    if (GameKrestal* g = GameKrestal::Instance.get()) g->CountIntoPocket();
    Destroy(b->gameObject());
  });
}

// Three relative turns of 14.4, -28.8 and 14.4 degrees add up to zero. The closing SetNumber then
// draws the face for Number, which is how a merged die gets its new face.
void BlockKrestal::RotateQuaLai() {
  Ref<BlockKrestal> self(this);
  Transform* t = transform();
  Motions::RotateLocal(t, 14.4f, 0.05f).Offset().After(0.1f).WhenDone([self] {
    BlockKrestal* b = self.get();
    if (!b) return;
    Motions::RotateLocal(b->transform(), -28.8f, 0.1f).Offset().WhenDone([self] {
      BlockKrestal* b2 = self.get();
      if (!b2) return;
      Motions::RotateLocal(b2->transform(), 14.4f, 0.05f).Offset().WhenDone([self] {
        if (BlockKrestal* b3 = self.get()) b3->SetNumber(b3->Number);
      });
    });
  });
}

void BlockKrestal::XoanOc(Vec3 centre) {
  StartPosXoan = centre;
  Vec3 p = transform()->localPosition;
  float d = std::hypot(p.x - centre.x, p.y - centre.y);
  // The spiral lasts one second per unit of distance: a die 0.6 away takes 0.6 s.
  timeMove = radius = d;
  if (d < 0.1f) {
    timeMove = 1;
    IsXoayTruc = true;
    Motions::RotateLocal(transform(), 720, 1.1f).Offset().Eased(EaseKind::OutQuad);
  } else {
    // The signed angle from straight up to the die, about the screen's normal.
    StartAngle = std::atan2(-(p.x - centre.x), p.y - centre.y) * 180.0f / 3.14159265f;
    Motions::RotateLocal(transform(), 144, d + 0.1f).Offset().Eased(EaseKind::OutQuad);
    IsMoveXoanOc = true;
  }
  StartTimeMove = timeMove;
}

void BlockKrestal::Update() {
  float dt = Time::deltaTime();
  if (IsRun) {
    TimeAdd += dt;
    float t = TimeFinish > 0 ? TimeAdd / TimeFinish : 1;
    if (t >= 1) {
      transform()->localPosition = PosEnd;
      IsRun = false;
      if (IsRotate) SetNumber(Number);
    } else {
      t = std::clamp(t, 0.0f, 1.0f);
      // Interpolating twice gives a quadratic curve: at t = 0.5 the die is at a quarter of the
      // start, half of the control point and a quarter of the end.
      transform()->localPosition = Lerp(Lerp(PosSpawn, TrungGian, t), Lerp(TrungGian, PosEnd, t), t);
    }
  }
  if (IsXoayTruc || IsMoveXoanOc) {
    timeMove -= dt;
    float k = StartTimeMove > 0 ? std::clamp(timeMove / StartTimeMove, 0.0f, 1.0f) : 0;
    float s = 0.2f + 0.7f * k;
    transform()->localScale = {s, s, 1};
    if (IsMoveXoanOc) {
      // Each frame takes a share of the radius that is left, so it shrinks quickly at first and
      // slowly later.
      radius -= StartTimeMove > 0 ? radius * dt / StartTimeMove : radius;
      float theta = (StartAngle + timeMove * 360) * 3.14159265f / 180;
      transform()->localPosition = {radius * std::cos(theta) + StartPosXoan.x, radius * std::sin(theta) + StartPosXoan.y,
                                    StartPosXoan.z};
    }
    if (timeMove <= 0) {
      IsXoayTruc = IsMoveXoanOc = false;
      timeMove = radius = 0;
      Destroy(gameObject());
    }
  }
}

}  // namespace twelve::dicemerge
