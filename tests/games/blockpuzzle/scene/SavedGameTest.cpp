// Resuming a stored game, refusing a damaged one, the start counter and review request, the dates.
#include "platform/core/Log.h"
#include "platform/sdk/fakes/FakeReview.h"
#include "tests/games/blockpuzzle/scene/BlockPuzzleSceneFixture.h"

namespace twelve::blockpuzzle::test {
namespace {

// Opens the game scene with different stored preferences and checks what the board, score, tray
// and review request make of them. Stored text goes in under GameData0, through StoreGame or
// directly, before the scene opens, because the scene reads it while opening. Tests that open the
// scene repeatedly go back to Home and wait for the change to finish first. The fake review is
// shared with the installed Sdk, so its list of requests can be read afterwards.
class SavedGameTest : public BlockPuzzleSceneTest {
 protected:
  // The fake goes in before the base set-up runs, so anything that set-up starts already finds it.
  void SetUp() override {
    Sdk::Install(review);
    BlockPuzzleSceneTest::SetUp();
  }
  std::shared_ptr<FakeReview> review = std::make_shared<FakeReview>();
};

TEST_F(SavedGameTest, AStoredGameResumesItsCellsScoreAndTray) {
  std::vector<std::string> rows = EmptyRows();
  // A digit is an index into ListSprite and a dot is an empty cell, so (0, 0) gets sprite 7, (0,
  // 9) gets sprite 2 and the eight cells between stay empty.
  rows[0] = "7........2";
  StoreGame(rows, 57, {"", "Square3(Clone)", "Penta-H(Clone)"});
  OpenPlaying();
  EXPECT_TRUE(Cell(0, 0)->isFilled);
  EXPECT_EQ(Cell(0, 0)->block->sprite, Board()->ListSprite[7]);
  EXPECT_EQ(Cell(0, 0)->block->color, Color::White());
  EXPECT_TRUE(Cell(0, 9)->isFilled);
  EXPECT_FALSE(Cell(0, 1)->isFilled);
  EXPECT_EQ(Game()->Score, 57);
  EXPECT_EQ(Game()->txtScore->text, "57");
  EXPECT_EQ(PieceName(0), "");
  EXPECT_EQ(PieceName(1), "Square3(Clone)");
  EXPECT_EQ(PieceName(2), "Penta-H(Clone)");
  EXPECT_TRUE(Keeper()->ActivingLastSession);
  EXPECT_FALSE(Keeper()->PlayFromLastStatus) << "the board has taken it";
}

TEST_F(SavedGameTest, ADamagedStoredGameStartsANewGameWithALogLine) {
  // The three texts fail at different points: the first is well-formed but lacks skeleton
  // elements, the second breaks off inside a tag, and the third has no markup at all.
  for (const char* damaged : {"<resources><currentScore score=\"3\"/><block row=\"0\" col=\"0\"><sprite id=\"1\"/></block></resources>",
                              "<resources", "not xml at all"}) {
    SCOPED_TRACE(damaged);
    Prefs::SetInt("bestscore_classic", 80);
    Prefs::SetString("GameData0", damaged);
    Log::SetCapture(true);
    // Clearing in every round makes sure the line found below belongs to this text and not to the
    // one before.
    Log::ClearCaptured();
    OpenPlaying();
    EXPECT_NE(Log::Captured().find("a new game starts"), std::string::npos);
    EXPECT_EQ(Board()->Model().FilledCount(), 0);
    EXPECT_EQ(Game()->Score, 0);
    EXPECT_EQ(Prefs::GetInt("bestscore_classic", 0), 80) << "the best score is kept";
    for (int k = 0; k < 3; ++k) EXPECT_NE(PieceName(k), "") << "a new tray, slot " << k;
    Controller::Instance->LoadScene("Home", false);
    ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  }
  Log::SetCapture(false);
}

TEST_F(SavedGameTest, StartsWithoutASavedGameCountToThreeThenTheReviewIsAskedOnce) {
  for (int start = 1; start <= 5; ++start) {
    SCOPED_TRACE(start);
    OpenPlaying(0.2);
    // The counter goes 1, 2, 3 and then stays at 3. The fourth start finds it full and asks for
    // the review, and RateGame, then 1, goes with there being no second request on the fifth.
    EXPECT_EQ(Prefs::GetInt("CountGame", 0), std::min(start, 3));
    EXPECT_EQ(Prefs::GetInt("RateGame", 0), start >= 4 ? 1 : 0);
    EXPECT_EQ(review->requests.size(), start >= 4 ? 1u : 0u);
    // This is also what lets the next round count: with a stored game it would be a resume.
    EXPECT_EQ(Prefs::GetString("GameData0", ""), "") << "no move, nothing stored";
    Controller::Instance->LoadScene("Home", false);
    ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  }
  EXPECT_FALSE(Prefs::GetString("firstOpenedDate", "").empty());
  EXPECT_EQ(Prefs::GetString("lastOpenedDate", ""), Prefs::GetString("firstOpenedDate", ""));
}

TEST_F(SavedGameTest, AResumeAfterThreeCountedStartsAsksForTheReviewWithoutCounting) {
  Prefs::SetInt("CountGame", 3);
  // A stored game makes this opening a resume, so CountGame stays at 3 while the request still
  // goes out.
  StoreGame(EmptyRows(), 0, {"Single(Clone)", "", ""});
  OpenPlaying(0.2);
  EXPECT_EQ(review->requests.size(), 1u);
  EXPECT_EQ(Prefs::GetInt("RateGame", 0), 1);
  EXPECT_EQ(Prefs::GetInt("CountGame", 0), 3);
  EXPECT_TRUE(Game()->IsRate);
}

TEST_F(SavedGameTest, LosingFocusStoresTheGameAndALeftGameResumes) {
  StoreGame(EmptyRows(), 0, {"Single(Clone)", "Duo-H(Clone)", "Square2(Clone)"});
  OpenPlaying();
  Drop(0, 3, 3);
  // Emptying the entry after the move means that the text found below can only come from the loss
  // of focus.
  Prefs::SetString("GameData0", "");
  Keeper()->OnApplicationFocus(false);
  EXPECT_NE(Prefs::GetString("GameData0", "").find("<resources>"), std::string::npos);
  harness->Tap("ButtonBack");
  ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  EXPECT_EQ(harness->ActiveScene(), "Home");
  // Nothing is stored by hand this time, so the block at (3, 3) and the used slot 0 come from the
  // game's own saving.
  OpenScene();
  EXPECT_TRUE(Cell(3, 3)->isFilled);
  EXPECT_EQ(PieceName(0), "");
  EXPECT_EQ(PieceName(1), "Duo-H(Clone)");
}

}  // namespace
}  // namespace twelve::blockpuzzle::test
