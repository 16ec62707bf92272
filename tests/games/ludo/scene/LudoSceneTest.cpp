// The ludo scene played headless behind the home scene: the paths found on the board, a player's
// release and pick by touch, a capture, and a match of four computer seats to its result popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "games/ludo/scene/BoardManagers.h"
#include "games/ludo/scene/Decorations.h"
#include "games/ludo/scene/Dice.h"
#include "games/ludo/scene/GameMaster.h"
#include "games/ludo/scene/HomeLudo.h"
#include "games/ludo/scene/LudoScene.h"
#include "games/ludo/scene/PopupResultLudo.h"
#include "games/ludo/scene/QuestionDialog.h"
#include "games/ludo/scene/Square.h"
#include "games/ludo/scene/Token.h"
#include "games/ludo/scene/TurnManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Text.h"
#include "services/AdjustTracking.h"
#include "shell/Controller.h"
#include "tests/games/common/GameSceneTest.h"

namespace twelve::ludo {
namespace {

class LudoSceneTest : public twelve::test::GameSceneTest {
 protected:
  void SetUp() override {
    SceneHarness::Options options;
    options.seed = 7;
    StartHome("Ludo", [](Scene& s) { BuildLudoScene(s); }, options);
    ASSERT_TRUE(OpenGame([] { return bool(HomeLudo::Instance); }));
    harness->Frames(2);
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    StopHome();
  }

  HomeLudo* Menu() const { return HomeLudo::Instance.get(); }
  GameObject* Match() const { return Menu()->CurrentGamePlay.get(); }
  TurnManager* Turns() const { return Match()->GetComponent<TurnManager>(); }
  TokenManager* Tokens() const { return Match()->GetComponent<TokenManager>(); }

  // A match with these seats, started as the menu starts one.
  void StartMatch(std::vector<TokenType> colours, std::vector<TokenPlayer> players) {
    GameMaster::instance->SelectedTokens = std::move(colours);
    GameMaster::instance->SelectedTokenPlayers = std::move(players);
    GameObject* match = GameObject::Instantiate(Menu()->GamePlay);
    Menu()->CurrentGamePlay = match;
    Menu()->Menu->SetActive(false);
    harness->Frames(3);
  }

};

TEST_F(LudoSceneTest, EachColourWalksFromItsStartAroundTheRingIntoItsHomeRun) {
  StartMatch({TokenType::Blue, TokenType::Red, TokenType::Green, TokenType::Yellow}, std::vector<TokenPlayer>(4, TokenPlayer::Human));
  WaypointManager* wm = Match()->GetComponent<WaypointManager>();
  for (int c = 0; c < kColours; ++c) {
    SCOPED_TRACE(c);
    const auto& path = wm->paths[c];
    ASSERT_EQ(path.size(), 57u);
    EXPECT_EQ(path.front()->tag, ColourName(static_cast<TokenType>(c)) + "StartingPoint");
    EXPECT_EQ(path[50]->tag, ColourName(static_cast<TokenType>(c)) + "Gateway");
    EXPECT_EQ(path.back()->name, "Waypoint (5)");
    EXPECT_EQ(path.back()->tag, "FinishPoint");
    EXPECT_TRUE(path[0]->GetComponent<Square>()->isSafe);
    EXPECT_TRUE(path[8]->GetComponent<Square>()->isSafe);
    EXPECT_FALSE(path[1]->GetComponent<Square>()->isSafe);
  }
  // Red's start is thirteen squares on from Blue's.
  EXPECT_EQ(wm->paths[1][0].get(), wm->paths[0][13].get());
}

// The question shows its message, each answer runs its own action (none set runs nothing) and hides it,
// and an answer that asks again leaves the new question on show.
TEST_F(LudoSceneTest, TheQuestionDialogAnswersOnceAndMayAskAgain) {
  GameObject* go = UI::CreateObject("QuestionDialog", Menu()->gameObject());
  auto* dialog = go->AddComponent<QuestionDialog>();
  dialog->textMsg = UI::MakeLabel(go, "", {}, {400, 80}, 30, Color::White());
  int yes = 0, no = 0;
  dialog->ShowDialog("Leave the match?", [&] { yes++; }, [&] { no++; });
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(dialog->textMsg->text, "Leave the match?");
  dialog->Yes();
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_FALSE(go->activeSelf());
  dialog->ShowDialog("Again?", nullptr, nullptr);
  dialog->No();
  EXPECT_FALSE(go->activeSelf());
  dialog->ShowDialog("First?", [&] { dialog->ShowDialog("Second?", nullptr, nullptr); }, nullptr);
  dialog->Yes();
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(dialog->textMsg->text, "Second?");
}

TEST_F(LudoSceneTest, TheMenuOrnamentsJumpOrSpinEverySixToTwelveSeconds) {
  auto* ornament = harness->Find("TokenRed")->GetComponent<ScreenOrnament>();
  ASSERT_TRUE(ornament);
  harness->Seconds(11.5);
  EXPECT_EQ(ornament->jumps + ornament->spins, 0);  // the first wait is the longest
  harness->Seconds(13);
  EXPECT_GE(ornament->jumps + ornament->spins, 1);
  EXPECT_GE(ornament->delayTime, 6);
  EXPECT_LE(ornament->delayTime, 12);
}

TEST_F(LudoSceneTest, AFirstMatchGivesASixAndThePlayerPicksTheTokenToRelease) {
  ASSERT_LE(AdjustTracking::Instance->CountLogLudo, 1);
  Menu()->OnVSComputer();
  Menu()->OnPlay();
  harness->Seconds(0.6);
  EXPECT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/ludo-match-start.png"));
  Dice* dice = Match()->GetComponent<DiceManager>()->GetCurrentActiveDice();
  ASSERT_TRUE(dice);
  ASSERT_EQ(Turns()->GetCurrentTokenType(), TokenType::Blue);
  ASSERT_TRUE(harness->Tap(dice->gameObject()));
  harness->Seconds(0.6);
  EXPECT_EQ(dice->lastResult, 6);
  // Four tokens at home can all leave: the player picks one.
  std::vector<Token*> blue = Tokens()->GetTokensOfType(TokenType::Blue);
  ASSERT_EQ(blue.size(), 4u);
  for (Token* t : blue) EXPECT_TRUE(t->SelectionMode());
  ASSERT_TRUE(harness->Tap(blue[2]->gameObject()));
  harness->Seconds(1.5);
  EXPECT_EQ(blue[2]->State(), TokenState::Idle);
  EXPECT_EQ(blue[2]->CurrentSquare(), Match()->GetComponent<WaypointManager>()->paths[0][0]->GetComponent<Square>());
  for (Token* t : blue) EXPECT_FALSE(t->SelectionMode());
  // The six gives Blue another roll.
  EXPECT_EQ(Turns()->GetCurrentTokenType(), TokenType::Blue);
  // A second tap in this match's Blue dice is an ordinary roll, and a roll of the other seat's dice is not
  // taken as Blue's.
  Dice* red = Match()->GetComponent<DiceManager>()->dices[1].get();
  int before = Turns()->lastDiceNum;
  red->onDiceRolled.Invoke(3);
  EXPECT_EQ(Turns()->lastDiceNum, before);
}

TEST_F(LudoSceneTest, ATokenLandingOnAnotherColourSendsItHomeSquareBySquare) {
  StartMatch({TokenType::Blue, TokenType::Red}, {TokenPlayer::Human, TokenPlayer::Human});
  harness->Seconds(0.5);
  Token* blue = Tokens()->GetTokensOfType(TokenType::Blue)[0];
  Token* red = Tokens()->GetTokensOfType(TokenType::Red)[0];
  blue->SetState(TokenState::Unlocking);
  red->SetState(TokenState::Unlocking);
  harness->Seconds(1.5);
  ASSERT_EQ(red->State(), TokenState::Idle);
  // Red's start is Blue's index 13; bring Blue next to it, then two more squares on to Red's index 2.
  Turns()->matchOver = true;  // the turn loop stays out of the way
  ASSERT_TRUE(blue->MoveToken(12));
  harness->Seconds(4);
  ASSERT_TRUE(red->MoveToken(2));
  harness->Seconds(2);
  ASSERT_TRUE(blue->MoveToken(3));
  ASSERT_TRUE(harness->RunUntil([red] { return red->State() == TokenState::ReturningHome; }, 3));
  ASSERT_TRUE(harness->RunUntil([red] { return red->State() == TokenState::Locked; }, 5));
  EXPECT_EQ(red->CurrentWaypointIndex(), 0);
  Vec3 home = red->waypoints.HomeBase->transform()->position();
  EXPECT_NEAR(red->transform()->position().x, home.x, 0.02f);
  EXPECT_NEAR(red->transform()->position().y, home.y, 0.02f);
  EXPECT_EQ(blue->CurrentSquare()->tokens.size(), 1u);
}

TEST_F(LudoSceneTest, FourComputerSeatsPlayAMatchToItsResult) {
  StartMatch({TokenType::Blue, TokenType::Red, TokenType::Green, TokenType::Yellow},
             std::vector<TokenPlayer>(4, TokenPlayer::Computer));
  Time::SetTimeScale(4);
  PopupResultLudo* popup = Turns()->ResultPopup.get();
  ASSERT_TRUE(popup);
  bool shotMidway = false;
  ASSERT_TRUE(harness->RunUntil([&] {
    if (!shotMidway && Time::time() > 240) {
      shotMidway = true;
      harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/ludo-four-computers.png");
    }
    return popup->gameObject()->activeSelf();
  }, 1500));
  harness->Seconds(1);
  EXPECT_TRUE(Turns()->matchOver);
  int winner = Turns()->winner;
  ASSERT_GE(winner, 0);
  for (Token* t : Tokens()->GetTokensOfType(static_cast<TokenType>(winner))) EXPECT_TRUE(t->IsDone());
  std::string name = ColourName(static_cast<TokenType>(winner));
  for (auto& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(popup->TextWinner->text, name + " WIN");
  EXPECT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/ludo-result.png"));

  // Play again: a new match with the same seats, the win counted in the tally.
  popup->OnButtonRestart();
  harness->Seconds(1);
  ASSERT_TRUE(Match());
  EXPECT_EQ(Menu()->CountResults[winner], 1);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace
}  // namespace twelve::ludo
