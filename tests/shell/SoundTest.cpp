// The shared sound player: each effect's object name and factor, silence at flag 0, the wall-hit
// source made once and following the sound switch at each hit, and the recipes behind every clip.
#include <gtest/gtest.h>

#include <functional>

#include "ShellFixture.h"
#include "platform/audio/SoundLibrary.h"
#include "shell/ShellSounds.h"
#include "shell/SoundController.h"

namespace twelve::testing {
namespace {

// Observes the shared player through the child objects it creates: a test plays an effect, then
// looks up the child by name and reads its AudioSource. One-shot effects add a child per play,
// while the wall hit keeps a single source in SourceHitWall. The static Sound flag is what the
// tests flip between plays, and the home scene must be loaded first because that is when the
// player comes into being. The recipe test at the end needs no scene and examines the raw samples.
class SoundTest : public ShellTest {
 protected:
  SoundController& sound() { return *SoundController::Instance; }
  // The source of the newest live child of that name, or null.
  AudioSource* Newest(const std::string& name) {
    // Later matches overwrite earlier ones, so the last in child order wins. Children waiting for
    // destruction are still in the list and have to be passed over.
    AudioSource* found = nullptr;
    for (auto& c : sound().gameObject()->children())
      if (c->name == name && !c->IsDestroyPending()) found = c->GetComponent<AudioSource>();
    return found;
  }
  // Counts children of whatever name, so a stray extra object shows up even when it is named
  // differently from the effect under test.
  int LiveChildren() {
    int n = 0;
    for (auto& c : sound().gameObject()->children()) n += !c->IsDestroyPending();
    return n;
  }
};

// Each row is played once with sound on and once with it off, and the child count must rise by
// exactly one over both. No frames run in between, so earlier one-shots are still alive; that is
// why the newest child is taken where rows share a name, as the three "TileLose" rows do.
TEST_F(SoundTest, EachEffectPlaysOnItsNamedObjectAtItsFactor) {
  using S = SoundController;
  struct Case {
    void (S::*play)();
    const char* object;
    float factor;
  };
  // Object names do not always follow the method names: PlaySoundWin appears as "Full",
  // PlaySoundTileClean as "TileClear", and PlaySoundPickStar and PlaySoundBreakBlock as
  // "TileLose".
  const Case cases[] = {
      {&S::PlaySoundClick, "Click", 1},           {&S::PlaySoundDraw, "Draw", 1},
      {&S::PlaySoundSingleLine, "SingleLine", 0.6f}, {&S::PlaySoundDoubleLine, "DoubleLine", 0.6f},
      {&S::PlaySoundMultiLine, "MultiLine", 0.6f}, {&S::PlaySoundBlockDown, "SFX_BlockDown", 0.3f},
      {&S::PlaySoundBlockPlace, "SFX_BlockPlace", 0.3f}, {&S::PlaySoundBlockRelease, "SFX_BlockRelease", 0.3f},
      {&S::PlaySoundVictory, "Victory", 0.8f},    {&S::PlaySoundGameOver, "GameOver", 0.8f},
      {&S::PlaySoundLoopRot, "Loop", 1},          {&S::PlaySoundFull, "Full", 1},
      {&S::PlaySoundWin, "Full", 1},              {&S::PlaySoundAnDice, "AnDice", 1},
      {&S::PlaySoundTuongTac, "TuongTac", 1},     {&S::PlaySoundDatDice, "DatDice", 1},
      {&S::PlaySoundTileClick, "TileClick", 1},   {&S::PlaySoundTileWin, "TileWin", 1},
      {&S::PlaySoundTileClean, "TileClear", 0.7f}, {&S::PlaySoundTileLose, "TileLose", 1},
      {&S::PlaySoundHockeyHitGoal, "HockeyHitGoal", 1}, {&S::PlaySoundPickStar, "TileLose", 1},
      {&S::PlaySoundBreakBlock, "TileLose", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // Switched on again for each row, because the row before ended with the flag at 0.
    SoundController::Sound = 1;
    int before = LiveChildren();
    (sound().*c.play)();
    AudioSource* src = Newest(c.object);
    ASSERT_NE(src, nullptr);
    EXPECT_EQ(LiveChildren(), before + 1);
    EXPECT_FLOAT_EQ(src->volume, c.factor);
    EXPECT_FALSE(src->loop);
    ASSERT_TRUE(src->clip);
    EXPECT_GT(src->clip->length(), 0.0f);
    SoundController::Sound = 0;
    (sound().*c.play)();
    EXPECT_EQ(LiveChildren(), before + 1);  // silent: no object at all
  }
}

TEST_F(SoundTest, OneShotObjectsGoOnceTheirClipHasPlayed) {
  SoundController::Sound = 1;
  sound().PlaySoundClick();
  ASSERT_NE(Newest("Click"), nullptr);
  harness->Seconds(1);
  EXPECT_EQ(Newest("Click"), nullptr);
}

TEST_F(SoundTest, WallHitReusesOneSourceAndDoesNotPileUp) {
  AudioSource* wall = sound().SourceHitWall.get();
  ASSERT_NE(wall, nullptr);
  EXPECT_FALSE(wall->isPlaying());  // made at the first frame without playing
  EXPECT_FLOAT_EQ(wall->volume, 1);
  sound().PlaySoundHockeyHitWall();
  sound().PlaySoundHockeyHitWall();
  EXPECT_TRUE(wall->isPlaying());
  int walls = 0;
  // Objects waiting for destruction are counted here too, so making a new source and discarding
  // the old one would also fail.
  for (auto& c : sound().gameObject()->children()) walls += c->name == "HockeyHitWall";
  EXPECT_EQ(walls, 1);
}

// The sound switch holds at each hit: silent while off, audible again once it is back on.
TEST_F(SoundTest, WallHitFollowsTheSoundSwitchAtEachHit) {
  AudioSource* wall = sound().SourceHitWall.get();
  ASSERT_NE(wall, nullptr);
  // The source exists already, so silence here shows that the flag is read at the hit and not just
  // when the source is made.
  SoundController::Sound = 0;
  sound().PlaySoundHockeyHitWall();
  EXPECT_FALSE(wall->isPlaying()) << "switched off in the settings";
  SoundController::Sound = 1;
  sound().PlaySoundHockeyHitWall();
  EXPECT_TRUE(wall->isPlaying());
  EXPECT_FLOAT_EQ(wall->volume, 1);
}

class SilentAtStart : public SoundTest {
 protected:
  // The stored value has to be there before "Home" is built. Setting the flag in the test body
  // would be too late, as the source would have been made by then.
  void BeforeHome() override { Prefs::SetInt("Sound", 0); }
};

TEST_F(SilentAtStart, TheWallHitPlaysOnceSoundIsSwitchedOn) {
  EXPECT_EQ(SoundController::Sound, 0);
  EXPECT_FALSE(sound().SourceHitWall);
  sound().PlaySoundHockeyHitWall();
  EXPECT_FALSE(sound().SourceHitWall) << "still silent";
  SoundController::Sound = 1;
  sound().PlaySoundHockeyHitWall();
  // The first audible hit has to create the source that startup left out; the next hit must then
  // reuse it.
  ASSERT_TRUE(sound().SourceHitWall);
  EXPECT_TRUE(sound().SourceHitWall->isPlaying());
  sound().PlaySoundHockeyHitWall();
  int walls = 0;
  for (auto& c : sound().gameObject()->children()) walls += c->name == "HockeyHitWall";
  EXPECT_EQ(walls, 1) << "still one reusable source";
}

TEST(ShellSoundRecipes, EveryClipIsShortAndAudible) {
  const char* names[] = {"ClickButton", "Draw", "SingleLine", "DoubleLine", "MultiLine", "SFX_BlockDown",
                         "SFX_BlockPlace", "SFX_BlockRelease", "LoopRot", "Full", "AnDice", "TuongTac", "DatDice",
                         "TileClick", "TileClean", "TileLose", "HockeyHitGoal", "HockeyHitWall", "PickStar",
                         "BreakBlock", "Victory", "GameOver", "WinWater", "TileWin"};
  // This test boots no scene, so it registers the recipes itself before asking for clips by name.
  ShellSounds::Register();
  int jingles = 4;  // the last four may run longer
  int i = 0;
  for (const char* name : names) {
    auto clip = AudioClip::FromRecipe(name);
    ASSERT_TRUE(clip) << name;
    // With 24 names and 4 jingles, indices 0 to 19 are held to the length limit. The order of the
    // table therefore matters: a new short clip belongs before "Victory".
    if (i++ < static_cast<int>(std::size(names)) - jingles) {
      EXPECT_LE(clip->length(), 0.55f) << name;
    }
    int peak = 0;
    // Widening to int lets -32768 become 32768, so full scale on either side fails the upper bound
    // below.
    for (int16_t s : clip->samples()) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 3000) << name;
    EXPECT_LT(peak, 32767) << name;  // no clipping
  }
}

}  // namespace
}  // namespace twelve::testing
