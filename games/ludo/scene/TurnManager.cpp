/*
 * Runs a ludo match from roll to roll. GamePlayInitializer wires the parts and starts the first
 * turn; StartTurn then lets a person tap the dice or has OpponentController roll. Either roll
 * comes back through DiceRolled, which moves a token, asks for a pick through TokenSelected or
 * passes the turn. When the token animations end, TokenAnimationsEnd keeps the seat after a six
 * and otherwise calls NextTurn, which also looks for a winner. currentToken and lastDiceNum carry
 * the turn between these callbacks, and matchOver makes them return early.
 */
#include "games/ludo/scene/TurnManager.h"

#include <algorithm>

#include "games/ludo/scene/BoardManagers.h"
#include "games/ludo/scene/Dice.h"
#include "games/ludo/scene/GameMaster.h"
#include "games/ludo/scene/PopupResultLudo.h"
#include "games/ludo/scene/Square.h"
#include "games/ludo/scene/Token.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Motions.h"

namespace twelve::ludo {

// ---- BoardHighlighter ----

void BoardHighlighter::Highlight(TokenType type) {
  if (GameObject* h = highlights[static_cast<int>(type)].get()) h->SetActive(true);
}

void BoardHighlighter::StopHighlight() {
  for (auto& h : highlights)
    if (GameObject* g = h.get()) g->SetActive(false);
}

void BoardHighlighter::SetHandTut(TokenType type) {
  GameObject* hand = HandTut.get();
  if (!hand) return;
  hand->SetActive(true);
  // The old bobbing must end before the hand is placed, because the new one is measured from the
  // hand's position here.
  Motions::StopAll(hand);
  Vec3 at = handPlaces[static_cast<int>(type)];
  hand->transform()->SetPosition(at);
  Motions::MoveLocal(hand->transform(), TweenAxis::Y, hand->transform()->localPosition.y - 0.25f, 0.4f)
      .Eased(EaseKind::InOutSine)
      .Repeat(-1, LoopMode::PingPong);
}

void BoardHighlighter::StopTut() {
  if (GameObject* hand = HandTut.get()) {
    Motions::StopAll(hand);
    hand->SetActive(false);
  }
}

// ---- OpponentController ----

namespace {

// The board as the computer sees it, through one token's path.
class TokenView : public OpponentBoard {
 public:
  explicit TokenView(const Token& t) : token_(t) {}
  int PathLength() const override { return token_.waypoints.Length(); }
  bool IsSafe(int i) const override {
    Square* s = At(i);
    return s && s->isSafe;
  }
  bool IsFinish(int i) const override {
    // Goes by the tag, while CheckWin goes by the waypoint's name.
    GameObject* go = token_.waypoints.At(i);
    return go && go->CompareTag("FinishPoint");
  }
  bool HoldsOtherColour(int i) const override {
    Square* s = At(i);
    return s && s->HoldsOtherThan(static_cast<int>(token_.type));
  }

 private:
  Square* At(int i) const {
    GameObject* go = token_.waypoints.At(i);
    return go ? go->GetComponent<Square>() : nullptr;
  }
  // Held by reference, so a view must not outlive its token; Play uses one only within its own
  // block.
  const Token& token_;
};

}  // namespace

void OpponentController::StartTurn(TokenType tokenType) {
  isStarted = true;
  currentTokenType = tokenType;
  DiceManager* dm = diceManager.get();
  if (Dice* d = dm ? dm->GetCurrentActiveDice() : nullptr) d->RollDice(-1);
}

// Builds one entry per token of the colour, in the order of the full token list, so that the index
// the Opponent chooses leads straight back to the token. No valid choice leaves pick null, and
// TokenSelected answers that by passing the turn.
void OpponentController::Play(int diceNum) {
  if (!isStarted) return;
  TokenManager* tm = tokenManager.get();
  if (!tm) return;
  std::vector<Token*> all = tm->GetTokensOfType(currentTokenType);
  std::vector<Token*> movable = tm->GetMovableTokens(currentTokenType, diceNum);
  std::vector<OpponentToken> view;
  for (Token* t : all) {
    bool canMove = std::find(movable.begin(), movable.end(), t) != movable.end();
    view.push_back({t->CurrentWaypointIndex(), t->State() == TokenState::Locked, canMove});
  }
  Token* pick = nullptr;
  if (!all.empty()) {
    // Every token of a colour walks the same path, so any of them shows the board for all.
    TokenView board(*all.front());
    Opponent ai(board);
    int chosen = ai.Choose(view, diceNum);
    if (chosen >= 0 && static_cast<size_t>(chosen) < all.size()) pick = all[chosen];
    Log::Info("Highest Score: " + std::to_string(ai.lastBest));
  }
  // Cleared before the listeners run, so that a turn started by one of them is not cancelled here.
  isStarted = false;
  if (onTokenSelected.ListenerCount() > 0) onTokenSelected.Invoke(pick);
}

// ---- TurnManager ----

void TurnManager::Init(TokenManager* tm, DiceManager* dm, OpponentController* oppCtrl, BoardHighlighter* hl) {
  // Expects a TokenManager that is already filled, since seats and token listeners are taken from
  // its lists. Listeners are added without removing earlier ones, so a second call with the same
  // parts would make each event count twice.
  tokenManager = tm;
  diceManager = dm;
  opponentCtrl = oppCtrl;
  highlighter = hl;
  Ref<TurnManager> self(this);
  if (oppCtrl) {
    oppCtrl->onTokenSelected.AddListener([self](Token* t) {
      if (TurnManager* m = self.get()) m->TokenSelected(t);
    });
    oppCtrl->tokenManager = tm;
  }
  if (dm) {
    dm->onDiceRolled.AddListener([self](int v, TokenType type) {
      if (TurnManager* m = self.get()) m->DiceRolled(v, type);
    });
    dice = dm->GetCurrentActiveDice();
  }
  if (!tm) return;
  tm->onTokenAnimationsDone.AddListener([self] {
    if (TurnManager* m = self.get()) m->TokenAnimationsEnd();
  });
  selectedTypes.clear();
  for (auto& [type, list] : tm->tokens) selectedTypes.push_back(type);
  for (auto& ref : tm->tokenComps)
    if (Token* t = ref.get())
      t->onTokenSelected.AddListener([self](Token* picked) {
        if (TurnManager* m = self.get()) m->TokenSelected(picked);
      });
}

TokenType TurnManager::GetCurrentTokenType() const {
  if (selectedTypes.empty()) return TokenType::Blue;
  return selectedTypes[static_cast<size_t>(currentToken) % selectedTypes.size()];
}

TokenPlayer TurnManager::GetCurrentTokenPlayer() const {
  TokenManager* tm = tokenManager.get();
  std::vector<Token*> tokens = tm ? tm->GetTokensOfType(GetCurrentTokenType()) : std::vector<Token*>{};
  return tokens.empty() ? TokenPlayer::Computer : tokens.front()->Player;
}

void TurnManager::StartFirstTurn() {
  currentToken = 0;
  BeginTurn();
}

void TurnManager::BeginTurn() { StartCoroutine(StartTurn()); }

Routine TurnManager::StartTurn() {
  co_await WaitForSeconds{0.25};
  PopupResultLudo* popup = ResultPopup.get();
  // Checked after the wait, as the match may have ended while the routine was suspended.
  if (matchOver || (popup && popup->gameObject()->activeInHierarchy())) co_return;
  TokenType colour = GetCurrentTokenType();
  TokenPlayer player = GetCurrentTokenPlayer();
  if (BoardHighlighter* h = highlighter.get()) {
    h->StopHighlight();
    h->StopTut();
    h->Highlight(colour);
  }
  DiceManager* dm = diceManager.get();
  if (!dm) co_return;
  dm->ShowDice(colour);
  dice = dm->GetCurrentActiveDice();
  Dice* d = dice.get();
  if (!d) co_return;
  if (player == TokenPlayer::Human) {
    d->SetEnableUserInteraction(true);
    if (BoardHighlighter* h = highlighter.get()) h->SetHandTut(colour);
    co_return;
  }
  // A computer seat waits 0.5 s in all before it rolls; the end of the match is tested again after
  // this second pause.
  co_await WaitForSeconds{0.25};
  if (matchOver) co_return;
  d->SetEnableUserInteraction(false);
  if (OpponentController* o = opponentCtrl.get()) o->StartTurn(colour);
}

void TurnManager::PassAndStart() {
  NextTurn();
  // If NextTurn has just found a winner, the routine begun here ends after its first wait, because
  // matchOver is set.
  BeginTurn();
}

void TurnManager::DiceRolled(int diceNum, TokenType type) {
  // A roll of a dice that is not the current seat's (a tap in the moment between turns) is not a turn.
  if (matchOver || type != GetCurrentTokenType()) return;
  if (BoardHighlighter* h = highlighter.get()) h->StopTut();
  lastDiceNum = diceNum;
  TokenType colour = GetCurrentTokenType();
  TokenPlayer player = GetCurrentTokenPlayer();
  TokenManager* tm = tokenManager.get();
  if (!tm) return;
  std::vector<Token*> movable = tm->GetMovableTokens(colour, diceNum);
  if (movable.empty()) {
    // Without a movable token no animation will follow to end the turn, so it is settled here: a
    // six rolls again, other numbers pass.
    if (diceNum == 6)
      BeginTurn();
    else
      PassAndStart();
    return;
  }
  if (player == TokenPlayer::Computer) {
    if (OpponentController* o = opponentCtrl.get()) o->Play(diceNum);
    return;
  }
  if (Dice* d = dice.get()) d->SetEnableUserInteraction(false);
  if (movable.size() == 1) {
    Token* only = movable.front();
    // Unlocking uses up the six; the token goes to its starting square and does not advance six
    // more.
    if (diceNum == 6 && only->State() == TokenState::Locked) {
      only->SetState(TokenState::Unlocking);
    } else if (!only->MoveToken(diceNum)) {
      PassAndStart();
    }
    return;
  }
  for (Token* t : movable) t->SetSelectionMode(true);
}

void TurnManager::TokenSelected(Token* token) {
  if (matchOver) return;
  if (BoardHighlighter* h = highlighter.get()) h->StopHighlight();
  // MoveToken refuses a token that is not Idle, and that would pass the turn, so a locked one is
  // handled first. Without a six the pick is ignored.
  if (token && token->State() == TokenState::Locked) {
    if (lastDiceNum == 6) token->SetState(TokenState::Unlocking);
    return;
  }
  if (token && token->MoveToken(lastDiceNum)) return;
  PassAndStart();
}

void TurnManager::TokenAnimationsEnd() {
  if (matchOver) return;
  if (lastDiceNum != 6) NextTurn();
  BeginTurn();
}

void TurnManager::NextTurn() {
  if (matchOver || selectedTypes.empty()) return;
  currentToken = currentToken + 1 >= static_cast<int>(selectedTypes.size()) ? 0 : currentToken + 1;
  CheckWin();
}

bool TurnManager::CheckWin() {
  if (matchOver) return false;
  TokenManager* tm = tokenManager.get();
  if (!tm) return false;
  for (auto& [type, list] : tm->tokens) {
    int done = 0;
    for (auto& ref : list) {
      Token* t = ref.get();
      Square* s = t ? t->CurrentSquare() : nullptr;
      // One token short of the final square settles it for the colour, so done reaches
      // kTokensPerColour only if every token needed is there.
      if (!s || s->gameObject()->name != Token::kFinalSquare || t->State() == TokenState::Locked) break;
      ++done;
    }
    if (done >= kTokensPerColour) {
      // Set before the popup is told, so that calls coming back from it find the match over.
      matchOver = true;
      winner = static_cast<int>(type);
      if (PopupResultLudo* popup = ResultPopup.get()) popup->OnGameOver(winner, "");
      return true;
    }
  }
  return false;
}

// ---- GamePlayInitializer ----

void GamePlayInitializer::Start() {
  GameMaster* master = GameMaster::instance.get();
  auto* dm = GetComponent<DiceManager>();
  auto* tm = GetComponent<TokenManager>();
  auto* turns = GetComponent<TurnManager>();
  auto* wm = GetComponent<WaypointManager>();
  auto* hb = GetComponent<HomeBaseManager>();
  auto* opp = GetComponent<OpponentController>();
  // The parts other than the GameMaster must sit on this same object; with one missing the match
  // is not set up at all.
  if (!master || !dm || !tm || !turns || !wm || !hb || !opp) {
    Log::Error("Ludo: the match object is missing a part; no match starts");
    return;
  }
  turns->ResultPopup = result;
  // TurnManager::Init reads the tokens and the active dice, so both managers have to be ready
  // first.
  dm->Init(master->SelectedTokens);
  opp->diceManager = dm;
  tm->Init(wm, hb, master->SelectedTokens, master->SelectedTokenPlayers);
  turns->Init(tm, dm, opp, board.get());
  turns->currentToken = 0;
  turns->BeginTurn();
}

}  // namespace twelve::ludo
