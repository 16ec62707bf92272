// The water-sort controller: owns the fifteen bottles and the level number, starts levels, applies the
// tap and pour rules, keeps the pours of the level for undo and the stored undo count, adds the extra
// bottle a rewarded video pays for, notices a finished board and hands over to the result popup, runs
// the two tutorial levels and keeps play at double speed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/watersort/rules/PourRule.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Motion.h"

namespace twelve {
class Text;
class Transform;
}  // namespace twelve

namespace twelve::common {
class BurstEffect;
}  // namespace twelve::common

namespace twelve::watersort {

class BottleController;
class ResultWaterSort;

inline constexpr const char* kLevelKey = "LevelWaterSort";
inline constexpr const char* kUndoKey = "CountUndoWater";
inline constexpr const char* kRateKey = "RateGame";
inline constexpr const char* kNoValidMove = "Don't have valid action!";
inline constexpr const char* kTutorialSelect = "Click to Select tube";
inline constexpr const char* kTutorialPour = "Click to pour water";

class GameWaterSort : public Component {
 public:
  static constexpr int kBottleCount = 15;
  static constexpr int kStartUndos = 5;
  static constexpr int kRewardUndos = 5;
  static constexpr int kReviewFromLevel = 10;
  static constexpr float kPlaySpeed = 2;
  static constexpr float kHandAbove = 100;
  static constexpr float kWinWait = 0.5f;
  static constexpr float kFireworkWait = 1;
  // Bounds of the stored numbers, far above play, so that counting on from them never overflows.
  static constexpr int kMaxLevel = 1'000'000'000;
  static constexpr int kMaxUndos = 1'000'000;

  int Level = 0;
  Ref<Text> TextLevel, TextLevel2;
  // Builds one bottle under the given parent (the bottle template).
  std::function<BottleController*(GameObject* parent)> BottlePrefabs;
  std::vector<Ref<BottleController>> ListBottles;
  Ref<Transform> ObjectBottles;
  int MaxBottle = 0;
  int SelectedBottle = -1;
  std::vector<HistoryMove> ListHistory;
  Ref<Text> TextTutorial;
  Ref<GameObject> HandTutorial;
  std::vector<std::vector<int>> ListSizeDepth;
  std::vector<int> ListSizeDepth1, ListSizeDepth2, ListSizeDepth3, ListSizeDepth4;
  static Ref<GameWaterSort> Instance;
  int CountUndo = 0;
  Ref<Text> TextUndo;
  Ref<GameObject> WatchUndo;
  Ref<GameObject> ButtonThemBinh;
  int TutorialStep = 0;
  bool IsWin = false;
  Ref<common::BurstEffect> EffectFireWork;
  Ref<ResultWaterSort> ResultController;
  bool DaThemBinh = false;

  void SetLevel(int level, bool ShowAds);
  void SetTotalBall(int CurrentLevel);
  // The tap rule, from a bottle's tap target.
  void OnClickBottle(BottleController* b);
  void CheckMoveBall(int BottleID, bool IsEmpty, bool Have4Ball);
  void EffectWater(int BottleID, int countLast);
  void ActionMoveDone();
  bool CheckValidMove() const;
  bool CheckWin();
  void SetUndo(int Add);
  void ThemBinh();
  void NextLevel();
  void OnButtonReset();
  void OnButtonUndo();
  void OnButtonThemBinh();
  void OnButtonSetting();
  void OnButtonClose();
  void SetHandTutorial(int step);

  BottleController* BottleAt(int id) const;
  // The contents of the bottles in play, bottle 0 first.
  std::vector<Bottle> Contents() const;
  // True while any bottle in play is pouring or receiving.
  bool AnyPourRunning() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Deselect();
  void Select(int id);
  void PlaceBottles(bool walk);
  void ShowLevelLabels();
  Routine WinSequence();
  Motion hand_;
};

}  // namespace twelve::watersort
