/*
 * Drives the knife game's shop, daily gift and settings panels by tapping their buttons in a
 * running scene, then reads the outcome from stored preferences, labels and component state. Each
 * test writes its starting balance, unlocks or switches before calling Open(), so the scene starts
 * from those values. Later steps build on the state left by earlier taps, so their order within a
 * test matters.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "tests/games/knife/scene/KnifeSceneFixture.h"

namespace twelve::knife::test {
namespace {

TEST_F(KnifeSceneTest, TheShopSellsTheMarkedKnifeAndConfirmingClosesIt) {
  Prefs::SetInt("Player's Apple", 260);
  Open();
  ASSERT_TRUE(harness->Tap("ButtonShop"));
  harness->Frames(2);
  EXPECT_TRUE(Shown("ShopPanel"));
  EXPECT_TRUE(Shown("ShopBg"));
  KnifeShop& shop = *KnifeShop::intance;
  EXPECT_EQ(TextOf(shop.unlockKnifeCounterLbl), "1/12");
  ASSERT_TRUE(harness->Tap(shop.shopItems[3]->gameObject()));  // a locked knife: only marked
  EXPECT_EQ(shop.model()->marked(), 3);
  EXPECT_EQ(Prefs::GetInt("SelectedKnifeIndex"), 0);
  Screenshot("knife_shop.png");
  // The balance falls from 260 to 10, so this knife costs 250, and buying it also selects it and
  // raises the counter from 1 to 2.
  ASSERT_TRUE(harness->Tap("ButtonUnlockNow"));
  EXPECT_EQ(Prefs::GetInt("Player's Apple"), 10);
  EXPECT_EQ(Prefs::GetInt("KnifeUnlock_3"), 1);
  EXPECT_EQ(Prefs::GetInt("SelectedKnifeIndex"), 3);
  EXPECT_EQ(TextOf(shop.unlockKnifeCounterLbl), "2/12");
  ASSERT_TRUE(harness->Tap("ButtonUnlockNow"));  // already unlocked, and too poor anyway: nothing spent
  EXPECT_EQ(Prefs::GetInt("Player's Apple"), 10);
  ASSERT_TRUE(harness->Tap(shop.shopItems[3]->gameObject()));  // the chosen knife again: confirmed
  harness->Frames(1);
  EXPECT_FALSE(Shown("ShopPanel"));
  EXPECT_FALSE(Shown("ShopBg"));  // the dimmed background goes with it, so throws reach the play area
  // The knife handed out from now on is the new one.
  ThrowAndStick();
  // The knife already in hand was dealt before the purchase, so it has to be thrown first; the
  // next one carries the new sprite.
  ASSERT_TRUE(WaitForKnife());
  EXPECT_EQ(InHand()->sprite->sprite, shop.shopKnifeList[3].sprite);
}

TEST_F(KnifeSceneTest, TheRouletteUnlocksAKnifeAfterItsSteps) {
  Prefs::SetInt("Player's Apple", 250);
  // Knives 5 and 9 stay locked, so the random unlock must land on one of them. Index 0 needs no
  // entry because it counts as unlocked from the start.
  for (int i = 1; i < 12; ++i)
    if (i != 5 && i != 9) Prefs::SetInt("KnifeUnlock_" + std::to_string(i), 1);
  Open();
  ASSERT_TRUE(harness->Tap("ButtonShop"));
  ASSERT_TRUE(harness->Tap("ButtonUnlockRandom"));
  EXPECT_TRUE(KnifeShop::intance->unlockingRandom());
  harness->Seconds(0.5);
  EXPECT_EQ(Prefs::GetInt("Player's Apple"), 250);  // charged after the steps
  harness->Seconds(0.5);
  EXPECT_FALSE(KnifeShop::intance->unlockingRandom());
  EXPECT_EQ(Prefs::GetInt("Player's Apple"), 0);
  int chosen = Prefs::GetInt("SelectedKnifeIndex");
  EXPECT_TRUE(chosen == 5 || chosen == 9) << chosen;
  EXPECT_EQ(Prefs::GetInt("KnifeUnlock_" + std::to_string(chosen)), 1);
  // The button stays usable with a balance of 0, so it follows the locked knives and not what the
  // player can afford.
  EXPECT_TRUE(KnifeShop::intance->unlockNowBtn->interactable);  // one knife still locked
}

TEST_F(KnifeSceneTest, TheGiftPaysAndCountsDownEightHours) {
  // A fixed clock makes the countdown exact: it moves when the test adds ticks, not while the
  // harness runs frames.
  GameManager::nowOverride = FileTimeFromUnixSeconds(1'800'000'000);
  Prefs::SetInt("Player's Apple", 3);
  Open();
  harness->Seconds(1.1);
  MainMenu& menu = *MainMenu::intance;
  EXPECT_EQ(TextOf(menu.giftLable), "READY!");
  EXPECT_TRUE(menu.giftButton->interactable);
  ASSERT_TRUE(harness->Tap("ButtonGift"));
  // The amount varies from run to run, so the balance is checked against the sum the menu reports.
  int paid = menu.lastGift();
  EXPECT_GE(paid, 40);
  EXPECT_LE(paid, 69);
  EXPECT_EQ(Prefs::GetInt("Player's Apple"), 3 + paid);
  EXPECT_TRUE(Shown("GiftBlackScreen"));
  harness->Frames(20);
  Screenshot("knife_gift.png");
  GameManager::nowOverride += kTicksPerSecond;
  harness->Seconds(1.05);
  // One second was added to the clock after the claim, and eight hours less one second is
  // 07:59:59.
  EXPECT_EQ(TextOf(menu.giftLable), "07:59:59");
  EXPECT_FALSE(menu.giftButton->interactable);
  harness->Seconds(1.5);
  EXPECT_FALSE(Shown("GiftBlackScreen"));
}

TEST_F(KnifeSceneTest, AStoredGiftTimeThatIsNotATimeCountsAsReady) {
  Prefs::SetString("LastBonusTime", "tomorrow");
  Prefs::SetInt("Player's Apple", 12);
  Open();
  harness->Seconds(1.1);
  EXPECT_EQ(TextOf(MainMenu::intance->giftLable), "READY!");
  // Being ready pays nothing by itself; the balance changes when the gift is tapped.
  EXPECT_EQ(Prefs::GetInt("Player's Apple"), 12);
}

TEST_F(KnifeSceneTest, TheGamesOwnSoundSwitch) {
  Prefs::SetInt("GameSound", 0);
  Open();
  SoundManager& sounds = *SoundManager::instance;
  // Counted after opening, so sounds counted while the scene starts do not affect the comparisons.
  int before = sounds.playedCount();
  ThrowAndStick();
  EXPECT_EQ(sounds.playedCount(), before);  // silent whatever the shell's sound flag says
  ASSERT_TRUE(harness->Tap("ButtonSetting"));
  EXPECT_TRUE(Shown("SettingPanel"));
  Screenshot("knife_settings.png");
  ASSERT_TRUE(harness->Tap("RowSoundSwitch"));
  EXPECT_EQ(Prefs::GetInt("GameSound"), 1);
  EXPECT_EQ(sounds.playedCount(), before + 1);  // switching on plays the button clip once
  ASSERT_TRUE(harness->Tap("RowVibrationSwitch"));
  EXPECT_EQ(Prefs::GetInt("GameVibration"), 0);
  ASSERT_TRUE(harness->Tap("ButtonCloseSetting"));
  EXPECT_FALSE(Shown("SettingPanel"));
}

}  // namespace
}  // namespace twelve::knife::test
