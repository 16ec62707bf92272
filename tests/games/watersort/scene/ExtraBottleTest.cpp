// The extra bottle a rewarded video pays for: offered above five bottles and never at fifteen, once a
// level; every bottle then stands where the table puts the new count, and the stuck-board line goes.
#include "games/watersort/rules/BottleLayout.h"
#include "tests/games/watersort/scene/WaterSortSceneFixture.h"

namespace twelve::watersort::test {
namespace {

// A board of `bottles` (two of them empty) filled round-robin with its colours.
LevelLine RoundRobin(int bottles) {
  const int colours = bottles - 2;
  LevelLine ids;
  for (int k = 0; k < colours * kBottleCapacity; ++k) ids.push_back(k % colours);
  return ids;
}

std::vector<LevelLine> WithLevel2(LevelLine line) { return {{0, 0, 0, 0}, {0, 0, 1, 1, 1, 1, 0, 0}, std::move(line)}; }

TEST_F(WaterSortSceneTest, TheExtraBottleLaysOutTheBoardForTheNewCount) {
  for (int before : {7, 9, 11, 13}) {
    SCOPED_TRACE(before);
    Data::Levels.clear();
    Open(2, WithLevel2(RoundRobin(before)));
    ASSERT_EQ(Game().MaxBottle, before);
    ASSERT_TRUE(Shown("ButtonThemBinh"));
    Tap(0);  // a raised bottle keeps its lift at its new place
    harness->Frames(8);
    harness->Tap("ButtonThemBinh");
    EXPECT_EQ(PendingReward(), 1);
    PayVideo();
    harness->Seconds(0.6);
    ASSERT_EQ(Game().MaxBottle, before + 1);
    EXPECT_FALSE(Shown("ButtonThemBinh"));
    EXPECT_TRUE(Bottle(before).StackWaterData.Empty());
    const std::vector<BottlePlace> places = LayoutFor(before + 1);
    for (int id = 0; id <= before; ++id) {
      SCOPED_TRACE(id);
      const Vec3 at = Bottle(id).GetLocalPosition();
      EXPECT_FLOAT_EQ(Bottle(id).FirstPosition.x, places[id].x);
      EXPECT_FLOAT_EQ(Bottle(id).FirstPosition.y, places[id].y);
      EXPECT_NEAR(at.x, places[id].x, 0.01);
      EXPECT_NEAR(at.y, places[id].y + (id == 0 ? BottleController::kRaise : 0), 0.01);
      EXPECT_FLOAT_EQ(Bottle(id).transform()->localScale.x, places[id].scale);
    }
    if (before + 1 == 14) Screenshot("fourteen_bottles.png");
    // A second reward in the same level changes nothing.
    PayVideo();
    EXPECT_EQ(Game().MaxBottle, before + 1);
    Controller::Instance->LoadScene("Home", false);
    ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  }
}

TEST_F(WaterSortSceneTest, ABottleMidPourFliesHomeToItsNewPlace) {
  for (int before : {9, 10}) {
    SCOPED_TRACE(before);
    Data::Levels.clear();
    Open(2, WithLevel2(RoundRobin(before)));
    const int source = before - 4, target = before - 1;  // a bottom-row bottle into an empty one
    Tap(source);
    harness->Frames(8);
    Tap(target);
    harness->Frames(10);
    ASSERT_TRUE(Bottle(source).IsUsing);
    Game().ThemBinh();
    Settle();
    const std::vector<BottlePlace> places = LayoutFor(before + 1);
    for (int id : {source, target}) {
      SCOPED_TRACE(id);
      EXPECT_NEAR(Bottle(id).GetLocalPosition().x, places[id].x, 0.01);
      EXPECT_NEAR(Bottle(id).GetLocalPosition().y, places[id].y, 0.01);
      EXPECT_FLOAT_EQ(Bottle(id).transform()->localScale.x, places[id].scale);
    }
    Controller::Instance->LoadScene("Home", false);
    ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
  }
}

TEST_F(WaterSortSceneTest, NoExtraBottleAtFifteen) {
  Open(2, WithLevel2(RoundRobin(15)));
  EXPECT_EQ(Game().MaxBottle, 15);
  EXPECT_FALSE(Shown("ButtonThemBinh"));
  Game().ThemBinh();
  EXPECT_EQ(Game().MaxBottle, 15);
  Tap(0);
  harness->Frames(8);
  Tap(13);
  harness->Seconds(0.3);
  Screenshot("fifteen_mid_pour.png");
}

TEST_F(WaterSortSceneTest, TheExtraBottleClearsTheStuckBoardLine) {
  // Two pours fill both empty bottles and leave no pour possible.
  Open(2, WithLevel2({2, 3, 1, 0, 4, 0, 3, 2, 1, 0, 2, 4, 1, 3, 0, 4, 1, 2, 3, 4}));
  Pour(0, 5);
  Pour(1, 6);
  ASSERT_EQ(Board(), "cdb|ead|bace|bdae|bcde|a|c");
  EXPECT_EQ(Status(), kNoValidMove);
  Game().ThemBinh();
  EXPECT_EQ(Game().MaxBottle, 8);
  EXPECT_EQ(Status(), "");
  Pour(0, 7);
  EXPECT_EQ(Board(), "cd|ead|bace|bdae|bcde|a|c|b");
}

}  // namespace
}  // namespace twelve::watersort::test
