// The board object of the carrom scene: it owns the board, the match, the computer and the shot input of
// the rules, runs them in the fixed step and each frame, and turns what they report into sounds, panels,
// sliders, hints and the result popup.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "games/carrom/rules/CarromBoard.h"
#include "games/carrom/rules/CarromBot.h"
#include "games/carrom/rules/CarromCueController.h"
#include "games/carrom/rules/CarromGameController.h"
#include "games/carrom/rules/ICarromEvents.h"
#include "games/common/scene/PlatformRandom.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace twelve {
class GameObject;
class Text;
}  // namespace twelve

namespace twelve::carrom {

class CarromPlayerView;
class ResultCarrom;

class CarromTable : public Component, public ICarromEvents {
 public:
  static constexpr const char* kTutStepKey = "TutStep";
  static Ref<CarromTable> Instance;

  std::array<Ref<CarromPlayerView>, 2> PlayerList;
  Ref<ResultCarrom> PopupResult;
  Ref<GameObject> HandTut;  // the hint hand, in board units
  Ref<Text> TextTut;

  CarromTable();
  ~CarromTable() override;

  CarromBoard& Board() { return *board_; }
  CarromBot& Bot() { return bot_; }
  CarromGameController& Game() { return *game_; }
  CarromCueController& Input() { return input_; }

  // A new match in the board's current mode: the camera rule, the stored hint step, the rules' start.
  void StartGame();
  // The scene's pointer on the board plane.
  static CVector3 PointerOnBoard();

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ICarromEvents
  void OnSound(ECarromSound sound, double volume) override;
  void OnDebugLog(const std::string& line) override;
  void OnLogEvent(const std::string& name) override;
  void OnPlayersChanged() override;
  void OnSetTurn(int side, bool isPlay) override;
  void OnShowSlider(int side) override;
  void OnHideSlider(int side) override;
  void OnShowTut(int step, bool store) override;
  void OnShowHintHand(bool show) override;
  void OnGameOver(int winnerSide, const std::string& winnerName) override;

 private:
  CarromPlayerView* Panel(int side) const;
  void MoveHand(Vec3 from, Vec3 to);

  common::PlatformRandom random_;  // first, so it outlives the computer that draws from it
  std::unique_ptr<CarromBoard> board_;
  CarromBot bot_;
  std::unique_ptr<CarromGameController> game_;
  CarromCueController input_;
};

}  // namespace twelve::carrom
