// The home screen: list order with ties and the stored last game, medal arithmetic and touch, the
// banner space, the medal switch and the game buttons.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/HomeController.h"
#include "shell/ItemAchievement.h"
#include "shell/Medals.h"

namespace twelve::testing {
namespace {

// Ids of the buttons in the order they stand after OrderButtons on twelve fresh siblings.
std::vector<int> Ordered(const std::vector<int>& counts, int lastGame) {
  // Ordered runs once per case inside a single test, so the engine is reset on entry and again on
  // exit to keep one case's buttons out of the next.
  Engine::Reset();
  GameObject* list = GameObject::Create("List");
  std::vector<Transform*> buttons;
  // Each object is named after its id, which is how the ids are read back once the siblings have
  // moved.
  for (int id = 0; id < 12; ++id) buttons.push_back(GameObject::Create(std::to_string(id), list)->transform());
  HomeController::OrderButtons(buttons, counts, lastGame);
  // The result is read from the hierarchy, because the order under test is the sibling order and
  // not that of the vector passed in.
  std::vector<int> order;
  for (int i = 0; i < list->transform()->childCount(); ++i)
    order.push_back(std::stoi(list->transform()->GetChild(i)->gameObject()->name));
  Engine::Reset();
  return order;
}

// Game 0 keeps the top place whatever its count, and the others follow by falling play time. Equal
// counts do not follow the id in one direction: in "ties" 4 comes before 2, yet 1 comes before 3,
// so swapping in a stable sort by count would fail here. Ids missing from a short list rank as
// zero counts.
TEST(HomeOrder, FollowsPlayTimeWithTiesBrokenByTheMoves) {
  struct Case {
    const char* what;
    std::vector<int> counts;
    int lastGame;
    std::vector<int> expected;
  };
  const std::vector<int> firstRun{12, 11, 10, 9, 8, 5, 4, 3, 2, 1, 7, 6};
  // Games 10 and 11 hold counts 7 and 6, so they land between game 4 with 8 and game 5 with 5.
  const std::vector<int> firstRunOrder{0, 1, 2, 3, 4, 10, 11, 5, 6, 7, 8, 9};
  const Case cases[] = {
      {"first launch", firstRun, -1, firstRunOrder},
      {"all equal", std::vector<int>(12, 0), -1, {0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {"ties", {0, 5, 9, 5, 9, 0, 0, 0, 0, 0, 0, 0}, -1, {0, 4, 2, 1, 3, 11, 10, 9, 8, 7, 6, 5}},
      {"game 0 does not count", {999, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, -1, {0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {"last game to the top", firstRun, 7, {0, 7, 1, 2, 3, 4, 10, 11, 5, 6, 8, 9}},
      {"last game 0 moves nothing", firstRun, 0, firstRunOrder},
      {"stored last game past the list", firstRun, 12, firstRunOrder},
      {"stored last game far out", firstRun, 1 << 30, firstRunOrder},
      {"negative last game", firstRun, -7, firstRunOrder},
      {"short play-time list", {0, 3, 1}, -1, {0, 1, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(Ordered(c.counts, c.lastGame), c.expected) << c.what;
}

// The fill is the share of the way from the last goal reached to the next: 12.5 lies between 5 and
// 20, so (12.5 - 5) / 15 = 0.5. The passed count stops at 4 even at the fifth goal, where the fill
// stays at 1 however large the value gets.
TEST(Medals, ProgressCountsAGoalReachedWhenEqual) {
  const std::array<float, 5> goals{5, 20, 50, 100, 200};
  struct Case {
    float value;
    int passed;
    float fill;
  };
  const Case cases[] = {{0, 0, 0},      {2.5f, 0, 0.5f}, {5, 1, 0},    {12.5f, 1, 0.5f}, {35, 2, 0.5f},
                        {99, 3, 0.98f}, {100, 4, 0},     {150, 4, 0.5f}, {200, 4, 1},    {1e6f, 4, 1}};
  for (const Case& c : cases) {
    MedalProgress p = MedalProgressOf(c.value, goals);
    EXPECT_EQ(p.passed, c.passed) << c.value;
    EXPECT_NEAR(p.fill, c.fill, 1e-5f) << c.value;
  }
  // Goals that do not rise are outside the data contract; they must still give a usable fill.
  MedalProgress flat = MedalProgressOf(5, {5, 5, 5, 5, 5});
  // The fourth and fifth goals are equal here, so the span to divide by is zero; a plain division
  // would give 0 / 0 instead of a full medal.
  EXPECT_EQ(flat.passed, 4);
  EXPECT_EQ(flat.fill, 1);
  MedalProgress zero = MedalProgressOf(0, {0, 0, 1, 2, 3});
  EXPECT_EQ(zero.passed, 2);
  EXPECT_EQ(zero.fill, 0);
}

// The distance counts both axes, in units, and the sign comes from dx. Halves round to the even
// number: 19 / 38 = 0.5 gives 0, 57 / 38 = 1.5 gives 2 and 95 / 38 = 2.5 still gives 2, while 96
// rounds to 3 and misses. At width 10 the unit itself is 0, which must be a miss.
TEST(Medals, TouchPicksTheMedalByRoundedDistance) {
  struct Case {
    float dx, dy;
    int width;
    bool hit;
    int index;
  };
  // At 720 pixels the unit is 38 (integer division of 720 * 40 by 750).
  const Case cases[] = {
      {0, 0, 720, true, 0},       {76, 0, 720, true, 2},    {-76, 0, 720, true, -2},  {19, 0, 720, true, 0},
      {57, 0, 720, true, 2},      {-57, 0, 720, true, -2},  {95, 0, 720, true, 2},    {96, 0, 720, false, 0},   {0, 60, 720, true, 2},
      {114, 0, 1440, true, 2},  {76, 0, 1440, true, 1},  {190, 0, 1440, true, 2},    {10, 0, 10, false, 0},
  };
  for (const Case& c : cases) {
    // 99 is no valid index, so a hit that leaves k unwritten fails the check below.
    int k = 99;
    Vec2 row{300, 500};
    bool hit = ItemAchievement::MedalUnder(row + Vec2{c.dx, c.dy}, row, c.width, k);
    EXPECT_EQ(hit, c.hit) << c.dx << "," << c.dy << " @" << c.width;
    if (c.hit) {
      EXPECT_EQ(k, c.index) << c.dx << "," << c.dy << " @" << c.width;
    }
  }
}

// The row index picks the wording, and an index outside the twelve rows gives an empty text.
TEST(Medals, GoalTextUsesTheShortestNumberAndTheRowWording) {
  EXPECT_EQ(ShortestFloatText(10), "10");
  EXPECT_EQ(ShortestFloatText(2.5f), "2.5");
  EXPECT_EQ(ShortestFloatText(100000), "100000");
  EXPECT_EQ(MedalGoalText(0, 10, 3), "<color=yellow>10</color> times play\n<color=yellow>3/10</color>");
  EXPECT_EQ(MedalGoalText(1, 30, 12), "Complete level <color=yellow>30</color>\n<color=yellow>12/30</color>");
  EXPECT_EQ(MedalGoalText(7, 1500, 0), "Reach <color=yellow>1500</color> score\n<color=yellow>0/1500</color>");
  EXPECT_EQ(MedalGoalText(12, 10, 3), "");
  EXPECT_EQ(MedalGoalText(-1, 10, 3), "");
}

// The fill divides by the gap between neighbouring goals, so two equal goals in the table would
// leave a medal with no range to fill.
TEST(Medals, EveryGameHasFiveRisingGoals) {
  for (const AchievementData& d : DefaultAchievements())
    for (int k = 1; k < 5; ++k) EXPECT_LT(d.Data[k - 1], d.Data[k]) << d.GameName;
}

class HomeScreenTest : public ShellTest {
 protected:
  void BeforeHome() override {
    Prefs::SetInt("CountLogXO", 12);          // past the first goal (5), 7/15 toward the second
    Prefs::SetInt("HighScoreKrestal", 100000);  // every goal
    fake.showAchiev = showAchiev;
    fake.homeBanner = homeBanner;
    // Game 9 has the lowest count in the fake's default list, so only the last-game move can bring
    // it near the top.
    fake.lastGame = 9;
  }
  HomeController& home() { return *HomeController::Instance; }
  int showAchiev = 1;
  int homeBanner = 0;
};

// A medal's alpha is its fill. With 12 plays and goals 5 and 20, the first medal is full, the
// second is at (12 - 5) / (20 - 5) = 7/15 and the third is still empty.
TEST_F(HomeScreenTest, MedalRowsFillFromTheStoredProgress) {
  ItemAchievement* xo = home().ListItemAchievement[0].get();
  EXPECT_TRUE(xo->gameObject()->activeInHierarchy());
  std::vector<float> alphas;
  for (auto& m : xo->ImageMedel) alphas.push_back(m->color.a);
  ASSERT_EQ(alphas.size(), 5u);
  EXPECT_EQ(alphas[0], 1);
  EXPECT_NEAR(alphas[1], 7.0f / 15, 1e-5f);
  EXPECT_EQ(alphas[2], 0);
  for (auto& m : home().ListItemAchievement[8]->ImageMedel) EXPECT_EQ(m->color.a, 1);
  // Refilled whenever the home screen is shown again.
  SwitchTo("TicTacToe");
  // Exactly the second goal: it counts as reached, so that medal turns full and the next one
  // starts from 0.
  Prefs::SetInt("CountLogXO", 20);
  SwitchTo("Home");
  EXPECT_EQ(xo->ImageMedel[1]->color.a, 1);
  EXPECT_EQ(xo->ImageMedel[2]->color.a, 0);
}

TEST_F(HomeScreenTest, LastGameComesFirstAfterTicTacToe) {
  Transform* list = home().ListButtonGame[0]->parent();
  EXPECT_EQ(list->GetChild(0), home().ListButtonGame[0].get());
  // Button 0 holds the first place, so the last game played comes second.
  EXPECT_EQ(list->GetChild(1), home().ListButtonGame[9].get());
}

TEST_F(HomeScreenTest, TouchingAMedalShowsItsGoalAbove) {
  ItemAchievement* row = home().ListItemAchievement[0].get();
  home().ShowPanelAchievement(row->transform(), 2);
  ASSERT_TRUE(home().PopupAchievement->activeSelf());
  // The index counts from the middle medal, so 2 means the fifth goal, 200.
  EXPECT_EQ(home().TextContentAchievement->text, "<color=yellow>200</color> times play\n<color=yellow>12/200</color>");
  // The arrow moves 40 per medal from the middle: 2 * 40 = 80.
  EXPECT_EQ(home().TargetArrow->localPosition, (Vec3{80, -40, 0}));
  Vec3 lift = home().PopupAchievement->transform()->position() - row->transform()->position();
  EXPECT_NEAR(lift.y, HomeController::kPopupLift, 1e-3f);
  home().HidePanelAchievement();
  EXPECT_FALSE(home().PopupAchievement->activeSelf());
}

class HomeWithoutMedals : public HomeScreenTest {
 protected:
  void BeforeHome() override {
    // Both fields must be set before the base call, which copies them into the fake.
    showAchiev = 0;
    homeBanner = 1;
    HomeScreenTest::BeforeHome();
  }
};

TEST_F(HomeWithoutMedals, HiddenRowsStillFillAndTheBannerSpaceIsKept) {
  for (auto& row : home().ListItemAchievement) EXPECT_FALSE(row->gameObject()->activeSelf());
  EXPECT_EQ(home().ListItemAchievement[0]->ImageMedel[0]->color.a, 1);
  EXPECT_EQ(home().ImageBottom->anchoredPosition, (Vec2{0, Style::BannerSpace}));
  EXPECT_EQ(home().ScrollGame->lowerLeftInset().y, Style::BannerSpace);
  // The flag changes after the screen was built, so SetBottom has to ask the services again and
  // also undo the space it had reserved.
  fake.homeBanner = 0;
  home().SetBottom();
  EXPECT_EQ(home().ImageBottom->anchoredPosition, (Vec2{0, 0}));
  EXPECT_EQ(home().ScrollGame->lowerLeftInset().y, 0);
}

TEST_F(HomeScreenTest, AGameButtonClicksLogsAndOpensItsScene) {
  fake.calls.clear();
  ASSERT_TRUE(harness->Tap(home().ListButtonGame[0]->gameObject()));
  EXPECT_TRUE(fake.Called("LogEvent click_game"));
  // The switch has begun by the time the tap returns, but the new scene is checked only once the
  // shell is idle.
  EXPECT_TRUE(controller().IsChangeScene);
  ASSERT_TRUE(harness->RunUntil([this] { return Idle(); }, 5));
  EXPECT_EQ(Active(), "TicTacToe");
}

TEST_F(HomeScreenTest, TheCurtainBlocksTapsWhileASwitchRuns) {
  controller().LoadScene("Ludo", false);
  controller().CanvasHome->SetActive(true);  // as if the home screen were still under the curtain
  fake.calls.clear();
  // The tap's result is left unchecked, since what matters is that no click reaches the button.
  harness->Tap(home().ListButtonGame[0]->gameObject());
  EXPECT_FALSE(fake.Called("LogEvent click_game"));
  ASSERT_TRUE(harness->RunUntil([this] { return Idle(); }, 5));
  // The first switch must finish undisturbed; a tap that got through would have asked for
  // TicTacToe.
  EXPECT_EQ(Active(), "Ludo");
}

}  // namespace
}  // namespace twelve::testing
