// The match loop: whose turn it is, rolls handled (a six releases or rolls again, a single move is made
// for the player, several wait for a pick, computer seats play themselves), the next seat, the winner.
#pragma once

#include <array>
#include <vector>

#include "games/ludo/rules/LudoTypes.h"
#include "games/ludo/rules/Opponent.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/UIEvent.h"

namespace twelve::ludo {

class Dice;
class DiceManager;
class PopupResultLudo;
class Token;
class TokenManager;

// The section highlights of the board and the hand that points at the dice of a human seat.
class BoardHighlighter : public Component {
 public:
  Ref<GameObject> HandTut;
  std::array<Ref<GameObject>, kColours> highlights;  // blue, red, green, yellow
  std::array<Vec3, kColours> handPlaces{};            // where the hand points for each colour's dice

  void Highlight(TokenType type);
  void StopHighlight();
  void SetHandTut(TokenType type);
  void StopTut();
};

class OpponentController : public Component {
 public:
  UIEvent<Token*> onTokenSelected;
  Ref<DiceManager> diceManager;
  Ref<TokenManager> tokenManager;
  TokenType currentTokenType = TokenType::Blue;
  bool isStarted = false;

  void Start() override { isStarted = false; }
  void StartTurn(TokenType tokenType);
  void Play(int diceNum);
};

class TurnManager : public Component {
 public:
  Ref<PopupResultLudo> ResultPopup;
  Ref<TokenManager> tokenManager;
  Ref<Dice> dice;
  Ref<DiceManager> diceManager;
  Ref<OpponentController> opponentCtrl;
  Ref<BoardHighlighter> highlighter;
  std::vector<TokenType> selectedTypes;
  int currentToken = 0;
  int lastDiceNum = 0;
  // The match has reported its winner: turns, rolls and win tests do nothing from then on.
  bool matchOver = false;
  int winner = -1;

  void Init(TokenManager* tm, DiceManager* dm, OpponentController* oppCtrl, BoardHighlighter* hl);
  void StartFirstTurn();
  void BeginTurn();
  void NextTurn();
  bool CheckWin();
  void DiceRolled(int diceNum, TokenType type);
  void TokenSelected(Token* token);
  void TokenAnimationsEnd();
  TokenType GetCurrentTokenType() const;
  TokenPlayer GetCurrentTokenPlayer() const;

 private:
  Routine StartTurn();
  void PassAndStart();
};

class GamePlayInitializer : public Component {
 public:
  Ref<BoardHighlighter> board;  // the scene's "Board"
  Ref<PopupResultLudo> result;
  int ExecutionOrder() const override { return 20; }
  void Start() override;
};

}  // namespace twelve::ludo
