// The pool match flow without the screen: starting games, turns, the 8-ball rule step after each shot,
// ball in hand, the tutorial's checks, and the human controls' rules (who may touch what, and when).
#pragma once

#include <string>
#include <vector>

#include "games/pool/rules/CBot.h"
#include "games/pool/rules/CGuide.h"
#include "games/pool/rules/CPool.h"
#include "games/pool/rules/CPoolGame.h"

namespace twelve::pool {

// What one player panel shows: panel 0 is always the first player, panel 1 the other.
struct PlayerPanel {
  bool Valid = false;
  std::string Name;
  int Score = 0;
  bool IsBot = false;
  bool IsTurn = false;
  float Alpha = 0.2f;          // 1 for the player to shoot
  std::vector<int> BallSlots;  // the group balls still to pot; {8} once on the eight
};

class PoolGameController {
 public:
  enum class EShootFoul {
    None = 0, Ball8Fall = 1, Ball0Fall = 2, Timeout = 3, DontTouchBall = 4, DontTouchCushion = 5,
    TouchWrongBall = 6, DontTouchCushion4 = 7
  };

  CPool& Pool;
  CBot& Bot;
  CGuide Guide;
  IPoolEvents* Events = nullptr;
  int TargetBalls = kTargetOpen;  // the shooter's target when the turn began
  int TutorialStep = 0;

  // Installs itself as the table's end-of-shot handler and points the computer at the table.
  PoolGameController(CPool& pool, CBot& bot);
  // Takes its handlers off the table, which may outlive it.
  ~PoolGameController();
  PoolGameController(const PoolGameController&) = delete;
  PoolGameController& operator=(const PoolGameController&) = delete;

  // The menu: true when the stored "TutorialPool" is 0, which starts the tutorial at once.
  static bool ShouldStartTutorial(int storedTutorialPool);
  // The menu's mode buttons: scores and the last winner cleared, the mode chosen.
  static void SelectMode(bool againstComputer);

  // The table's first frame: the match object is created once and reused; then a game starts.
  void Start();
  void StartGame();
  void UpdateTurn(float turnTime = 0, int cueId = 0, int levelForce = 0, int levelAim = 0, int levelSpin = 0);
  void OnFinishShoot();

  // One fixed step: the table, the pocket rail, then the aim guide.
  void FixedUpdate();
  // Each frame: cue and spin easing, the computer's timed shot. dt scaled, frameDt the frame's length.
  void Update(double dt, double frameDt);

  // --- Human controls (the scene converts touches) ---
  // Whether the local players may use the cue, the power bar and the spin pad now.
  bool CanHumanControl() const;
  bool IsBallInHand() const { return Pool.IsFirstShoot || Pool.IsShootFoul; }
  void CuePointerDown(const CVector3& touch);
  void CueDrag(const CVector3& touch);
  void CuePointerUp(const CVector3& touch);
  // Ball in hand: clamped into the allowed area; refused over a ball or inside a pocket's radius.
  bool MoveBall0(const CVector3& position);
  void PowerPointerDown(double screenY);
  void PowerDrag(double screenY);
  // Returns true when the release shot.
  bool PowerPointerUp(double screenY, double frameDt);
  void SpinPointerDown(const CVector2& touch);
  void SpinDrag(const CVector2& touch);
  void SpinPointerUp();
  void ShowTutorialForce();

  // --- The rule step's parts ---
  EShootFoul CheckShootFoul() const;
  bool CheckShootNice() const;
  bool HasBallFallWrong() const;
  void InitPlayerBallList(CGameClient* client, int startIndex);
  void RemovePlayerBallFall(CGameClient* client);

  bool GameIsOver() const { return gameOver_; }
  static PlayerPanel GetPanel(int index);
  bool IsMoveBall0 = false;
  bool CueGuideHidden = false;  // the cue and guide are hidden while the cue ball is carried

 private:
  void CreateSingleGame(bool bot);
  void TutorialStart();
  void TutorialRestart();
  void EightBallRuleStep();
  void GameOver();
  void Log(const std::string& line) const {
    if (Events) Events->OnDebugLog(line);
  }

  bool cuePointerDown_ = false;
  CVector3 pointerDownPos_{0, 0, 0};
  double startAngle_ = 0;
  bool gameOver_ = false;
};

}  // namespace twelve::pool
