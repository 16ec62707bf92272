// The carrom scene played headless from the home screen: the menu and the chooser, the first-run hints
// through the slider and a pulled shot, the start event of every match, a whole match between two
// computer players to its result popup and the next match, and leaving the scene. Screenshots go to
// <build>/carrom_screens/ for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "games/carrom/rules/CarromBot.h"
#include "games/carrom/scene/CarromController.h"
#include "games/carrom/scene/CarromScene.h"
#include "games/carrom/scene/CarromSound.h"
#include "games/carrom/scene/CarromTable.h"
#include "games/carrom/scene/ResultCarrom.h"
#include "games/common/scene/PopupSelectDiffiCulty.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/gfx/Camera.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "shell/Controller.h"
#include "services/PluginController.h"
#include "shell/SoundController.h"
#include "tests/games/common/GameSceneTest.h"

namespace twelve::carrom {
namespace {

class CarromSceneTest : public twelve::test::GameSceneTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(ScreenDir());
    Random::InitState(1213);  // the computer's draws, the same on every run
    StartHome("Carrom", [](Scene& s) { BuildCarromScene(s); });
    ads->FireReady();
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    SoundController::Sound = 1;
    StopHome();
  }

  static std::string ScreenDir() { return std::string(TWELVE_BINARY_DIR) + "/carrom_screens/"; }
  void Screenshot(const std::string& name) { EXPECT_TRUE(harness->Screenshot(ScreenDir() + name)); }

  void OpenScene(int tutStep) {
    Prefs::SetInt("TutStep", tutStep);
    ASSERT_TRUE(OpenGame());
    harness->Frames(2);
  }
  // The board object wakes when a match is first shown; the menu holds it from the start.
  CarromTable& table() { return *CarromController::instance->Table; }
  CarromBoard& board() { return table().Board(); }
  bool Active(const std::string& name) {
    GameObject* go = harness->Find(name);
    return go && go->activeInHierarchy();
  }
  std::string TextOf(const std::string& name) {
    GameObject* go = harness->Find(name);
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text : std::string("<none>");
  }
  Vec2 ScreenOf(const CVector3& p) {
    Vec3 s = Camera::main()->WorldToScreenPoint(Vec3(static_cast<float>(p.x), static_cast<float>(p.y), 0));
    return {s.x, s.y};
  }
  int Starts() const {
    auto names = analytics->Names();
    return static_cast<int>(std::count(names.begin(), names.end(), "Play_Carrom"));
  }
  bool Aiming() {
    return board().PoolState == CarromBoard::EPoolState::CueRotate && !table().Bot().IsBusy();
  }

};

TEST_F(CarromSceneTest, TheHintsLeadFromTheSliderToAPulledShot) {
  OpenScene(0);
  ASSERT_TRUE(Active("Map"));
  Screenshot("menu.png");
  ASSERT_TRUE(harness->Tap("ButtonPvP"));
  harness->Frames(3);
  ASSERT_TRUE(Active("Game"));
  EXPECT_FALSE(Active("Map"));
  EXPECT_EQ(Starts(), 1);
  EXPECT_EQ(TextOf("GameUI/Player1/TextName"), "Player 1");
  EXPECT_EQ(TextOf("GameUI/Player2/TextName"), "Player 2");
  EXPECT_EQ(TextOf("TextTut"), "Drag your finger to move the ball!");
  EXPECT_TRUE(Active("HandTut"));
  harness->Seconds(0.4);  // the slider fades in

  // At the first hint a pull does nothing; the slider moves the striker and brings the second hint.
  const CVector3 s0 = board().Striker().Position;
  harness->Drag(ScreenOf(s0), ScreenOf(s0 + CVector3(0, -2.5, 0)), 0.3);
  harness->Frames(2);
  EXPECT_EQ(board().PoolState, CarromBoard::EPoolState::CueRotate);
  auto handle = harness->ScreenPointOf(harness->Find("GameUI/Player1/Slider/HandleArea/Handle"));
  ASSERT_TRUE(handle.has_value());
  harness->Drag(*handle, {handle->x + 60, handle->y}, 0.3);
  harness->Frames(2);
  EXPECT_GT(board().Striker().Position.x, 0.4);
  EXPECT_EQ(Prefs::GetInt("TutStep", 0), 1);
  EXPECT_EQ(TextOf("TextTut"), "Drag and release to make a shoot!");

  const CVector3 s = board().Striker().Position;
  harness->Drag(ScreenOf(s), ScreenOf(s + CVector3(-0.3, -2.6, 0)), 0.3);
  harness->Frames(1);
  ASSERT_EQ(board().PoolState, CarromBoard::EPoolState::Moving);
  EXPECT_GT(board().Striker().Velocity.y, 20) << "pulled down, shot up the board";
  EXPECT_EQ(Prefs::GetInt("TutStep", 0), 2);
  EXPECT_FALSE(Active("HandTut"));
  EXPECT_FALSE(Active("TextTut"));
  harness->Seconds(0.3);
  Screenshot("break.png");
  ASSERT_TRUE(harness->RunUntil([&] { return Aiming(); }, 15));
  EXPECT_EQ(table().Game().CountTurn, 2);

  // The queen slid into a pocket on its own counts as the shooter's: its mark shows 1, the turn stays.
  const int shooter = table().Game().Turn;
  CarromBall& queen = board().BallList[kQueenIndex];
  board().PoolState = CarromBoard::EPoolState::Moving;
  board().HideCue();
  board().BallsFall.clear();
  queen.SetAllPosition({-3.2, 3.2, 0});
  queen.AddForce({-5, 5, 0}, 0.02);
  ASSERT_TRUE(harness->RunUntil([&] { return Aiming(); }, 15));
  EXPECT_FALSE(queen.IsAlive());
  EXPECT_EQ(table().Game().Turn, shooter);
  EXPECT_EQ(TextOf(shooter == 0 ? "GameUI/Player1/TextBallKey" : "GameUI/Player2/TextBallKey"), "1");
  harness->Seconds(0.4);
  Screenshot("queen_pocketed.png");
}

TEST_F(CarromSceneTest, TwoComputerPlayersPlayAMatchToItsResultAndTheNextMatchOpensWithTheWinner) {
  OpenScene(2);
  // A long match would make an ad break due; this test looks at the popup, not at the break.
  ASSERT_TRUE(PluginController::Instance);
  PluginController::Instance->time_watchads = 1000000;
  SoundController::Sound = 0;
  ASSERT_TRUE(harness->Tap("ButtonPvE"));
  harness->Seconds(0.5);
  PopupSelectDiffiCulty* chooser = harness->Find("CanvasPopup")->GetComponentInChildren<PopupSelectDiffiCulty>();
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(chooser->gameObject()->activeInHierarchy());
  Screenshot("chooser.png");
  chooser->SelectDifficult(2);
  EXPECT_EQ(table().Bot().botLevel, 2) << "the level goes straight to the computer";
  chooser->OnButtonOk();
  harness->Seconds(0.5);
  ASSERT_TRUE(Active("Game"));
  EXPECT_EQ(TextOf("GameUI/Player2/TextName"), "AI");
  EXPECT_EQ(Starts(), 1);

  // Side 0 is played by a second computer that shoots through the board as a player's pull would.
  CarromBot partner;
  common::SeededRandom random(21);
  partner.Pool = &board();
  partner.Random = &random;
  partner.botLevel = 2;
  partner.cushionPoints = table().Bot().cushionPoints;
  partner.Setup();
  Time::SetTimeScale(3);
  int shots = 0;
  auto over = [&] { return table().PopupResult && table().PopupResult->IsShown(); };
  while (!over() && shots < 200) {
    ASSERT_TRUE(harness->RunUntil([&] { return over() || Aiming() || table().Bot().IsBusy(); }, 60));
    if (over()) break;
    if (table().Game().Turn == 1) {
      ASSERT_TRUE(harness->RunUntil([&] { return board().PoolState == CarromBoard::EPoolState::Moving || over(); }, 20));
    } else {
      partner.CarromClient = table().Game().PlayerList[0];
      CVector3 dir = partner.CalculateShoot();
      if (dir == CVector3(0, 0, 0)) dir = {0, 1, 0};
      board().Shoot(dir * 24, 1.0 / 60);
      board().PoolState = CarromBoard::EPoolState::Moving;
      board().HideCue();
    }
    ++shots;
    ASSERT_TRUE(harness->RunUntil([&] { return board().PoolState != CarromBoard::EPoolState::Moving; }, 30));
  }
  Time::SetTimeScale(1);
  ASSERT_TRUE(harness->RunUntil(over, 5)) << "no result after " << shots << " shots";
  harness->Seconds(0.5);
  Screenshot("result.png");
  const CarromGameController& game = table().Game();
  const int winner = game.Turn;
  const std::string expected = winner == 0 ? "PLAYER 1 WIN" : "AI WIN";
  EXPECT_EQ(TextOf("TextResult"), expected);
  const bool byLives = game.PlayerList[1 - winner].HP == 0;
  const bool byPieces = game.PlayerList[winner].countBall == 9 && game.PlayerList[winner].ballRed == 1;
  EXPECT_TRUE(byLives || byPieces);
  EXPECT_FALSE(board().CueVisible);

  ASSERT_TRUE(harness->Tap("ButtonNext"));
  harness->Seconds(0.5);
  EXPECT_FALSE(table().PopupResult->IsShown());
  EXPECT_EQ(Starts(), 2);
  EXPECT_EQ(table().Game().Turn, winner) << "the winner opens the next match";
  EXPECT_EQ(table().Game().PlayerList[0].HP, 3);

  // Back from the match keeps it and shows the menu; back from the menu goes home.
  ASSERT_TRUE(harness->Tap("GameUI/ButtonBack"));
  harness->Frames(2);
  EXPECT_TRUE(Active("Map"));
  EXPECT_FALSE(table().Bot().IsBusy()) << "a hidden match takes no computer shot";
  ASSERT_TRUE(harness->Tap("Map/ButtonBack"));
  ASSERT_TRUE(harness->RunUntil([this] { return harness->ActiveScene() == "Home"; }, 5));
  CarromSound* player = CarromSound::Instance.get();
  ASSERT_NE(player, nullptr) << "the sound player stays for the run";
  EXPECT_EQ(player->LastVolume(), 0) << "a muted app plays the board at volume 0";
  EXPECT_GT(player->PlayedCount(), 20);
  OpenScene(2);
  EXPECT_EQ(CarromSound::Instance.get(), player) << "the second scene's copy removed itself";
}

}  // namespace
}  // namespace twelve::carrom
