// The knife thrower's play controller: the run from stage 1, the target of each stage (a boss every
// fifth), the knife supply, throwing, the stage advance with the boss banners, the heads-up labels, and
// the end of a run with its continue offer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/knife/rules/PlayTimers.h"
#include "games/knife/rules/TargetTemplate.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace twelve {
class Image;
class Text;
}  // namespace twelve

namespace twelve::knife {

class Circle;
class Knife;
class ResultCrazyArrow;

struct Bosses {
  std::string Bossname;
  Prefab BossPrefab;
};

class GamePlayCrazyArrowManager : public Component {
 public:
  static Ref<GamePlayCrazyArrowManager> instance;

  // ---- scene data ----
  std::vector<Prefab> circlePrefabs;
  std::vector<Bosses> BossPrefabs;
  Ref<Transform> circleSpawnPoint;
  Prefab knifePrefab;
  Ref<Transform> KnifeSpawnPoint;
  float knifeHeightByScreen = 0.1f;
  float knifeSpriteHeight = 1;  // the knife sprite's world height at scale 1
  Prefab ApplePrefab;
  Ref<Text> lblScore, lblStage;
  std::vector<Ref<Image>> stageIcons;
  Color stageIconActiveColor = Color::White(), stageIconNormalColor{1, 1, 1, 0.35f};
  Ref<GameObject> bossFightStart, bossFightEnd;
  std::vector<std::shared_ptr<AudioClip>> bossFightStartSounds, bossFightEndSounds;
  Ref<GameObject> adsShowView;
  Ref<Image> adTimerImage;
  Ref<Text> adSocreLbl;
  Ref<GameObject> gameOverView;
  Ref<Text> gameOverSocreLbl, gameOverStageLbl;
  bool isDebug = false;
  int cLevel = 1;

  // ---- state ----
  std::string currentBossName;
  Ref<Circle> currentCircle;
  Ref<Knife> currentKnife;
  int totalSpawnKnife = 0;
  RoutineHandle currentShowingAdsPopup;
  OfferCountdown countdown;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void DeclareOperations(OperationTable& ops) override;

  void startGame();
  void setupGame();
  void spawnCircle();
  Routine GenerateKnife();
  void FireKnife();
  void NextLevel();
  Routine OnBossFightStart();
  Routine OnBossFightEnd();
  void UpdateLable();
  void GameOver();
  Routine showAdPopup();
  void OnShowAds();
  void CancleAdsShow();
  void AdShowSucessfully();
  void showGameOverPopup();
  bool OfferOpen() const;

  void OpenShop();
  void SettingClick();
  void OnButtonSetting();
  void OnButtonBackHome();

 private:
  Routine Banner(GameObject* banner, const std::vector<std::shared_ptr<AudioClip>>& sounds);
  bool offerOpen_ = false;
  bool countdownEnding_ = false;
};

}  // namespace twelve::knife
