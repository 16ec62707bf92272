// The tile scene's sound player, the sliding and loading dialogs and the stage switcher, run in the open
// tile scene on fixed frame times.
#include "games/common/scene/PopupFrame.h"
#include "games/tilematch/scene/AudioController.h"
#include "games/tilematch/scene/DialogLoad.h"
#include "games/tilematch/scene/DialogManager.h"
#include "games/tilematch/scene/DialogWin.h"
#include "games/tilematch/scene/ScreenManager.h"
#include "platform/ui/Style.h"
#include "tests/games/tilematch/scene/MorvixSceneFixture.h"

namespace twelve::tilematch::test {
namespace {

// Runs the sound player, the popup dialogs and the stage switcher inside an opened tile scene,
// stepping time through the harness instead of waiting on a clock. Setup stores level 1 before it
// opens the scene; each test then adds its own objects or asks the scene's dialog manager for the
// loading dialog. That dialog delays its action briefly and the stage switcher relies on it, so
// checks before and after a frame step are order-sensitive. Recording stages write to one event
// list to prove the order of closing and opening.
class UncalledDialogsTest : public MorvixSceneTest {
 protected:
  void SetUp() override {
    MorvixSceneTest::SetUp();
    StoreLevel(1);
    OpenScene();
  }
  GameObject* Dialogs() const { return harness->Find("CanvasPopup/Dialogs"); }
  DialogManager* Manager() const { return GameMorvix::DialogManager.get(); }
};

TEST_F(UncalledDialogsTest, TheSoundPlayerFollowsTheRecordsSwitches) {
  auto* audio = GameObject::Create("Audio")->AddComponent<AudioController>();
  struct Case {
    bool isSound, isMusic;
  };
  for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "IsSound " << c.isSound << " IsMusic " << c.isMusic);
    Data().IsSound = c.isSound;
    Data().IsMusic = c.isMusic;
    // The play calls report whether playback started, so the switch value is itself the expected
    // result. IsSound gates single sounds and loops, IsMusic gates music alone.
    EXPECT_EQ(audio->PlaySound("TileClick"), c.isSound);
    EXPECT_EQ(audio->PlayLoop("LoopRot"), c.isSound);
    EXPECT_EQ(audio->IsLoopPlaying("LoopRot"), c.isSound);
    EXPECT_EQ(audio->PlayMusic("Victory"), c.isMusic);
    EXPECT_EQ(audio->IsMusicPlaying(), c.isMusic);
    audio->StopLoop("LoopRot");
    audio->StopMusic();
    // Longer than the half-second music fade, since StopMusic leaves the music playing until the
    // fade ends.
    harness->Seconds(0.6);
    EXPECT_FALSE(audio->IsLoopPlaying("LoopRot"));
    EXPECT_FALSE(audio->IsMusicPlaying());
  }

  // Turning a switch off silences what it gates.
  Data().IsSound = Data().IsMusic = true;
  ASSERT_TRUE(audio->PlayLoop("LoopRot"));
  ASSERT_TRUE(audio->PlayMusic("Victory"));
  Data().IsSound = false;
  // The player notices a changed switch on its frame update, so one frame must pass. Unlike
  // StopMusic, the switch silences music without a fade.
  harness->Frames(1);
  EXPECT_FALSE(audio->IsLoopPlaying("LoopRot"));
  EXPECT_TRUE(audio->IsMusicPlaying());
  Data().IsMusic = false;
  harness->Frames(1);
  EXPECT_FALSE(audio->IsMusicPlaying());

  // One clip a path, and an unknown path is nothing to play.
  EXPECT_EQ(audio->GetClip("TileClick"), audio->GetClip("TileClick"));
  EXPECT_EQ(audio->GetClip("no such sound"), nullptr);
  // Sound is back on, so the false result below comes from the missing clip and not from the
  // switch.
  Data().IsSound = true;
  EXPECT_FALSE(audio->PlaySound("no such sound"));
}

TEST_F(UncalledDialogsTest, TheMusicFadesOutLinearlyOverHalfASecond) {
  auto* audio = GameObject::Create("Audio")->AddComponent<AudioController>();
  ASSERT_TRUE(audio->PlayMusic("Victory", 0.8f));
  // The music source sits on a child object named Music; reading it directly shows the volume
  // during the fade.
  AudioSource* music = audio->gameObject()->transform()->Find("Music")->gameObject()->GetComponent<AudioSource>();
  audio->StopMusic();
  harness->Seconds(0.25);
  // Half of the fade has passed: 0.8 * (1 - 0.25 / 0.5) = 0.4. One 1/60 s frame changes the volume
  // by about 0.027, which the tolerance covers.
  EXPECT_NEAR(music->volume, 0.4f, 0.05f);
  EXPECT_TRUE(audio->IsMusicPlaying());
  audio->StopMusic();  // a second stop does not restart the fade
  // 0.25 + 0.3 = 0.55 s is past the fade's end. A fade restarted by the second stop would still
  // have 0.2 s to go.
  harness->Seconds(0.3);
  EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(UncalledDialogsTest, TheSlidingDialogStartsHighAtFullSizeAndLandsAfterThreeTenths) {
  auto* dialog = PopupFrame::MakePopup<DialogWin>(Dialogs(), "DialogWin");
  // The panel is assigned before Show, which puts it at the start height at once.
  dialog->Panel = UI::MakePanel(dialog->gameObject(), {500, 400});
  dialog->Show();
  Transform* panel = dialog->Panel->transform();
  EXPECT_EQ(panel->localScale, Vec3(1, 1, 1));
  EXPECT_FLOAT_EQ(panel->localPosition.y, DialogWin::kStartY);
  // Halfway through, only the bounds are checked, so the easing curve may change without breaking
  // the test.
  harness->Seconds(0.15);
  EXPECT_GT(panel->localPosition.y, 0);
  EXPECT_LT(panel->localPosition.y, DialogWin::kStartY);
  // The total is 0.32 s, about a frame past the 0.3 s slide, which absorbs frame rounding.
  harness->Seconds(0.17);
  EXPECT_FLOAT_EQ(panel->localPosition.y, 0);
  EXPECT_EQ(panel->localScale, Vec3(1, 1, 1)) << "it never grows";
}

TEST_F(UncalledDialogsTest, TheLoadingDialogRunsItsActionAfterTwoHundredthsAndNotBefore) {
  DialogLoad* loading = Manager()->GetDialogLoad();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(Manager()->GetDialogLoad(), loading) << "made once";
  EXPECT_FALSE(loading->IsShown());
  int calls = 0;
  loading->Show([&] { ++calls; });
  EXPECT_TRUE(loading->IsShown());
  harness->Frames(1);  // 1/60 s
  EXPECT_EQ(calls, 0);
  // Two frames make about 0.033 s, past the 0.02 s delay that a single frame of 0.017 s does not
  // reach.
  harness->Frames(1);
  EXPECT_EQ(calls, 1);
  harness->Seconds(0.2);
  EXPECT_EQ(calls, 1);
  Shot("loading");

  // Hidden before the moment comes, it drops the action.
  loading->Hide();
  loading->Show([&] { ++calls; });
  loading->Hide();
  // Five times the delay, so an action still pending would have run by now.
  harness->Seconds(0.1);
  EXPECT_EQ(calls, 1);
}

class RecordingStage : public StageController {
 public:
  // Borrowed list shared by the stages of a test. Set it before the first switch, because both
  // hooks write through it.
  std::vector<std::string>* events = nullptr;
  void OnStageOpen() override { events->push_back("open " + gameObject()->name); }
  void OnStageClose() override { events->push_back("close " + gameObject()->name); }
};

TEST_F(UncalledDialogsTest, TheScreenManagerSwitchesKnownStagesBehindTheLoadingDialogAndIgnoresOthers) {
  std::vector<std::string> events;
  auto stage = [&](const char* name) {
    auto* s = GameObject::Create(name)->AddComponent<RecordingStage>();
    s->events = &events;
    return s;
  };
  RecordingStage* main = stage("Main");
  RecordingStage* play = stage("Play");
  auto* screens = GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
  screens->AddStage(ScreenManager::MAIN, main);
  screens->AddStage(ScreenManager::PLAY, play);
  // Registering stages sends no open event; Main is current and the object of Play is switched
  // off.
  EXPECT_EQ(screens->CurrentStage(), "Main");
  EXPECT_FALSE(play->gameObject()->activeSelf());

  Log::SetEnabled(true);
  Log::SetCapture(true);
  for (const char* unknown : {"Load", "Shop", ""}) {
    Log::ClearCaptured();
    screens->ShowStage(unknown);
    // One frame more than a real switch needs, so a delayed switch to an unknown name would show
    // up in the checks below.
    harness->Frames(3);
    EXPECT_NE(Log::Captured().find("no stage"), std::string::npos) << unknown;
    EXPECT_EQ(screens->CurrentStage(), "Main");
    EXPECT_TRUE(main->gameObject()->activeSelf());
    EXPECT_FALSE(Manager()->GetDialogLoad()->IsShown());
  }
  Log::SetCapture(false);
  EXPECT_TRUE(events.empty());

  screens->ShowStage(ScreenManager::PLAY);
  EXPECT_TRUE(Manager()->GetDialogLoad()->IsShown());
  EXPECT_TRUE(events.empty()) << "the switch waits for the loading screen";
  harness->Frames(2);
  // The old stage closes before the new one opens, so the two are not open together.
  EXPECT_EQ(events, (std::vector<std::string>{"close Main", "open Play"}));
  EXPECT_EQ(screens->CurrentStage(), "Play");
  EXPECT_FALSE(main->gameObject()->activeSelf());
  EXPECT_TRUE(play->gameObject()->activeSelf());
  EXPECT_FALSE(Manager()->GetDialogLoad()->IsShown());

  screens->ShowStage(ScreenManager::PLAY);  // already open
  harness->Frames(2);
  EXPECT_EQ(events.size(), 2u);

  Destroy(main->gameObject());
  // Lets the destruction take effect before the stage is requested.
  harness->Frames(1);
  screens->ShowStage(ScreenManager::MAIN);  // its stage is gone
  harness->Frames(2);
  // A registered stage whose object is gone is refused, and the current stage stays as it was.
  EXPECT_EQ(screens->CurrentStage(), "Play");
}

}  // namespace
}  // namespace twelve::tilematch::test
