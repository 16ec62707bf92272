// Level unlocks after a win against the computer: only a win at the highest open level opens the next one
// and reports it, and the first win at level 1 asks the store for a review before it does.
#include "games/chess/scene/ChessPopups.h"
#include "platform/core/Log.h"
#include "platform/sdk/LocalReview.h"
#include "tests/games/chess/scene/ChessSceneFixture.h"

namespace twelve::chess::test {
namespace {

// The review fake, noting the highest open level at the moment the review is asked for.
class ReviewWatch : public FakeReview {
 public:
  std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
    unlockedWhenAsked.push_back(SaveController::Instance ? SaveController::Instance->currentUnlockedLevel : -1);
    return FakeReview::RequestReviewFlow();
  }
  std::vector<int> unlockedWhenAsked;
};

constexpr const char* kMateInOne = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";

class ChessUnlockTest : public ChessSceneTest {
 protected:
  // Plays level `level` (the one labelled LEVEL level + 1) with `unlocked` open, and mates at once.
  void WinAt(int level, int unlocked) {
    SaveController::Instance->currentUnlockedLevel = unlocked;
    Prefs::SetInt("UnlockedLevel", unlocked);
    Home()->startFen = kMateInOne;
    Home()->popupSelectBotLevel->pColor = 0;
    Home()->OnButtonLevel(level, false);
    harness->Seconds(0.4);
    TapMove("a1", "a8");
    ASSERT_TRUE(harness->RunUntil([this] { return !Game()->match.Started(); }, 5));
    ASSERT_EQ(Game()->match.ResultStr(), "1-0");
    harness->Frames(2);
  }
  void Leave() {
    harness->Seconds(2.5);  // the result popup
    harness->Tap("ButtonMenu");
    harness->Seconds(0.5);
  }
};

TEST_F(ChessUnlockTest, OnlyAWinAtTheHighestOpenLevelUnlocksAndTheFirstAtLevel1AsksForAReview) {
  auto review = std::make_shared<ReviewWatch>();
  Sdk::Install(std::shared_ptr<ReviewService>(review));
  struct Case {
    int level, unlocked;
    int unlockedAfter;
    std::vector<std::string> events;  // besides the game's start
    size_t reviews;                   // review requests so far
  };
  const Case cases[] = {
      {0, 0, 1, {"Pass_Level_0"}, 0},
      {1, 1, 2, {"Pass_Level_1"}, 1},  // the first win at level 1
      {1, 2, 2, {}, 1},                // again, below the highest open level
      {0, 2, 2, {}, 1},
      {2, 2, 3, {"Pass_Level_2"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.unlocked) + " open");
    fakes.analytics->events.clear();
    Log::SetCapture(true);
    Log::ClearCaptured();
    WinAt(c.level, c.unlocked);
    std::string log = Log::Captured();
    Log::SetCapture(false);
    EXPECT_EQ(SaveController::Instance->currentUnlockedLevel, c.unlockedAfter);
    EXPECT_EQ(Prefs::GetInt("UnlockedLevel", 0), c.unlockedAfter);
    std::vector<std::string> passes;
    for (const auto& e : fakes.analytics->events)
      if (e.name.starts_with("Pass_Level_")) passes.push_back(e.name);
    EXPECT_EQ(passes, c.events);
    EXPECT_EQ(review->requests.size(), c.reviews);
    EXPECT_EQ(log.find("asking for a store review") != std::string::npos, c.level == 1 && c.unlocked == 1) << log;
    Leave();
  }
  EXPECT_EQ(review->unlockedWhenAsked, std::vector<int>{1}) << "the review is asked for before level 2 opens";
  // The request answered, the review flow is launched with it.
  ASSERT_EQ(review->requests.size(), 1u);
  review->requests[0]->info.id = 7;
  review->requests[0]->done = true;
  harness->Frames(2);
  EXPECT_EQ(review->launchedWith, std::vector<int>{7});
}

// With the platform's own review stand-in the request opens its rating dialog.
TEST_F(ChessUnlockTest, TheReviewReachesTheStandInsRatingDialog) {
  Sdk::Install(std::shared_ptr<ReviewService>(std::make_shared<LocalReview>()));
  ASSERT_TRUE(Sdk::LocalReviews());
  WinAt(1, 1);
  harness->Seconds(LocalReview::kAnswerDelay + 0.2);
  EXPECT_EQ(Sdk::LocalReviews()->launches(), 1);
  EXPECT_TRUE(Sdk::LocalReviews()->DialogOpen());
  EXPECT_EQ(SaveController::Instance->currentUnlockedLevel, 2);
  Sdk::LocalReviews()->Answer(5);
  EXPECT_FALSE(Sdk::LocalReviews()->DialogOpen());
}

}  // namespace
}  // namespace twelve::chess::test
