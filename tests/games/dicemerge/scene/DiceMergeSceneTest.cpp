// The dice-merge scene played headless behind the home scene, with the outside services faked: the
// tutorial by touch, a stored game resumed or refused, the continue offer and the end of a game.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "games/dicemerge/rules/StoredGame.h"
#include "games/dicemerge/scene/BlockKrestal.h"
#include "games/dicemerge/scene/BlockKrestalSpawn.h"
#include "games/dicemerge/scene/GameKrestal.h"
#include "games/dicemerge/scene/KrestalScene.h"
#include "games/dicemerge/scene/PopupContinue.h"
#include "games/dicemerge/scene/ResultKrestal.h"
#include "platform/core/Scene.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "services/RewardReceivers.h"
#include "shell/Controller.h"
#include "tests/games/common/GameSceneTest.h"

namespace twelve::dicemerge {
namespace {

// The camera shows 7 units above and below its centre, so 14 units fill the 1280 pixels, about 91
// pixels each.
constexpr float kPixelsPerUnit = 1280 / 14.0f;

// A scene pixel (origin bottom-left) of a world point, for the 720x1280 frame and the 7-unit camera.
Vec2 Screen(Vec3 world) { return {360 + world.x * kPixelsPerUnit, 640 + world.y * kPixelsPerUnit}; }

// Cells are 1.2 apart around the middle cell (2, 2), which sits at (0, 0.6); cell (0, 0) is at
// (-2.4, -1.8).
Vec3 CellWorld(Cell c) { return {(c.x - 2) * 1.2f, (c.y - 2) * 1.2f + 0.6f, 0}; }

// Tests store keys first, then open the scene, then act by touch or by calling the game's own
// handlers. Results are read from both the live board and the preferences, because each move must
// also be saved.
class DiceMergeSceneTest : public twelve::test::GameSceneTest {
 protected:
  void SetUp() override {
    StartHome("Krestal", [](Scene& s) { BuildKrestalScene(s); });
    ads->FireReady();
    // The continue offer is paid for by a rewarded video, so that format is ready before a game
    // opens.
    ads->SetReady(AdFormat::Rewarded, true);
  }
  void TearDown() override {
    StopHome();
    // This static flag outlives the scenes. Left true, it would end the wait for a recovery in a
    // later test at once.
    GameKrestal::RecoveredOnce = false;
  }

  // Call it before Open, since the scene reads these keys as it starts.
  void Store(const std::map<std::string, int>& keys) {
    for (auto& [k, v] : keys) Prefs::SetInt(k, v);
  }

  void Open() {
    // A failed ASSERT leaves just this helper, so the calling test carries on.
    ASSERT_TRUE(OpenGame([] { return bool(GameKrestal::Instance); }));
    harness->Seconds(0.6);
  }

  // The instance is looked up at each call, so a reload of the scene leaves no old pointer behind.
  GameKrestal* Game() const { return GameKrestal::Instance.get(); }
  BlockKrestalSpawn* Spawn() const { return Game()->BlockSpawn.get(); }

  // Drags the piece from its rest place so that its die 0 lands over `cell`, and lets it settle.
  void DropOn(Cell cell) {
    Vec3 die0 = Spawn()->Blocks[0]->transform()->position() - Spawn()->transform()->position();
    // A dragged piece floats 3 units above the finger, so the finger aims that much lower. For
    // cell (2, 2) at height 0.6 and die 0 at the piece's centre, the finger ends at -2.4.
    Vec3 finger = CellWorld(cell) - die0 - Vec3{0, 3, 0};
    harness->Drag(Screen(BlockKrestalSpawn::kRest), Screen(finger), 0.4);
    // Long enough for the piece either to settle on the board or to glide back.
    harness->Seconds(1.2);
  }
  void TapPiece() {
    // A press without movement turns the piece instead of dragging it.
    harness->TapAt(Screen(BlockKrestalSpawn::kRest));
    harness->Seconds(0.4);
  }

  int Cell(int x, int y) const { return Game()->Board().At({x, y}); }

};

TEST_F(DiceMergeSceneTest, TheTutorialIsPlayedByTouchToItsEnd) {
  Open();
  ASSERT_TRUE(Game()->Tutorial);
  EXPECT_EQ(Game()->StepTutorial, 0);
  // The save mark is set as soon as the game opens, before the first move.
  EXPECT_EQ(Prefs::GetInt("HaveSave", 0), 1);

  DropOn({0, 0});  // not the marked cell: the piece goes back and nothing is placed
  EXPECT_EQ(Cell(0, 0), 0);
  EXPECT_EQ(Game()->StepTutorial, 0);

  DropOn({1, 2});
  EXPECT_EQ(Cell(1, 2), 1);
  EXPECT_EQ(Prefs::GetInt("Block_1_2", 0), 1);
  DropOn({2, 2});
  EXPECT_EQ(Game()->StepTutorial, 2);
  ASSERT_EQ(Spawn()->Count, 2);

  DropOn({3, 3});  // step 2 takes no drag
  EXPECT_EQ(Cell(3, 3), 0);
  TapPiece();
  EXPECT_EQ(Game()->StepTutorial, 3);
  // Rotation 0 puts die 1 below die 0, so the next drop on (3, 2) also lays a 2 on (3, 1).
  EXPECT_EQ(Spawn()->CurrentRotate, 0);

  DropOn({3, 2});  // the 1 completes three 1s, which merge into a 2 where it landed
  harness->Seconds(1);
  // The merged die stays where the piece landed and the other two cells empty. Its 2 touches just
  // one other 2, so the chain stops; the score is the sum of the merged dice, 1 + 1 + 1.
  EXPECT_EQ(Cell(3, 2), 2);
  EXPECT_EQ(Cell(1, 2), 0);
  EXPECT_EQ(Cell(2, 2), 0);
  EXPECT_EQ(Cell(3, 1), 2);
  EXPECT_EQ(Game()->Score, 3);

  // The new 2 touches (3, 1), which touches (3, 2), so a group need not lie in a line.
  DropOn({2, 1});  // three 2s make a 3
  harness->Seconds(1);
  EXPECT_EQ(Cell(2, 1), 3);
  EXPECT_EQ(Cell(3, 2), 0);
  EXPECT_EQ(Cell(3, 1), 0);
  EXPECT_EQ(Game()->Score, 3 + 6);
  EXPECT_EQ(Prefs::GetInt("ScoreKrestal", 0), 9);
  EXPECT_EQ(Prefs::GetInt("StepTutorial", 0), 5);
  // One step for each of the two merges.
  EXPECT_EQ(Game()->GiftProcess, 2);
  EXPECT_FALSE(Game()->Tutorial);  // the next deal ended it
  EXPECT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/dicemerge-tutorial-done.png"));
}

// A full board of alternating values: nothing merges and no two equal dice touch.
std::map<std::string, int> StuckGame(int giftCount) {
  // The score of 40 is already above the best of 30, so ending this game must raise the record.
  // Tutorial step 5 means the tutorial is over.
  std::map<std::string, int> keys{{"HaveSave", 1},       {"ScoreKrestal", 40},    {"HighScoreKrestal", 30},
                                  {"StepTutorial", 5},   {"CountGift", giftCount}, {"GiftNeed", 15},
                                  {"BlockSpawn_Count", 2}, {"BlockSpawn_Block_0", 1}, {"BlockSpawn_Block_1", 2},
                                  {"BlockSpawn_NextCount", 2}, {"BlockSpawn_BlockNext_0", 3},
                                  {"BlockSpawn_FirstBlock", 2}, {"BlockSpawn_CurrentRotate", 3}};
  // Cells with an even x + y hold 4 and the others 5, so each die's direct neighbours have the
  // other value.
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) keys[BoardKey({x, y})] = (x + y) % 2 == 0 ? 4 : 5;
  return keys;
}

TEST_F(DiceMergeSceneTest, AStuckGameOffersTheContinueOnceAndTheVideoClearsTheMiddle) {
  Store(StuckGame(0));
  Open();
  // The two dice in hand fit nowhere and there is no gift, so the check on loading goes straight
  // to the offer.
  EXPECT_EQ(Game()->phase(), GameKrestal::Phase::Offering);
  EXPECT_EQ(Game()->Score, 40);
  ASSERT_TRUE(Game()->PopupContinueView->gameObject()->activeSelf());
  EXPECT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/dicemerge-continue.png"));

  // Save asks for the video; the board is cleared by the reward event fired next, so the order
  // matters.
  Game()->PopupContinueView->Save();
  ads->Events(AdFormat::Rewarded).rewardReceived.Fire("c", AdReward{}, ads->InfoOf(AdFormat::Rewarded));
  harness->Seconds(1.5);
  EXPECT_EQ(Game()->phase(), GameKrestal::Phase::Playing);
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y) {
      EXPECT_EQ(Cell(x, y), 0);
      // The fallback of -1 tells a stored 0 from a key that was not written.
      EXPECT_EQ(Prefs::GetInt(BoardKey({x, y}), -1), 0);
    }
  EXPECT_EQ(Cell(0, 0), 4);
  // A second reward while playing does nothing.
  EXPECT_TRUE(RewardReceivers::Pay(RewardId::KrestalContinue));
  EXPECT_EQ(Game()->phase(), GameKrestal::Phase::Playing);
}

TEST_F(DiceMergeSceneTest, LettingTheOfferRunOutEndsTheGameOnceWithTheResult) {
  Store(StuckGame(0));
  Open();
  ASSERT_EQ(Game()->phase(), GameKrestal::Phase::Offering);
  // With no answer the offer runs out within this time and the game ends by itself.
  harness->Seconds(5.5);
  EXPECT_EQ(Game()->phase(), GameKrestal::Phase::Ended);
  // The fallback of 1 makes a missing key fail too: the mark must have been cleared, or the
  // finished game would be resumed.
  EXPECT_EQ(Prefs::GetInt("HaveSave", 1), 0);
  EXPECT_EQ(Prefs::GetInt("HighScoreKrestal", 0), 40);
  // A stuck check arriving late (a second merge routine) cannot end it again or reopen the offer.
  Game()->ShowPopupContinue();
  Game()->ShowResult();
  // The result may not exist yet, so its instance is tested before it is used.
  ASSERT_TRUE(harness->RunUntil([] { return ResultKrestal::Instance && ResultKrestal::Instance->gameObject()->activeSelf(); }, 6));
  harness->Seconds(1.2);
  EXPECT_EQ(ResultKrestal::Instance->TextScore->text, "40");
  EXPECT_EQ(ResultKrestal::Instance->TextBest->text, "40");
  EXPECT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/dicemerge-result.png"));

  // Play again starts a fresh game in place.
  ResultKrestal::Instance->OnButtonContinue();
  harness->Seconds(0.5);
  EXPECT_EQ(Game()->phase(), GameKrestal::Phase::Playing);
  EXPECT_EQ(Prefs::GetInt("HaveSave", 0), 1);
  EXPECT_EQ(Prefs::GetInt("ScoreKrestal", -1), 0);
  EXPECT_EQ(Cell(0, 0), 0);
}

TEST_F(DiceMergeSceneTest, AStoredGameResumesWithItsPieceAndSendsTheStartEvent) {
  std::map<std::string, int> keys = StuckGame(1);
  // The hole matters only with the single die set below; two dice would not fit and the offer
  // would open instead.
  keys[BoardKey({2, 2})] = 0;  // one hole: a single die fits
  keys["BlockSpawn_Count"] = 1;
  keys["BlockSpawn_Block_0"] = 6;
  keys["GiftProcess"] = 7;
  Store(keys);
  Open();
  EXPECT_EQ(Game()->phase(), GameKrestal::Phase::Playing);
  EXPECT_EQ(Cell(0, 1), 5);
  EXPECT_EQ(Spawn()->Count, 1);
  EXPECT_EQ(Spawn()->DieValue(0), 6);
  EXPECT_EQ(Game()->CountGift, 1);
  EXPECT_EQ(Game()->GiftProcess, 7);
  auto names = analytics->Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "Play_Krestal"), names.end());
}

TEST_F(DiceMergeSceneTest, ADamagedStoredGameIsClearedAndTheSceneReloadedByName) {
  std::map<std::string, int> keys = StuckGame(0);
  // The top die is 7, so this value makes the stored game invalid as a whole.
  keys[BoardKey({2, 3})] = 12;
  Store(keys);
  Controller::Instance->LoadScene("Krestal", false);
  // Two waits are needed: the flag shows that the stored game was refused, the second that the
  // reloaded scene is in place and playing. Open would stop at the first instance, which the
  // reload replaces.
  ASSERT_TRUE(harness->RunUntil([] { return GameKrestal::RecoveredOnce; }, 5));
  ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene && GameKrestal::Instance &&
                                            GameKrestal::Instance->phase() == GameKrestal::Phase::Playing; }, 8));
  harness->Seconds(0.5);
  EXPECT_EQ(harness->ActiveScene(), "Krestal");
  EXPECT_EQ(Prefs::GetInt("HaveSave", 0), 1);  // a fresh game
  EXPECT_EQ(Cell(2, 3), 0);
  EXPECT_EQ(Prefs::GetInt("HighScoreKrestal", 0), 30);  // the rest of the player's progress stays
}

TEST_F(DiceMergeSceneTest, AMagnetThatMergesNothingGlidesBackAndStaysInHand) {
  std::map<std::string, int> keys = StuckGame(1);
  keys[BoardKey({0, 0})] = 5;  // (0, 0) and (1, 0) are now an equal pair
  Store(keys);
  Open();
  // The board is full, but a gift and an equal pair together keep the game from being stuck.
  ASSERT_EQ(Game()->phase(), GameKrestal::Phase::Playing);
  Game()->OnButtonGift();
  harness->Frames(2);
  EXPECT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/dicemerge-gift.png"));
  Game()->OnButtonNamCham();
  ASSERT_TRUE(Spawn()->HaveNamCham);
  // The gift is spent when the magnet is taken, not when it is used.
  EXPECT_EQ(Game()->CountGift, 0);

  // The 4 here has just 5s around it, so the drop fails, the magnet is kept and the die stays
  // untouched.
  DropOn({3, 3});  // no pair there
  EXPECT_TRUE(Spawn()->HaveNamCham);
  EXPECT_EQ(Cell(3, 3), 4);

  DropOn({0, 0});
  harness->Seconds(1);
  EXPECT_FALSE(Spawn()->HaveNamCham);
  // The magnet merges two dice where three are normally needed: 5 and 5 become a 6 and score 10.
  // (0, 1) is also a 5, but the right-hand neighbour comes first, so (1, 0) is the one emptied.
  EXPECT_EQ(Cell(0, 0), 6);
  EXPECT_EQ(Cell(1, 0), 0);
  EXPECT_EQ(Game()->Score, 40 + 10);
}

// A game in progress with these dice on the board and a single die of `inHand` to place.
std::map<std::string, int> GameWith(const std::map<std::pair<int, int>, int>& dice, int inHand) {
  // Cells not named stay empty. The tutorial is finished and the opening pieces are used up, so
  // play starts with the given die.
  std::map<std::string, int> keys{{"HaveSave", 1}, {"StepTutorial", 5}, {"BlockSpawn_Count", 1},
                                  {"BlockSpawn_Block_0", inHand}, {"BlockSpawn_NextCount", 2},
                                  {"BlockSpawn_BlockNext_0", 1}, {"BlockSpawn_FirstBlock", 2}};
  for (auto& [cell, v] : dice) keys[BoardKey({cell.first, cell.second})] = v;
  return keys;
}

TEST_F(DiceMergeSceneTest, ADroppedDieChainsMergesInItsCellAndEachStepScores) {
  // Each merge leaves a die that completes the next three: the 1s make a 2 for 3 points, the 2s a
  // 3 for 6, the 3s a 4 for 9 and the 4s a 5 for 12, 30 in all. The 6 in the corner touches none
  // of them.
  Store(GameWith({{{1, 2}, 1}, {{0, 2}, 1}, {{3, 2}, 2}, {{4, 2}, 2}, {{2, 3}, 3}, {{2, 4}, 3}, {{2, 1}, 4},
                  {{2, 0}, 4}, {{0, 0}, 6}},
                 1));
  Open();
  DropOn({2, 2});
  harness->Seconds(2.5);
  EXPECT_EQ(Cell(2, 2), 5);
  for (auto [x, y] : {std::pair{1, 2}, {0, 2}, {3, 2}, {4, 2}, {2, 3}, {2, 4}, {2, 1}, {2, 0}}) {
    EXPECT_EQ(Cell(x, y), 0) << x << "," << y;
    EXPECT_EQ(Prefs::GetInt(BoardKey({x, y}), -1), 0);
  }
  EXPECT_EQ(Cell(0, 0), 6);
  EXPECT_EQ(Game()->Score, 3 + 6 + 9 + 12);
  EXPECT_EQ(Prefs::GetInt("Block_2_2", 0), 5);
  harness->Seconds(1);
  // Four merges in the chain count as four steps, not as one move.
  EXPECT_EQ(Game()->GiftProcess, 4);
}

TEST_F(DiceMergeSceneTest, ThreeTopDiceBlastTheBlockAroundThem) {
  // There is no die above 7, so three of them clear the 3 by 3 block around the drop instead of
  // merging upward. Only the 7s score, 3 * 7 = 21; the 3, 4 and 2 caught in the block add nothing.
  Store(GameWith({{{1, 2}, 7}, {{3, 2}, 7}, {{2, 3}, 3}, {{1, 1}, 4}, {{3, 3}, 2}, {{0, 0}, 6}, {{4, 4}, 5}}, 7));
  Open();
  DropOn({2, 2});
  // A short wait, so that the picture catches the merge while it is still moving.
  harness->Seconds(0.15);
  EXPECT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/dicemerge-merging.png"));
  harness->Seconds(2.5);
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(Cell(x, y), 0) << x << "," << y;
  EXPECT_EQ(Cell(0, 0), 6);
  EXPECT_EQ(Cell(4, 4), 5);
  EXPECT_EQ(Game()->Score, 21);
  // No merge check may be left waiting, or the game could not go on to the next piece cleanly.
  EXPECT_TRUE(Game()->ListCheckMerge.empty());
  EXPECT_EQ(Game()->phase(), GameKrestal::Phase::Playing);
}

TEST_F(DiceMergeSceneTest, AFreshGamePlayedToItsEndShowsTheResult) {
  Prefs::SetInt("StepTutorial", 5);
  Open();
  // Places each piece on the first free spot, spending gifts when nothing else fits, as a player in a
  // hurry would.
  auto moveDie0To = [&](BlockKrestalSpawn* spawn, dicemerge::Cell c) {
    Vec3 die0 = spawn->Blocks[0]->transform()->position() - spawn->transform()->position();
    // The piece itself is moved, not a finger, so the 3-unit lift of a drag does not come in.
    spawn->transform()->SetPosition(CellWorld(c) - die0);
  };
  // The limit of 400 pieces keeps a game that does not end from hanging the test.
  for (int piece = 0; piece < 400 && Game()->phase() == GameKrestal::Phase::Playing; ++piece) {
    BlockKrestalSpawn* spawn = Spawn();
    const DiceBoard& board = Game()->Board();
    bool placed = false;
    for (int x = 0; x < 5 && !placed; ++x)
      for (int y = 0; y < 5 && !placed; ++y) {
        if (!board.CheckValid({x, y})) continue;
        if (spawn->Count == 2) {
          // Side by side (die 1 to the right), else upright (die 1 below).
          int rotation = board.CheckValid({x + 1, y}) ? 3 : board.CheckValid({x, y - 1}) ? 0 : -1;
          if (rotation < 0) continue;
          spawn->SetRotate(rotation);
          // The turn has to finish first, because the position of die 0 is read from its transform
          // just below.
          harness->Frames(15);
        }
        moveDie0To(spawn, {x, y});
        spawn->AddToBoard();
        placed = true;
      }
    if (!placed && Game()->CountGift > 0) {
      // The qualified name is needed because inside the fixture plain Cell is the helper function.
      dicemerge::Cell pair;
      if (Game()->CheckGiftKimCuong()) {
        Game()->OnButtonDice7();
      } else if (board.AnyMagnetPair(&pair)) {
        Game()->OnButtonNamCham();
        moveDie0To(spawn, pair);
        // The target is checked before the merge, which acts on it, and a new piece is dealt only
        // afterwards, as a drop by touch would end.
        ASSERT_TRUE(spawn->GetValidatedNamCham());
        Game()->UseMergeByNamCham();
        spawn->CreateSpawn();
      }
      placed = true;
    }
    // A move gets time for its merges to finish before the board is read again.
    harness->Seconds(placed ? 0.6 : 0.1);
    if (!placed) break;
  }
  // A game may reach its end with or without an offer, so both phases are accepted and an open
  // offer is declined.
  ASSERT_TRUE(harness->RunUntil([this] { return Game()->phase() == GameKrestal::Phase::Offering ||
                                                 Game()->phase() == GameKrestal::Phase::Ended; }, 5));
  if (Game()->phase() == GameKrestal::Phase::Offering) Game()->PopupContinueView->Close();
  ASSERT_TRUE(harness->RunUntil([] { return ResultKrestal::Instance && ResultKrestal::Instance->gameObject()->activeSelf(); }, 8));
  EXPECT_GT(Game()->Score, 0);
  EXPECT_EQ(Prefs::GetInt("HaveSave", 1), 0);
  // No best score was stored before, so the final score must become the record.
  EXPECT_EQ(Prefs::GetInt("HighScoreKrestal", 0), Game()->Score);
}

}  // namespace
}  // namespace twelve::dicemerge
