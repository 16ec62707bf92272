/*
 * Checks how the knife game's saved values are stored, read back and replaced when unusable, and
 * how the timed gift is paid and counted down. KnifeProgress works on a MapKeyStore whose maps the
 * tests also read and write directly, so the stored form is checked apart from the accessors.
 * PayGift goes through the same progress object: it adds the apples and stores the time that
 * NextGiftTime then returns.
 */
#include <gtest/gtest.h>

#include "games/knife/rules/GiftTimer.h"
#include "games/knife/rules/KnifeProgress.h"

namespace twelve::knife {
namespace {

TEST(KnifeProgressTest, DefaultsOfAFreshInstall) {
  MapKeyStore store;
  KnifeProgress p(store);
  EXPECT_EQ(p.Apple(), 0);
  EXPECT_EQ(p.HighScore(), 0);
  EXPECT_EQ(p.SelectedKnifeIndex(), 0);
  EXPECT_TRUE(p.Sound());
  EXPECT_TRUE(p.Vibration());
  EXPECT_TRUE(p.KnifeUnlocked(0));
  EXPECT_FALSE(p.KnifeUnlocked(1));
  EXPECT_EQ(p.MaxStage(), 0);
  EXPECT_EQ(p.NextGiftTime(1234), 1234);  // the gift is ready
}

TEST(KnifeProgressTest, StoredFormsUnderTheirKeys) {
  MapKeyStore store;
  KnifeProgress p(store);
  p.SetApple(12);
  p.SetSound(false);
  p.SetVibration(true);
  p.SetKnifeUnlocked(3, true);
  p.SetKnifeUnlocked(0, false);  // knife 0 stays free whatever is stored
  // Far beyond what a 32-bit integer holds, which is why the time is kept as decimal text among
  // the strings.
  p.SetNextGiftTime(132000000000000000);
  EXPECT_EQ(store.ints["Player's Apple"], 12);
  EXPECT_EQ(store.ints["GameSound"], 0);
  EXPECT_EQ(store.ints["GameVibration"], 1);
  EXPECT_EQ(store.ints["KnifeUnlock_3"], 1);
  EXPECT_TRUE(p.KnifeUnlocked(0));
  EXPECT_EQ(store.strings["LastBonusTime"], "132000000000000000");
  store.ints["GameSound"] = 2;  // only 1 means on
  EXPECT_FALSE(p.Sound());
}

TEST(KnifeProgressTest, BestScoreAndMaxStage) {
  MapKeyStore store;
  KnifeProgress p(store);
  p.SetHighScore(10);
  EXPECT_FALSE(p.OfferHighScore(9));
  store.ints.erase("Player's HighScore");
  store.ints["Player's HighScore"] = 10;
  EXPECT_TRUE(p.OfferHighScore(10));  // an equal score writes it too
  EXPECT_TRUE(p.OfferHighScore(11));
  EXPECT_EQ(p.HighScore(), 11);
  p.RaiseMaxStage(3);
  p.RaiseMaxStage(2);  // a later shorter run does not lower it
  EXPECT_EQ(p.MaxStage(), 3);
}

TEST(KnifeProgressTest, StoredValuesThatCannotBeUsed) {
  // Text that is no whole number, is negative or overflows 64 bits sets damaged and yields the
  // time passed in, 500, so the gift is ready. A usable 777 comes back as it is.
  struct Row {
    const char* text;
    bool damaged;
    FileTime expected;
  } rows[] = {{"", true, 500}, {"soon", true, 500}, {"12x", true, 500}, {"-40", true, 500},
              {"99999999999999999999999", true, 500}, {"777", false, 777}};
  for (const Row& r : rows) {
    MapKeyStore store;
    store.strings["LastBonusTime"] = r.text;
    bool damaged = false;
    EXPECT_EQ(KnifeProgress(store).NextGiftTime(500, &damaged), r.expected) << r.text;
    EXPECT_EQ(damaged, r.damaged) << r.text;
  }
  MapKeyStore store;
  KnifeProgress p(store);
  // With 12 knives the valid indexes are 0 to 11; anything else falls back to the free knife 0.
  for (int bad : {-1, 12, 999}) {
    store.ints["SelectedKnifeIndex"] = bad;
    EXPECT_EQ(p.SelectedKnifeIndexIn(12), 0) << bad;
  }
  store.ints["SelectedKnifeIndex"] = 11;
  EXPECT_EQ(p.SelectedKnifeIndexIn(12), 11);
}

TEST(KnifeGift, TimerLabelAndPayment) {
  const FileTime now = FileTimeFromUnixSeconds(1'800'000'000);
  EXPECT_TRUE(GiftAvailable(now, now));
  // One tick early is still too early, while the exact time already counts.
  EXPECT_FALSE(GiftAvailable(now + 1, now));
  // Fractions are cut off, not rounded: 28799.5 s shows 07:59:59. Hours wrap after a day, so 25
  // hours and 5 seconds shows 01:00:05.
  struct Row {
    double seconds;
    const char* label;
  } rows[] = {{8 * 3600 - 0.5, "07:59:59"}, {8 * 3600 - 2, "07:59:58"}, {61, "00:01:01"}, {0.2, "00:00:00"},
              {25 * 3600 + 5, "01:00:05"}};
  for (const Row& r : rows) EXPECT_EQ(FormatRemaining(r.seconds), r.label) << r.seconds;

  MapKeyStore store;
  KnifeProgress p(store);
  p.SetApple(5);
  common::SeededRandom random(11);
  int low = 1000, high = 0;
  // The checks below want both ends of the range, 40 and 69, to turn up, so the loop needs many
  // draws for 30 possible amounts.
  for (int i = 0; i < 400; ++i) {
    int before = p.Apple();
    GiftPaid paid = PayGift(p, now, random);
    EXPECT_EQ(p.Apple(), before + paid.apples);
    low = std::min(low, paid.apples);
    high = std::max(high, paid.apples);
    EXPECT_EQ(paid.next, now + 480LL * 60 * kTicksPerSecond);
  }
  EXPECT_EQ(low, 40);
  EXPECT_EQ(high, 69);
  EXPECT_EQ(p.NextGiftTime(now), now + 480LL * 60 * kTicksPerSecond);
  EXPECT_EQ(FormatRemaining(RemainingSeconds(p.NextGiftTime(now), now + kTicksPerSecond / 2)), "07:59:59");
}

}  // namespace
}  // namespace twelve::knife
