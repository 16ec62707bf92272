// The pause dialog from the HUD, the level select it leads to, and the record's switches.
#include "games/tilematch/scene/DialogLevels.h"
#include "games/tilematch/scene/DialogManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "tests/games/tilematch/scene/MorvixSceneFixture.h"

namespace twelve::tilematch::test {
namespace {

using DialogsTest = MorvixSceneTest;

// Walks the dialogs by tapping their buttons, then checks the record, the labels and which objects
// are active. The pause dialog's Resume button closes it and opens the level select, which other
// tests here also rely on. Labels count from one while the record and the item indexes count from
// zero, so chapter 2 reads "CHAPTER 3". The waits after a tap let a dialog finish opening or
// closing before the next step.
TEST_F(DialogsTest, PauseLeadsToTheLevelSelectWhichStartsOnlyUnlockedLevels) {
  DataGame d;
  d.TutDone = true;
  d.CurrentLevel = 3;
  d.UnlockLevel = 45;
  Store(d);
  OpenScene();
  ASSERT_TRUE(harness->Tap("ButtonPause"));
  harness->Seconds(0.3);
  ASSERT_TRUE(Shown("DialogPause"));
  Shot("pause");
  ASSERT_TRUE(harness->Tap("CanvasPopup/Dialogs/DialogPause/Group/ButtonResume"));
  harness->Seconds(0.3);
  EXPECT_FALSE(Shown("DialogPause"));
  ASSERT_TRUE(Shown("DialogLevels"));
  DialogLevels* levels = GameMorvix::DialogManager->GetDialogLevels();
  EXPECT_EQ(levels->TextChapter->text, "CHAPTER 3");
  EXPECT_EQ(levels->TextLevel->text, "LEVEL 4");
  // Page 2 starts at level 40, so item n is level 40 + n: item 5 is the unlocked level 45, item 4
  // is level 44 and item 6 is level 46.
  EXPECT_TRUE(levels->levelItems[5]->GoCurrent->activeSelf());
  EXPECT_TRUE(levels->levelItems[4]->GoDone->activeSelf());
  EXPECT_TRUE(levels->levelItems[6]->GoLock->activeSelf());
  Shot("level_select");

  // The tap must land on the locked item for this to prove anything; the dialog staying open shows
  // that no level was started.
  ASSERT_TRUE(harness->Tap(levels->levelItems[10]->gameObject()));  // level 50, locked
  EXPECT_TRUE(Shown("DialogLevels"));
  ASSERT_TRUE(harness->Tap(levels->levelItems[2]->gameObject()));  // level 42
  harness->Seconds(0.8);
  EXPECT_FALSE(Shown("DialogLevels"));
  EXPECT_EQ(Data().CurrentLevel, 42);
  EXPECT_EQ(Play()->uiPlay->TextLevel->text, "LEVEL 43");
}

TEST_F(DialogsTest, TheChapterArrowsStopAtBothEndsAndDimThere) {
  StoreLevel(0);
  OpenScene();
  DialogLevels* levels = GameMorvix::DialogManager->GetDialogLevels();
  levels->Show();
  harness->Seconds(0.3);
  EXPECT_FLOAT_EQ(levels->ButtonBack->alpha, 0.2f);
  // The dimmed arrow can still be tapped, so the stop at the first page has to come from the
  // chapter logic and not from a missing button.
  ASSERT_TRUE(harness->Tap("CanvasPopup/Dialogs/DialogLevels/Group/ButtonBack"));
  EXPECT_EQ(levels->_chapter, 0);
  levels->SetChapter(502);
  EXPECT_FLOAT_EQ(levels->ButtonNext->alpha, 0.2f);
  // Page 502 starts at 502 * 20 = 10040, so item 9 is level 10049, labelled 10050. Items past it
  // are hidden, not shown as locked.
  EXPECT_TRUE(levels->levelItems[9]->gameObject()->activeSelf());
  EXPECT_FALSE(levels->levelItems[10]->gameObject()->activeSelf()) << "the last page ends at level 10050";
  ASSERT_TRUE(harness->Tap("CanvasPopup/Dialogs/DialogLevels/Group/ButtonNext"));
  EXPECT_EQ(levels->_chapter, 502);
  // Stepping back to 501 shows that the arrow works again after the jump to the last page.
  ASSERT_TRUE(harness->Tap("CanvasPopup/Dialogs/DialogLevels/Group/ButtonBack"));
  EXPECT_EQ(levels->_chapter, 501);
}

TEST_F(DialogsTest, ThePauseSwitchesFlipTheRecordAndTheLanguageShowsInCapitals) {
  StoreLevel(2);
  OpenScene();
  ASSERT_TRUE(harness->Tap("ButtonPause"));
  harness->Seconds(0.3);
  ASSERT_TRUE(harness->Tap("CanvasPopup/Dialogs/DialogPause/Group/ButtonSound"));
  ASSERT_TRUE(harness->Tap("CanvasPopup/Dialogs/DialogPause/Group/ButtonDarkMode"));
  // The stored record keeps the defaults for both switches, sound on and dark mode off, so one tap
  // turns each the other way.
  EXPECT_FALSE(Data().IsSound);
  EXPECT_TRUE(Data().DartMode);
  EXPECT_TRUE(Shown("CanvasPopup/Dialogs/DialogPause/Group/ButtonSound/Off"));
  ASSERT_TRUE(harness->Tap("CanvasPopup/Dialogs/DialogPause/Group/ButtonLANG"));
  ASSERT_TRUE(Shown("GoChooseLANG"));
  ASSERT_TRUE(harness->Tap("LangGerman"));
  // The record keeps the name as "German"; the capitals checked below belong to the label alone.
  EXPECT_EQ(Data().Language, "German");
  EXPECT_FALSE(Shown("GoChooseLANG"));
  EXPECT_EQ(harness->Find("CanvasPopup/Dialogs/DialogPause/Group/ButtonLANG/Label")->GetComponent<Text>()->text, "GERMAN");
}

// The shell's banner covers the lowest 115 units of every game scene: the board, the tray, the boosters
// and each dialog keep what the player needs above it.
TEST_F(DialogsTest, NothingThePlayerNeedsSitsUnderTheBanner) {
  StoreLevel(239);  // the fullest board
  OpenScene();
  // Comparing with an empty list, rather than checking a count, makes a failure print the controls
  // that sit too low.
  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{}) << "the board";
  ASSERT_TRUE(harness->Tap("ButtonPause"));
  harness->Seconds(0.4);
  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{}) << "the pause dialog";
  // Resume leads to the level select, so this one tap brings up the last screen to check.
  ASSERT_TRUE(harness->Tap("CanvasPopup/Dialogs/DialogPause/Group/ButtonResume"));
  harness->Seconds(0.4);
  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{}) << "the level select";
}

}  // namespace
}  // namespace twelve::tilematch::test
