// The table object of the pool scene: it owns the table, the computer and the match flow of the rules,
// runs them in the fixed step and each frame, and turns what they report into sounds, panels and popups.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "games/common/scene/PlatformRandom.h"
#include "games/pool/rules/CBot.h"
#include "games/pool/rules/CPool.h"
#include "games/pool/rules/IPoolEvents.h"
#include "games/pool/rules/PoolGameController.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace twelve {
class GameObject;
class Text;
}  // namespace twelve

namespace twelve::pool {

class PlayerController;
class ResultPool;
class SlidePanel;
class TutorialHand;

class PoolTable : public Component, public IPoolEvents {
 public:
  static Ref<PoolTable> Instance;

  std::array<Ref<PlayerController>, 2> PlayerList;
  Ref<GameObject> PanelPlayer;
  Ref<SlidePanel> TweenPanelLeft, TweenPanelPlayer;
  Ref<TutorialHand> TutorialFinger;
  Ref<Text> TextTutorial;
  Ref<ResultPool> PopupResult;
  // The table's root in the world: table units, turned to fit the portrait screen.
  Ref<GameObject> TableRoot;

  PoolTable();
  ~PoolTable() override;

  CPool& Pool() { return *pool_; }
  CBot& Bot() { return bot_; }
  PoolGameController& Game() { return *controller_; }

  // A world point to table units (z 0).
  CVector3 WorldToTable(Vec3 world) const;
  Vec3 TableToWorld(const CVector3& table) const;

  void StartGame();
  void OnButtonBack();
  void OnButtonCues();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

  // IPoolEvents
  void OnSound(EPoolSound sound, double volume) override;
  void OnDebugLog(const std::string& line) override;
  void OnLogEvent(const std::string& name) override;
  void OnPlayersChanged() override;
  void OnTurnChanged() override;
  void OnShowPlayerPanels(bool show) override;
  void OnGameOver(int result, const std::string& winnerName) override;
  void OnTutorialPassed() override;
  void OnTutorialHint(int step, const std::string& text) override;

 private:
  common::PlatformRandom random_;  // the shared generator; first, so it outlives the table and the computer that draw from it
  std::unique_ptr<CPool> pool_;
  CBot bot_;
  std::unique_ptr<PoolGameController> controller_;
};

}  // namespace twelve::pool
