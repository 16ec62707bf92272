// One bottle: its four units of water and their sprites, the tap target, and the whole animation of a
// pour. The source flies beside the target, tilts, sends a stream into it and flies home; the target's
// new units grow one after the other. The contents move at once when a pour starts; what is shown
// catches up with the animation (`CurrentWater` counts the units shown at full size).
#pragma once

#include <vector>

#include "games/watersort/rules/Bottle.h"
#include "games/watersort/scene/TiltClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Motion.h"

namespace twelve {
class Image;
class RectTransform;
class Transform;
}  // namespace twelve

namespace twelve::common {
class BurstEffect;
}  // namespace twelve::common

namespace twelve::watersort {

class WaterEffect;

class BottleController : public Component {
 public:
  static constexpr float kRaise = 50;          // a selected bottle stands this much higher
  static constexpr float kRaiseSeconds = 0.1f;
  static constexpr float kGrowSeconds = 0.6f;  // one unit growing alone
  static constexpr float kStreamSeconds = 0.4f;
  static constexpr float kStreamWidth = 8;
  static constexpr float kPourSpeed = 0.5f;    // the tilt's speed while the stream runs
  static constexpr float kBackSpeed = -4;      // and on the way back upright
  static constexpr float kHomeDelay = 0.2f;
  static constexpr float kHomeStretch = 1.2f;  // the flight home takes this much longer than the flight out
  static constexpr float kStarsDelay = 0.3f;
  static constexpr float kStarsHold = 1;
  static constexpr float kRelayoutSeconds = 0.25f;  // an idle bottle's walk to a new home

  int ID = 0;
  bool IsUsing = false;  // pouring: from the start of the tilt until upright at home again
  int Group = 0;         // draw order: 1 in front while pouring
  Ref<GameObject> Button;
  Vec3 FirstPosition;    // home (local)
  Ref<Transform> Body;   // the part that tilts; the bottle's own transform flies and mirrors
  Ref<Image> ImageBottle;
  std::vector<Ref<Image>> ListWater;     // unit sprites, bottom first
  std::vector<Ref<Transform>> ListMoNeo;  // mark k: the surface over k units
  Ref<WaterEffect> EffectSong;
  Bottle StackWaterData;
  int CurrentWater = 0;
  TiltClip Anim;
  float Speed = 1;
  bool AnimEnabled = true;
  Ref<common::BurstEffect> AnimSao;
  bool IsDrink = false;  // this bottle's stream has started in this pour
  bool IsFall = false;   // this bottle's stream is running
  Ref<Transform> StartWater;           // the mouth
  Ref<RectTransform> ParentWaterFall;  // holds the stream; kept under the mouth while pouring
  Ref<Image> WaterFall;
  bool IsDone = false;  // the stars have played in this level
  bool BenPhai = false;  // mirrored for this pour
  bool IsTangNuoc = false;  // receiving: new units are growing
  Vec3 StartScale;
  float TimeBack = 0;
  float TimePlus = 0;
  Color ColorWater;
  int depth = 0;
  int countWater = 0;
  Ref<BottleController> BottleNhan;

  // Set-up and placing.
  void Reset();
  void SetImageBottle();
  void SetLocalPosition(Vec3 p);  // also the new home
  void SetFirstPosition(Vec3 p) { FirstPosition = p; }
  void SetScale(Vec3 s);
  Vec3 GetLocalPosition() const;
  void SetActive(bool on);
  // Level set-up: the unit shown at once (flattened when `An`), or the top unit taken off.
  void SetWaterAt(int ColorIndex, bool AddWater, bool An);
  // A pour's data: the unit pushed (its sprite coloured, shown later by the growth) or popped.
  void SetDataWaterAt(int ColorIndex, bool AddWater, bool An);

  // The pour's steps.
  void NhacBinh();
  void DatBinh();
  void MoveTo(Vec3 position, float time, bool benPhai);
  void UseEffectRotNuoc(int count, BottleController* bottleNhan);
  bool CheckDone();
  // A new home (and scale) after the board is laid out again: an idle bottle walks there now (kept
  // raised when selected), a pouring one flies there when its pour ends.
  void ReHome(Vec3 home, float scale, bool raised);

  // Called by the tilt, the stream tweens and the receiving bottle.
  void PlayWaterFall();
  void HetNuoc();
  void DoneRotNguoc();
  void FillWaterFall(float value);
  void DoneNuocChay();
  void DoneHetNuoc();
  void EffectNhanNuoc();

  void OnClickBottle();
  int GetBallTop() const { return StackWaterData.Top(); }
  void SetSorting(int order);

  // True while anything of a pour is under way in this bottle (pouring or receiving).
  bool Busy() const { return IsUsing || IsTangNuoc; }
  // The shown units have caught up with the contents.
  bool ShownCaughtUp() const { return CurrentWater >= StackWaterData.Count(); }
  // True while the flight home (or any flight) is still running.
  bool Flying() const { return flight_.Running(); }

  void Update() override;
  void OnDestroy() override;

 private:
  void StopMotions();
  void Mirror(bool on);
  void ShowStream(bool on);
  void FollowMouth();
  void UpdateGrowth(float dt);
  void UpdateTilt(float dt);
  void FinishUpright();
  Routine StarRoutine();

  Motion raise_, flight_, stream_;
  bool waitingHome_ = false;  // upright again, still flying home
  bool mirrored_ = false;
};

}  // namespace twelve::watersort
