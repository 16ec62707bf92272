// The settings popup: the switches (click before the flip, the flip rule, the stored value), the
// fades and the time scale, the haptic pulse, and flags read again at each return home.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/HomeController.h"
#include "shell/SettingController.h"
#include "shell/SoundController.h"

namespace twelve::testing {
namespace {

class SettingsTest : public ShellTest {
 protected:
  SettingController& settings() { return *SettingController::Instance; }
  int Clicks() {
    int n = 0;
    for (auto& c : SoundController::Instance->gameObject()->children()) n += c->name == "Click" && !c->IsDestroyPending();
    return n;
  }
  void Open() {
    settings().ShowSetting();
    harness->Seconds(0.5);
  }
  void Close() {
    settings().OnButtonBack();
    harness->Seconds(0.5);
  }
};

TEST_F(SettingsTest, SwitchesFlipStoreAndClickAtTheOldVolume) {
  struct Case {
    const char* key;
    int before;
    int after;
    bool clickHeard;  // the sound flag before the tap
  };
  const Case cases[] = {{"Sound", 1, 0, true}, {"Sound", 0, 1, false}, {"Sound", 2, 1, true},
                        {"Music", 1, 0, true}, {"Music", 7, 1, true},  {"Vibration", 0, 1, true},
                        {"Vibration", 1, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.before));
    std::string key = c.key;
    int& flag = key == "Sound" ? SoundController::Sound : key == "Music" ? SoundController::Music
                                                                          : SettingController::Vibration;
    SoundController::Sound = key == "Sound" ? c.before : 1;
    flag = c.before;
    Open();
    CanvasGroup* row = key == "Sound" ? settings().ObjectSound.get()
                       : key == "Music" ? settings().ObjectMusic.get() : settings().ObjectVibration.get();
    EXPECT_EQ(row->alpha, c.before != 0 ? 1.0f : 0.7f);  // any non-zero value shows "on"
    int clicks = Clicks();
    if (key == "Sound") settings().OnButtonSound();
    else if (key == "Music") settings().OnButtonMusic();
    else settings().OnButtonVibration();
    EXPECT_EQ(Clicks() - clicks, c.clickHeard ? 1 : 0);
    EXPECT_EQ(flag, c.after);
    EXPECT_EQ(Prefs::GetInt(c.key, -1), c.after);
    EXPECT_EQ(row->alpha, c.after != 0 ? 1.0f : 0.7f);
    Close();
  }
}

TEST_F(SettingsTest, RowShowsTheOnOrOffIcon) {
  SettingController::Vibration = 0;
  Open();
  EXPECT_FALSE(settings().VibrationOn->activeSelf());
  EXPECT_TRUE(settings().VibrationOff->activeSelf());
  settings().OnButtonVibration();
  EXPECT_TRUE(settings().VibrationOn->activeSelf());
  EXPECT_FALSE(settings().VibrationOff->activeSelf());
}

TEST_F(SettingsTest, FadesInAndOutThenHides) {
  settings().ShowSetting();
  EXPECT_TRUE(settings().gameObject()->activeSelf());
  harness->Frames(5);
  float mid = settings().CanvasGroupPopup->alpha;
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 1);
  harness->Seconds(0.5);
  EXPECT_EQ(settings().CanvasGroupPopup->alpha, 1);
  settings().OnButtonBack();
  harness->Frames(5);
  EXPECT_LT(settings().CanvasGroupPopup->alpha, 1);
  // Opened again while still fading out: it stays open.
  settings().ShowSetting();
  harness->Seconds(0.5);
  EXPECT_TRUE(settings().gameObject()->activeSelf());
  EXPECT_EQ(settings().CanvasGroupPopup->alpha, 1);
  Close();
  EXPECT_FALSE(settings().gameObject()->activeSelf());
}

class FakePuzzle : public Component {};

TEST_F(SettingsTest, OpeningSetsNormalSpeedAndClosingInTheBlockPuzzleDoubles) {
  SwitchTo("BlockPuzzle");
  Time::SetTimeScale(2);
  Open();
  EXPECT_EQ(Time::timeScale(), 1);
  Close();
  EXPECT_EQ(Time::timeScale(), 2);  // the block puzzle's own controller is live in its scene

  GameObject* game = GameObject::Create("GameBlockPuzzle");
  SettingController::BlockPuzzleGame = game->AddComponent<FakePuzzle>();
  Open();
  Close();
  EXPECT_EQ(Time::timeScale(), 2);

  game->SetActive(false);  // set but not active in its scene
  Open();
  Close();
  EXPECT_EQ(Time::timeScale(), 1);

  game->SetActive(true);
  SwitchTo("Home");  // its scene is gone, the handle reads as empty
  Open();
  Close();
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(SettingsTest, HapticPulsesUnlessVibrationIsZero) {
  struct Case {
    int vibration;
    int pulses;
  };
  for (Case c : {Case{1, 1}, Case{0, 0}, Case{2, 1}, Case{-1, 1}}) {
    SettingController::Vibration = c.vibration;
    fake.haptics = 0;
    fake.calls.clear();
    SettingController::Haptic();
    EXPECT_EQ(fake.haptics, c.pulses) << c.vibration;
    if (c.pulses) {
      EXPECT_TRUE(fake.Called("Vibrate 10"));
    }
  }
}

// Another popup (chess's) may store the flags; the copy that comes with each home load reads them.
TEST_F(SettingsTest, FlagsAreReadAgainAtEachReturnHome) {
  SwitchTo("Chess");
  Prefs::SetInt("Sound", 0);
  Prefs::SetInt("Vibration", 0);
  Prefs::SetInt("Music", 0);
  EXPECT_EQ(SoundController::Sound, 1);
  SwitchTo("Home");
  EXPECT_EQ(SoundController::Sound, 0);
  EXPECT_EQ(SoundController::Music, 0);
  EXPECT_EQ(SettingController::Vibration, 0);
  EXPECT_FALSE(settings().gameObject()->activeSelf());
}

// The links are the installation's settings, not texts of the scene.
TEST_F(SettingsTest, LinkButtonsOpenTheInstallationsLinks) {
  struct Case {
    std::function<void()> press;
    std::string url;
  };
  const Case cases[] = {{[this] { settings().OnButtonChinhSach(); }, fake.privacyUrl},
                        {[] { HomeController::Instance->OnButtonQuillen(); }, fake.otherAppUrl}};
  for (const Case& c : cases) {
    fake.calls.clear();
    c.press();
    EXPECT_EQ(fake.calls, std::vector<std::string>{"OpenUrl " + c.url});
  }
}

}  // namespace
}  // namespace twelve::testing
