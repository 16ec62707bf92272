// A ludo token: its place on its colour's path, its five states, its square-by-square motion in the
// fixed step, captures, the tap that picks it, and its little emote icons.
#pragma once

#include <string>
#include <vector>

#include "games/ludo/rules/LudoTypes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/ui/UIEvent.h"

namespace twelve::ludo {

class Square;

// A token's cursor on its colour's path.
struct TokenWaypoints {
  TokenWaypoints() = default;
  TokenWaypoints(std::vector<Ref<GameObject>> path, GameObject* homeBase);

  std::vector<Ref<GameObject>> Waypoints;
  Ref<GameObject> HomeBase, CurrentWaypoint, LastWaypoint, StartingWaypoint;
  int CurrentWaypointIndex = 0;
  int DestWaypointIndex = 0;  // every write is clamped onto the path
  float DistFromPrevWaypoint = 0;

  int Length() const { return static_cast<int>(Waypoints.size()); }
  void SetDest(int index);
  GameObject* At(int index) const;
  void GoToNextWaypoint();
  void GoToPreviousWaypoint();
  bool IsArrive() const { return CurrentWaypointIndex == DestWaypointIndex; }
  bool IsInsideHomeBase() const { return CurrentWaypoint.get() == HomeBase.get(); }

 private:
  void Measure();
};

class Token : public Component {
 public:
  static constexpr float DISTANCE_TOLERANT = 0.01f;
  static constexpr const char* kFinalSquare = "Waypoint (5)";

  UIEvent<TokenState, TokenState> onStateChanged;
  UIEvent<Token*> onTokenSelected;

  TokenType type = TokenType::Blue;
  std::string jumpAudioClip;  // a sound of the library
  Prefab tokenTrailPrefab;
  float moveForwardSpeed = 4, moveSpeedBegin = 8, moveScaleFactor = 0.3f, returnSpeed = 12;
  Ref<GameObject> indicatorGO;
  Ref<SpriteRenderer> renderer;
  Ref<BoxCollider2D> collider;
  TokenWaypoints waypoints;
  Ref<GameObject> IconSmile, IconCry, IconDone;
  TokenPlayer Player = TokenPlayer::Human;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

  TokenState State() const { return state_; }
  bool SelectionMode() const { return selectionMode_; }
  void SetSelectionMode(bool on);

  bool IsValidMove(int count) const;
  bool MoveToken(int count);
  void Unlock() { SetState(TokenState::Unlocking); }
  void Lock() { SetState(TokenState::Locked); }
  void StartMoving() { SetState(TokenState::MovingForward); }
  void SetState(TokenState newState);
  void SelectToken();

  Square* CurrentSquare() const;
  int CurrentWaypointIndex() const { return waypoints.CurrentWaypointIndex; }
  Square* GetNextSquare(int offset) const;
  Square* GetPreviousSquare(int offset) const;
  Square* GetPreviousSquareFrom(int fromIdx) const;
  // Standing on its colour's final square.
  bool IsDone() const;

  void ShowSmile();
  void ShowCry();
  void ShowIconDone();
  void ReturnToHome();

 private:
  Square* SquareAt(int index) const;
  void AsignToCurrentSquare();
  void RemoveFromCurrentSquare();
  void StopMoving();
  void LeaveTrail();
  void Pop(GameObject* icon);
  Vec3 Toward(Vec3 from, Vec3 to, float maxStep) const;

  TokenState state_ = TokenState::Locked;
  bool selectionMode_ = false;
};

// The mark a token leaves on each square it hops over; it fades and removes itself.
class TokenTrail : public Component {
 public:
  float Seconds = 0.5f;
  void Update() override;
  void AnimationDone();

 private:
  float elapsed_ = 0;
};

}  // namespace twelve::ludo
