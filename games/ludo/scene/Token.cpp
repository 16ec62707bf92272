/*
 * Moves a ludo token along its colour's path and settles what happens where it lands.
 * TokenWaypoints is the cursor: MoveToken sets its destination and FixedUpdate walks the token
 * there one waypoint at a time, with state_ choosing the kind of motion. On arrival the token
 * joins the Square, sends home tokens of other colours unless the square is safe, and turns Idle.
 * ReturnToHome runs the same cursor backwards to the home base. TokenTrail is the fading mark
 * dropped at waypoints reached on the way forward.
 */
#include "games/ludo/scene/Token.h"

#include <algorithm>
#include <cmath>

#include "games/ludo/scene/LudoSoundManager.h"
#include "games/ludo/scene/LudoSounds.h"
#include "games/ludo/scene/Square.h"
#include "platform/core/Time.h"
#include "platform/gfx/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/Physics2DQuery.h"
#include "platform/tween/Motions.h"

namespace twelve::ludo {

namespace {
float Distance3(Vec3 a, Vec3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }
Vec3 PositionOf(const Ref<GameObject>& go) { return go.get() ? go.get()->transform()->position() : Vec3{}; }
}  // namespace

// ---- TokenWaypoints ----

TokenWaypoints::TokenWaypoints(std::vector<Ref<GameObject>> path, GameObject* homeBase)
    : Waypoints(std::move(path)), HomeBase(homeBase) {
  LastWaypoint = HomeBase;
  StartingWaypoint = At(0);
  CurrentWaypoint = At(0);
  Measure();
}

GameObject* TokenWaypoints::At(int index) const {
  return index >= 0 && index < Length() ? Waypoints[index].get() : nullptr;
}

// The inner max keeps the upper bound at 0 for an empty path, since std::clamp needs low <= high.
void TokenWaypoints::SetDest(int index) { DestWaypointIndex = std::clamp(index, 0, std::max(0, Length() - 1)); }

void TokenWaypoints::Measure() { DistFromPrevWaypoint = Distance3(PositionOf(LastWaypoint), PositionOf(CurrentWaypoint)); }

void TokenWaypoints::GoToNextWaypoint() {
  LastWaypoint = CurrentWaypoint;
  CurrentWaypointIndex = std::min(CurrentWaypointIndex + 1, DestWaypointIndex);
  CurrentWaypoint = At(CurrentWaypointIndex);
  Measure();
}

void TokenWaypoints::GoToPreviousWaypoint() {
  LastWaypoint = CurrentWaypoint;
  // Waypoint 0 is followed by the home base, with the index staying at 0, so index 0 alone does
  // not tell the two apart.
  if (CurrentWaypointIndex - 1 >= 0) {
    --CurrentWaypointIndex;
    CurrentWaypoint = At(CurrentWaypointIndex);
  } else {
    CurrentWaypointIndex = 0;
    CurrentWaypoint = HomeBase;
  }
  Measure();
}

// ---- Token ----

void Token::Start() {
  if (!renderer) renderer = GetComponent<SpriteRenderer>();
  if (!collider) collider = GetComponent<BoxCollider2D>();
  SetSelectionMode(false);
}

void Token::SetSelectionMode(bool on) {
  selectionMode_ = on;
  if (BoxCollider2D* c = collider.get()) c->SetEnabled(on);
  if (GameObject* indicator = indicatorGO.get()) indicator->SetActive(on);
}

// Counts from the destination, not from the current waypoint, and no roll may go past the end: on
// a path of 10 waypoints, from index 6 a 3 is valid (9) and a 4 is not (10).
bool Token::IsValidMove(int count) const { return count + waypoints.DestWaypointIndex < waypoints.Length(); }

bool Token::MoveToken(int count) {
  if (!IsValidMove(count) || state_ != TokenState::Idle) return false;
  waypoints.SetDest(waypoints.DestWaypointIndex + count);
  // Has to come before the cursor moves, because the square is looked up from CurrentWaypoint.
  RemoveFromCurrentSquare();
  waypoints.GoToNextWaypoint();
  SetState(TokenState::MovingForward);
  return true;
}

void Token::SetState(TokenState newState) {
  // A refused change is dropped silently and raises no event, so callers cannot count on the new
  // state.
  if (!AllowedTransition(state_, newState)) return;
  TokenState last = state_;
  state_ = newState;
  onStateChanged.Invoke(last, newState);
}

void Token::SelectToken() {
  if (selectionMode_) onTokenSelected.Invoke(this);
}

Square* Token::SquareAt(int index) const {
  GameObject* go = waypoints.At(index);
  return go ? go->GetComponent<Square>() : nullptr;
}

Square* Token::CurrentSquare() const {
  GameObject* go = waypoints.CurrentWaypoint.get();
  return go ? go->GetComponent<Square>() : nullptr;
}

Square* Token::GetNextSquare(int offset) const { return SquareAt(std::abs(waypoints.CurrentWaypointIndex + offset)); }
Square* Token::GetPreviousSquare(int offset) const { return SquareAt(waypoints.CurrentWaypointIndex - offset); }
Square* Token::GetPreviousSquareFrom(int fromIdx) const { return SquareAt(fromIdx - 1); }

bool Token::IsDone() const {
  Square* s = CurrentSquare();
  return s && state_ == TokenState::Idle && s->gameObject()->name == kFinalSquare;
}

Vec3 Token::Toward(Vec3 from, Vec3 to, float maxStep) const {
  float dx = to.x - from.x, dy = to.y - from.y;
  float d = std::hypot(dx, dy);
  // A last step shorter than maxStep lands exactly on the target, and d == 0 never reaches the
  // division. From (0, 0) to (3, 4) with maxStep 1, d is 5 and the result is (0.6, 0.8).
  if (d <= maxStep || d == 0) return {to.x, to.y, 0};
  return {from.x + dx / d * maxStep, from.y + dy / d * maxStep, 0};
}

void Token::FixedUpdate() {
  float dt = Time::fixedDeltaTime();
  Vec3 p = transform()->position();
  switch (state_) {
    case TokenState::Unlocking: {
      Vec3 target = PositionOf(waypoints.StartingWaypoint);
      // Covers a fraction of the remaining way each step, so the token slows down as it nears the
      // start; the clamp stops it from overshooting on a long step.
      float k = std::clamp(dt * moveSpeedBegin, 0.0f, 1.0f);
      transform()->SetPosition({p.x + (target.x - p.x) * k, p.y + (target.y - p.y) * k, 0});
      if (std::hypot(target.x - transform()->position().x, target.y - transform()->position().y) < DISTANCE_TOLERANT) {
        AsignToCurrentSquare();
        StopMoving();
      }
      break;
    }
    case TokenState::MovingForward: {
      Vec3 target = PositionOf(waypoints.CurrentWaypoint);
      Vec3 next = Toward(p, target, moveForwardSpeed * dt);
      transform()->SetPosition(next);
      float d = std::hypot(target.x - next.x, target.y - next.y);
      // With D = 1 and the default factor 0.3, d = 0.5 gives a scale of 1.3, and d = 0 brings it
      // back to 1.
      float D = waypoints.DistFromPrevWaypoint;
      // The hop swells the token at mid-way; a square at the same place as the last one has no hop.
      float s = D > 0 ? 1 + moveScaleFactor * std::min(D - d, d) / (D / 2) : 1;
      transform()->localScale = {s, s, 1};
      if (d < DISTANCE_TOLERANT) {
        if (waypoints.CurrentWaypointIndex < waypoints.DestWaypointIndex) {
          waypoints.GoToNextWaypoint();
          LeaveTrail();
        } else {
          AsignToCurrentSquare();
          LeaveTrail();
          StopMoving();
        }
        LudoSoundManager::Play(jumpAudioClip.empty() ? LudoSounds::kJump : jumpAudioClip);
      }
      break;
    }
    case TokenState::ReturningHome: {
      Vec3 target = PositionOf(waypoints.CurrentWaypoint);
      Vec3 next = Toward(p, target, returnSpeed * dt);
      transform()->SetPosition(next);
      if (std::hypot(target.x - next.x, target.y - next.y) < DISTANCE_TOLERANT) {
        bool atHome = waypoints.CurrentWaypoint.get() == waypoints.HomeBase.get();
        if (!atHome && waypoints.DestWaypointIndex < waypoints.CurrentWaypointIndex) {
          waypoints.GoToPreviousWaypoint();
        } else if (!atHome) {
          waypoints.GoToPreviousWaypoint();
        } else {
          SetState(TokenState::Locked);
          // The cursor goes back from the home base to waypoint 0, where the next unlocking
          // expects to find the starting square.
          waypoints.CurrentWaypoint = waypoints.At(waypoints.CurrentWaypointIndex);
          ShowCry();
        }
      }
      break;
    }
    default:
      break;
  }
}

void Token::Update() {
  if (!selectionMode_ || !Input::GetMouseButtonDown(0)) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  Vec3 screen = Input::mousePosition();
  Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  Collider2D* hit = Physics2DQuery::OverlapBox({w.x, w.y}, {0.4f, 0.4f}, 0);
  if (hit && hit->gameObject() == gameObject() && onTokenSelected.ListenerCount() > 0) {
    LudoSoundManager::Play(LudoSounds::kClickDice);
    onTokenSelected.Invoke(this);
  }
}

void Token::LateUpdate() {
  SpriteRenderer* r = renderer.get();
  Camera* cam = Camera::main();
  if (!r || !cam) return;
  // The lower the screen y, the higher the order: y = 120 gives -120 and ranks above -300.
  r->sortingOrder = -static_cast<int>(cam->WorldToScreenPoint(transform()->position()).y);
}

void Token::AsignToCurrentSquare() {
  Square* square = CurrentSquare();
  if (!square) return;
  square->AddToken(this);
  if (square->isSafe) return;
  // Collected first because ReturnToHome removes the token from square->tokens, which would upset
  // a loop over that same list.
  std::vector<Token*> captured;
  for (auto& t : square->tokens)
    if (Token* other = t.get(); other && other->type != type) captured.push_back(other);
  for (Token* other : captured) other->ReturnToHome();
  if (!captured.empty()) ShowSmile();
}

void Token::RemoveFromCurrentSquare() {
  if (Square* s = CurrentSquare()) s->RemoveToken(this);
}

void Token::ReturnToHome() {
  SetState(TokenState::ReturningHome);
  // The square is left while the cursor still points at it; then a token caught at index 3 heads
  // for 2, 1, 0 and the home base.
  RemoveFromCurrentSquare();
  waypoints.GoToPreviousWaypoint();
  waypoints.SetDest(0);
}

void Token::StopMoving() {
  SetState(TokenState::Idle);
  if (Square* s = CurrentSquare(); s && s->gameObject()->name == kFinalSquare) ShowIconDone();
}

void Token::LeaveTrail() {
  if (!tokenTrailPrefab) return;
  GameObject* parent = gameObject()->parent();
  GameObject* mark = GameObject::Instantiate(tokenTrailPrefab, parent);
  mark->transform()->SetPosition(transform()->position());
  mark->transform()->localEulerAngles = {};
}

void Token::Pop(GameObject* icon) {
  if (!icon) return;
  Transform* t = icon->transform();
  t->localScale = {0, 0, 0};
  Motions::StopAll(icon);
  Ref<GameObject> ref(icon);
  // Grows for 0.3 s, holds for 1 s and shrinks for 0.3 s. The reference is checked because the
  // icon may be gone by then.
  Motions::Scale(t, 0.1f, 0.3f).Eased(EaseKind::Linear).WhenDone([ref] {
    if (GameObject* g = ref.get()) Motions::Scale(g->transform(), 0.0f, 0.3f).After(1.0f).Eased(EaseKind::Linear);
  });
}

void Token::ShowSmile() { Pop(IconSmile.get()); }
void Token::ShowCry() { Pop(IconCry.get()); }
void Token::ShowIconDone() { Pop(IconDone.get()); }

// ---- TokenTrail ----

void TokenTrail::Update() {
  elapsed_ += Time::deltaTime();
  // A zero or negative Seconds ends the mark on its first update. Half way, at 0.25 of 0.5 s, k =
  // 0.5 gives alpha 0.3 and scale 0.75.
  float k = Seconds > 0 ? std::clamp(elapsed_ / Seconds, 0.0f, 1.0f) : 1;
  if (auto* r = GetComponent<SpriteRenderer>()) r->color.a = 0.6f * (1 - k);
  transform()->localScale = {1 - 0.5f * k, 1 - 0.5f * k, 1};
  if (k >= 1) AnimationDone();
}

void TokenTrail::AnimationDone() { Destroy(gameObject()); }

}  // namespace twelve::ludo
