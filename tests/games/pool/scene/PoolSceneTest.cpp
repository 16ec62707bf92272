// The pool scene played headless: the menu and the tutorial, scripted drags on the cue, the power bar, the
// spin pad and ball in hand, a whole match between two computer players to its result popup, the sound
// player across scene loads. Screenshots go to <build>/pool_screens/ for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "games/pool/rules/CGlobal.h"
#include "games/pool/scene/PlayerController.h"
#include "platform/ui/CanvasGroup.h"
#include "games/pool/scene/PoolScene.h"
#include "games/pool/scene/PoolTable.h"
#include "games/pool/scene/PowerBar.h"
#include "games/pool/scene/ResultPool.h"
#include "games/pool/scene/SoundManagerPool.h"
#include "games/pool/scene/SpinPad.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/Sdk.h"
#include "platform/gfx/Camera.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "services/AdjustTracking.h"
#include "services/AnalyticsController.h"
#include "shell/SoundController.h"

using namespace twelve;
using namespace twelve::pool;

namespace {

// Counts the analytics events the app sends.
class CountingAnalytics : public AnalyticsService {
 public:
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>&) override { names.push_back(name); }
  void LogLogin() override {}
  int Count(const std::string& name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }
  std::vector<std::string> names;
};

class PoolSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CGlobal::GameLogic.reset();
    CGlobal::PoolMode = EPoolMode::Single2;
    std::filesystem::create_directories(ScreenDir());
  }
  void TearDown() override {
    harness.reset();
    CGlobal::GameLogic.reset();
    SoundController::Sound = 1;
    Sdk::InstallLocal();
  }

  static std::string ScreenDir() { return std::string(TWELVE_BINARY_DIR) + "/pool_screens/"; }

  // Opens the pool scene with the tutorial already done (1) or not yet (0).
  // `beforeLoad` runs once the app is up, before the pool scene opens.
  void Open(int tutorialPool, float dt = 1.0f / 60, int width = 720, int height = 1280,
            const std::function<void()>& beforeLoad = nullptr) {
    SceneHarness::Options o;
    o.dt = dt;
    o.width = width;
    o.height = height;
    std::vector<SceneDefinition> scenes = {{"Home", [](Scene&) { GameObject::Create("HomeScreen"); }},
                                           {"PoolGame", BuildPoolScene}};
    harness = std::make_unique<SceneHarness>(std::move(scenes), o);
    if (beforeLoad) beforeLoad();
    Prefs::SetInt("TutorialPool", tutorialPool);
    harness->Load("PoolGame");
    harness->Frames(2);  // the menu's first frame may show the table, whose own first frame follows
  }

  PoolTable& table() { return *PoolTable::Instance; }
  CPool& pool() { return table().Pool(); }
  CPoolGame& match() { return *CGlobal::GameLogic; }
  bool Active(const std::string& name) {
    GameObject* go = harness->Find(name);
    return go && go->activeInHierarchy();
  }
  std::string TextOf(const std::string& name) {
    GameObject* go = harness->Find(name);
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text : std::string("<none>");
  }

  // Where a table point is drawn, in scene pixels.
  Vec2 ScreenOf(const CVector3& p) {
    Vec3 s = Camera::main()->WorldToScreenPoint(table().TableToWorld(p));
    return {s.x, s.y};
  }
  Vec2 CueBallScreen() { return ScreenOf(pool().BallList[kCueBall].Position); }
  // A drag around the cue ball, `degrees` counter-clockwise on the table, `radius` units out.
  void DragAroundCueBall(double fromDegrees, double degrees, double radius = 6) {
    CVector3 c = pool().BallList[kCueBall].Position;
    auto at = [&](double deg) {
      double a = deg * 3.141592653589793 / 180;
      return ScreenOf(c + CVector3(std::cos(a) * radius, std::sin(a) * radius, 0));
    };
    harness->Drag(at(fromDegrees), at(fromDegrees + degrees), 0.3);
  }
  // A downward pull on the power bar of `referencePixels`.
  void PullPower(float referencePixels) {
    auto p = harness->ScreenPointOf(harness->Find("GameUI/PowerBar"));
    ASSERT_TRUE(p.has_value());
    Vec2 from{p->x, p->y + 150 * Canvas::ReferenceScale()};
    harness->Drag(from, {from.x, from.y - referencePixels * Canvas::ReferenceScale()}, 0.3);
  }
  void Screenshot(const std::string& name) { EXPECT_TRUE(harness->Screenshot(ScreenDir() + name)); }
  bool TableResting() { return pool().PoolState == CPool::EPoolState::CueRotate && !table().Bot().IsBusy(); }
  int BallsOnRail() {
    int n = 0;
    for (const CBall& b : pool().BallList) n += b.State == CBall::BallState::Pocket;
    return n;
  }

  std::unique_ptr<SceneHarness> harness;
};

TEST_F(PoolSceneTest, FirstVisitRunsTheTutorialAndPottingBallOneStoresItAndShowsTheMenu) {
  Open(0);
  ASSERT_TRUE(PoolTable::Instance);
  EXPECT_TRUE(Active("Game"));
  EXPECT_FALSE(Active("Map"));
  EXPECT_EQ(pool().PoolMode, EPoolMode::Tutorial);
  EXPECT_TRUE(Active("TutorialFinger"));
  EXPECT_EQ(TextOf("TextTutorial"), "Drag your finger to move the cue!");
  EXPECT_FALSE(Active("GameUI/PanelPlayer"));
  EXPECT_FALSE(Active("GameUI/PowerBar/Content")) << "no power bar before the aim";
  EXPECT_FALSE(Active("Game/Hand")) << "the tutorial's cue ball stays where it is";
  EXPECT_TRUE(table().Game().Guide.Visible && table().Game().Guide.GhostEnabled) << "the guide shows where to aim";
  harness->Frames(20);
  Screenshot("tutorial_aim.png");

  // Turning the cue onto ball 1 moves the tutorial on to the power bar.
  double start = pool().Cue.Angle;
  DragAroundCueBall(193, 4.5);
  harness->Frames(2);
  EXPECT_GT(pool().Cue.Angle, start + 0.5);
  ASSERT_TRUE(table().Game().Guide.IsColliseBall);
  EXPECT_EQ(table().Game().TutorialStep, 2);
  EXPECT_FALSE(Active("TutorialFinger"));
  EXPECT_TRUE(Active("GameUI/PowerBar/Content"));
  EXPECT_EQ(TextOf("TextTutorial"), "Drag and release the power bar\nto make a shoot!");

  // A shot that misses ball 1 racks the tutorial again: the bar in its pulling form, the hint kept.
  const CVector3 cueStart = pool().BallList[kCueBall].Position;
  pool().Cue.SetRotate(200, false);
  harness->Frames(2);
  PullPower(80);
  ASSERT_EQ(pool().PoolState, CPool::EPoolState::Moving);
  ASSERT_TRUE(harness->RunUntil([&] { return pool().PoolState == CPool::EPoolState::CueRotate; }, 15));
  harness->Frames(2);
  EXPECT_EQ(Prefs::GetInt("TutorialPool", 0), 0);
  EXPECT_EQ(pool().PoolMode, EPoolMode::Tutorial);
  EXPECT_NEAR((pool().BallList[kCueBall].Position - cueStart).magnitude(), 0, 1e-9);
  EXPECT_TRUE(Active("GameUI/PowerBar/Content/Tutorial"));
  EXPECT_FALSE(Active("GameUI/PowerBar/Content/Play"));
  EXPECT_FALSE(Active("TutorialFinger"));
  EXPECT_EQ(TextOf("TextTutorial"), "Drag and release the power bar\nto make a shoot!");
  Screenshot("tutorial_again.png");

  // Aim at the ghost-ball point for the top-right corner pocket, then pull the bar and let go.
  const CVector3 ball1 = pool().BallList[1].Position, pocket(15.15, 6.04, 0);
  CVector3 ghost = ball1 - CVector3::Normalize(pocket - ball1);
  pool().Cue.SetRotate(CCue::GetAngle(CVector3::Normalize(ghost - pool().BallList[kCueBall].Position)), false);
  harness->Frames(2);
  PullPower(220);
  EXPECT_EQ(pool().PoolState, CPool::EPoolState::Moving);
  ASSERT_TRUE(harness->RunUntil([&] { return Prefs::GetInt("TutorialPool", 0) == 1; }, 15));
  harness->Frames(3);
  EXPECT_TRUE(Active("Map")) << "the reloaded scene shows the menu";
  Screenshot("menu.png");
  EXPECT_FALSE(Active("Game"));
}

// "Play_Pool8Ball" goes to analytics and attribution at every game start: the tutorial (also a second
// time after its back button went home), each mode, each next game; never for the menu alone.
TEST_F(PoolSceneTest, EveryGameStartIsLoggedAndTheTutorialsBackButtonGoesHome) {
  auto analytics = std::make_shared<CountingAnalytics>();
  Open(0, 1.0f / 60, 720, 1280, [&] {
    Sdk::Install(analytics);
    GameObject* services = GameObject::Create("Services");
    services->AddComponent<AnalyticsController>();
    services->AddComponent<AdjustTracking>();
    DontDestroyOnLoad(services);
  });
  ASSERT_TRUE(AdjustTracking::Instance);
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* scene;
    bool tableShown;
    int starts;  // games started so far
  };
  const Step steps[] = {
      {"first visit: the tutorial", [] {}, "PoolGame", true, 1},
      {"the tutorial's back button", [&] { ASSERT_TRUE(harness->Tap("GameUI/ButtonBack")); }, "Home", false, 1},
      {"the next visit: the tutorial again", [&] { harness->Load("PoolGame"); harness->Frames(2); }, "PoolGame",
       true, 2},
      {"tutorial done: the menu alone",
       [&] {
         Prefs::SetInt("TutorialPool", 1);
         harness->Load("PoolGame");
         harness->Frames(2);
       },
       "PoolGame", false, 2},
      {"two players", [&] { ASSERT_TRUE(harness->Tap("ButtonPvP")); harness->Frames(2); }, "PoolGame", true, 3},
      {"back to the menu", [&] { ASSERT_TRUE(harness->Tap("GameUI/ButtonBack")); harness->Frames(2); }, "PoolGame",
       false, 3},
      {"against the computer", [&] { ASSERT_TRUE(harness->Tap("ButtonPvE")); harness->Frames(2); }, "PoolGame", true,
       4},
      {"the result popup's next game",
       [&] {
         table().PopupResult->OnButtonNext();
         harness->Frames(2);
       },
       "PoolGame", true, 5},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(harness->ActiveScene(), step.scene);
    EXPECT_EQ(Active("Game"), step.tableShown);
    EXPECT_EQ(analytics->Count("Play_Pool8Ball"), step.starts);
    EXPECT_EQ(AdjustTracking::Instance->CountLogPool, step.starts);
  }
  EXPECT_EQ(Prefs::GetInt("CountLogPool", 0), 5);
}

TEST_F(PoolSceneTest, AgainstTheComputerThePlayerAimsMovesTheCueBallSpinsAndBreaks) {
  Open(1);
  EXPECT_TRUE(Active("Map"));
  ASSERT_TRUE(harness->Tap("ButtonPvE"));
  harness->Frames(30);
  EXPECT_EQ(pool().PoolMode, EPoolMode::Single1);
  EXPECT_EQ(TextOf("GameUI/PanelPlayer/Player1/Name"), "PLAYER 1");
  EXPECT_EQ(TextOf("GameUI/PanelPlayer/Player2/Name"), "AI");
  EXPECT_TRUE(match().GameClientList[1]->IsBot);
  EXPECT_TRUE(Active("GameUI/PowerBar/Content"));
  EXPECT_TRUE(Active("Game/Hand")) << "the breaker has the cue ball in hand";

  // Ball in hand: carried behind the head string, clamped there when dragged further up the table.
  harness->Drag(CueBallScreen(), ScreenOf({-11, 2, 0}), 0.3);
  harness->Frames(2);
  EXPECT_NEAR(pool().BallList[kCueBall].Position.x, -11, 0.05);
  EXPECT_NEAR(pool().BallList[kCueBall].Position.y, 2, 0.05);
  harness->Drag(CueBallScreen(), ScreenOf({0, 2, 0}), 0.3);
  harness->Frames(2);
  EXPECT_NEAR(pool().BallList[kCueBall].Position.x, -7.45, 0.01);

  // A drag around the cue ball turns the cue; the guide then shows its ghost ball and paths.
  double before = pool().Cue.Angle;
  DragAroundCueBall(200, -5);
  harness->Frames(3);
  EXPECT_LT(pool().Cue.Angle, before - 1);
  EXPECT_TRUE(table().Game().Guide.GhostEnabled);
  Screenshot("aim_guide.png");

  // The spin pad opens from its button; a drag moves the strike point, kept inside the disc.
  ASSERT_TRUE(harness->Tap("ButtonSpin"));
  harness->Frames(25);
  ASSERT_TRUE(pool().Spin.Visible);
  // A new strike point eases in over 0.1 s on both markers alike, the button's small one included.
  SpinPad* spinPad = harness->Find("GameUI/PanelSpin")->GetComponent<SpinPad>();
  pool().Spin.SetSpinTarget({0.6, 0});
  harness->Frames(1);
  float big = spinPad->Pointer->anchoredPosition.x / spinPad->BigSpinRadius;
  float small = spinPad->PointerSmall->anchoredPosition.x / spinPad->SmallSpinRadius;
  EXPECT_GT(big, 0.0f);
  EXPECT_LT(big, 0.5f) << "still on its way";
  EXPECT_NEAR(small, big, 1e-4);
  auto pad = harness->ScreenPointOf(harness->Find("GameUI/PanelSpin/Pad"));
  ASSERT_TRUE(pad.has_value());
  harness->Drag(*pad, {pad->x + 40 * Canvas::ReferenceScale(), pad->y + 400 * Canvas::ReferenceScale()}, 0.3);
  harness->Frames(10);
  EXPECT_NEAR(pool().Spin.SpinTarget.magnitude(), 1.0, 1e-6) << "clamped to the pad's edge";
  EXPECT_GT(pool().Spin.SpinTarget.y, 0.9);
  Screenshot("spin_pad.png");
  harness->Tap(harness->Find("GameUI/PanelSpin/Pad"));  // a tap without a drag closes it
  harness->Frames(25);
  EXPECT_FALSE(pool().Spin.Visible);
  pool().Spin.Reset();

  // A short pull cancels; a long one breaks.
  PullPower(10);
  EXPECT_EQ(pool().PoolState, CPool::EPoolState::CueRotate);
  pool().Cue.SetRotate(0, false);
  harness->Frames(2);
  Screenshot("power_pull_before.png");
  PullPower(320);
  EXPECT_EQ(pool().PoolState, CPool::EPoolState::Moving);
  harness->Frames(12);
  Screenshot("break_rolling.png");
  ASSERT_TRUE(harness->RunUntil([&] { return pool().PoolState != CPool::EPoolState::Moving; }, 30));

  // On the computer's turn the player's cue and power bar take no touch, and the computer shoots alone.
  if (match().Turn != match().Me) {
    double angle = pool().Cue.AngleTarget;
    harness->Frames(1);
    PullPower(200);
    EXPECT_FALSE(pool().Force.IsPointerDown);
    EXPECT_NE(pool().PoolState, CPool::EPoolState::Moving) << "a pull on the computer's turn shoots nothing";
    (void)angle;
    EXPECT_TRUE(harness->RunUntil([&] { return pool().PoolState == CPool::EPoolState::Moving; }, 8));
  }
}

// Two players on one device, every shot by touch: the cue dragged round onto the nearest ball the shooter
// may hit, then a pull on the power bar. The panels follow the turn.
TEST_F(PoolSceneTest, TwoPlayersShootByDragsAndThePanelsFollowTheTurn) {
  Open(1, 1.0f / 30);
  ASSERT_TRUE(harness->Tap("ButtonPvP"));
  harness->Frames(15);
  auto alpha = [&](int panel) {
    return table().PlayerList[panel]->Group->alpha;
  };
  for (int shot = 0; shot < 6; ++shot) {
    SCOPED_TRACE("shot " + std::to_string(shot));
    ASSERT_TRUE(harness->RunUntil([&] { return TableResting(); }, 30));
    int turn = match().Turn == match().Me ? 0 : 1;
    EXPECT_FLOAT_EQ(alpha(turn), 1.0f);
    EXPECT_FLOAT_EQ(alpha(1 - turn), 0.2f);
    // The nearest ball the shooter may hit first.
    const CBall& cue = pool().BallList[kCueBall];
    double best = 1e9, target = pool().Cue.Angle;
    for (int id = 1; id < kBallCount; ++id) {
      const CBall& b = pool().BallList[id];
      if (!b.IsAlive() || !CGuide::IsLegal(id, table().Game().TargetBalls)) continue;
      double d = (b.Position - cue.Position).magnitude();
      if (d < best) best = d, target = CCue::GetAngle(CVector3::Normalize(b.Position - cue.Position));
    }
    // Drags on the felt, towards the table's middle; the cue turns 1.3 times the finger's angle, and
    // 6.5 times slower while the guide rests on a ball the shooter may hit.
    CVector3 toMiddle = CVector3(0, -1.47, 0) - cue.Position;
    double side = toMiddle.magnitude() > 1 ? CCue::GetAngle(CVector3::Normalize(toMiddle)) : 0;
    for (int tries = 0; tries < 20; ++tries) {
      double diff = std::remainder(target - pool().Cue.Angle, 360.0);
      if (std::fabs(diff) < 0.3) break;
      const CGuide& g = table().Game().Guide;
      double gain = g.IsColliseBall && CGuide::IsLegal(g.ColliseBallId, table().Game().TargetBalls) ? 1.3 / 6.5 : 1.3;
      DragAroundCueBall(side - 20, std::clamp(diff / gain, -120.0, 120.0), 4);
    }
    EXPECT_NEAR(std::remainder(target - pool().Cue.Angle, 360.0), 0, 0.5);
    PullPower(shot == 0 ? 320 : 230);
    ASSERT_EQ(pool().PoolState, CPool::EPoolState::Moving);
    harness->Frames(6);
    if (shot < 3) Screenshot("pvp_shot" + std::to_string(shot) + ".png");
  }
  EXPECT_FALSE(table().Game().GameIsOver());
}

// The bar is drawn in canvas units, so a pull of a given length on it gives the same power on any
// screen shape: the knob stays under the finger also on screens taller or wider than 9:16.
TEST_F(PoolSceneTest, APullOnThePowerBarGivesTheSamePowerOnEveryScreenShape) {
  struct Case {
    int width, height;
  };
  for (const Case& c : {Case{720, 1280}, Case{720, 1560}, Case{1080, 2340}, Case{1000, 1280}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    CGlobal::GameLogic.reset();
    Open(1, 1.0f / 60, c.width, c.height);
    ASSERT_TRUE(harness->Tap("ButtonPvP"));
    harness->Frames(5);
    ASSERT_EQ(pool().PoolState, CPool::EPoolState::CueRotate);
    PullPower(225);  // three quarters of the full pull
    ASSERT_EQ(pool().PoolState, CPool::EPoolState::Moving);
    EXPECT_NEAR(pool().Force.KnobY, 0.75 * -325 - 15, 1.0);
    harness.reset();
  }
}

TEST_F(PoolSceneTest, TwoComputerPlayersPlayAWholeMatchToTheResultPopup) {
  Open(1, 0.05f);
  ASSERT_TRUE(harness->Tap("ButtonPvP"));
  harness->Frames(5);
  bool railShot = false, rollShot = false;
  int shots = 0;
  for (int frame = 0; frame < 40000 && !table().Game().GameIsOver(); ++frame) {
    if (TableResting()) {
      table().Bot().CalculateShoot(*match().PoolClientOf(match().Turn));
      ++shots;
    }
    harness->Frames(1);
    if (!rollShot && shots == 2 && pool().PoolState == CPool::EPoolState::Moving) {
      harness->Frames(4);
      Screenshot("match_rolling.png");
      rollShot = true;
    }
    if (!railShot && BallsOnRail() >= 6 && TableResting()) {
      Screenshot("match_rail.png");
      railShot = true;
    }
  }
  ASSERT_TRUE(table().Game().GameIsOver()) << "after " << shots << " shots";
  ASSERT_NE(match().LastWinner, nullptr);
  EXPECT_EQ(match().LastWinner->Score, 1);
  ASSERT_TRUE(harness->RunUntil([&] { return Active("GameUI/PopupResult/Content"); }, 3)) << "the popup opens after the wait";
  harness->Seconds(0.5);
  std::string name = match().LastWinner->RealName;
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(TextOf("TextResult"), name + " WIN");
  Screenshot("match_result.png");

  // Next: a new rack in the same scene, the winner breaks and the scores carry over.
  CGameClient* winner = match().LastWinner;
  ASSERT_TRUE(harness->Tap("ButtonNext"));
  harness->Seconds(0.5);
  EXPECT_FALSE(Active("GameUI/PopupResult/Content"));
  EXPECT_EQ(match().Turn, winner);
  EXPECT_EQ(winner->Score, 1);
  EXPECT_TRUE(pool().IsFirstShoot);
  EXPECT_EQ(BallsOnRail(), 0);
}

// The popup names the winner in capitals; the victory sound follows the first player, so a second
// player's or the computer's win plays the game-over sound. Replay plays on as Next does.
TEST_F(PoolSceneTest, ResultPopupNamesTheWinnerAndReplayPlaysOnLikeNext) {
  GameObject* shellSounds = nullptr;
  Open(1, 1.0f / 60, 720, 1280, [&] {
    shellSounds = GameObject::Create("ShellSounds");
    shellSounds->AddComponent<SoundController>();
    DontDestroyOnLoad(shellSounds);
  });
  ASSERT_TRUE(harness->Tap("ButtonPvP"));
  harness->Frames(5);
  ResultPool* popup = table().PopupResult.get();
  ASSERT_NE(popup, nullptr);
  auto played = [&](const std::string& name) {
    for (const auto& child : shellSounds->children())
      if (child->name == name) return true;
    return false;
  };
  struct Case {
    int result;
    const char* winner;
    const char* shown;
    const char* sound;
  };
  for (const Case& c : {Case{1, "Player 1", "PLAYER 1 WIN", "Victory"}, Case{2, "Player 2", "PLAYER 2 WIN", "GameOver"},
                        Case{2, "AI", "AI WIN", "GameOver"}}) {
    SCOPED_TRACE(c.shown);
    harness->Seconds(3);  // earlier sounds have ended
    popup->Show(c.result, c.winner);
    EXPECT_TRUE(played(c.sound));
    EXPECT_FALSE(played(c.result == 1 ? "GameOver" : "Victory"));
    harness->Seconds(0.4);
    EXPECT_TRUE(Active("GameUI/PopupResult/Content"));
    EXPECT_EQ(TextOf("TextResult"), c.shown);
    Text* t = harness->Find("TextResult")->GetComponent<Text>();
    EXPECT_NEAR(t->color.g, 235 / 255.0f, 1e-6);
    popup->OnButtonReplay();
    EXPECT_TRUE(played("Click"));
    harness->Seconds(0.4);
    EXPECT_FALSE(Active("GameUI/PopupResult/Content"));
    EXPECT_EQ(pool().PoolState, CPool::EPoolState::CueRotate);
  }
}

// What the player hears: the rack and the turn at a game's start at full volume, then the cue's sound on
// the release, the weak one up to exactly half power and the strong one above it, also at full volume.
TEST_F(PoolSceneTest, TheRackTheTurnAndTheCueSoundAtFullVolume) {
  struct Case {
    float pull;  // of the full pull of 300
    bool strong;
  };
  auto playing = [] {
    std::vector<AudioSource*> sources;
    for (const auto& child : SoundManagerPool::Instance->gameObject()->children())
      if (auto* a = child->GetComponent<AudioSource>()) sources.push_back(a);
    return sources;
  };
  for (const Case& c : {Case{150, false}, Case{156, true}, Case{300, true}}) {
    SCOPED_TRACE(c.pull);
    CGlobal::GameLogic.reset();
    Open(1);
    ASSERT_TRUE(harness->Tap("ButtonPvP"));
    SoundManagerPool& s = *SoundManagerPool::Instance;
    std::vector<AudioSource*> atStart = playing();
    for (const auto* clip : {&s.SfxRack, &s.SfxTurn}) {
      auto it = std::find_if(atStart.begin(), atStart.end(), [&](AudioSource* a) { return a->clip == *clip; });
      ASSERT_NE(it, atStart.end());
      EXPECT_FLOAT_EQ((*it)->volume, 1.0f);
    }
    PullPower(c.pull);
    ASSERT_EQ(pool().PoolState, CPool::EPoolState::Moving);
    std::vector<AudioSource*> now = playing();
    ASSERT_FALSE(now.empty());
    EXPECT_EQ(now.back()->clip, c.strong ? s.SfxCueStrong : s.SfxCueWeak);
    EXPECT_FLOAT_EQ(now.back()->volume, 1.0f);
    harness.reset();
  }
}

TEST_F(PoolSceneTest, SoundPlayerAndMatchOutliveTheSceneAndLaterCopiesGo) {
  Open(1);
  ASSERT_TRUE(harness->Tap("ButtonPvP"));
  harness->Frames(5);
  SoundManagerPool* first = SoundManagerPool::Instance.get();
  ASSERT_NE(first, nullptr);
  CPoolGame* game = CGlobal::GameLogic.get();

  // Back from the match reloads the scene onto its menu, keeping the match object.
  ASSERT_TRUE(harness->Tap("ButtonBack"));
  harness->Frames(3);
  EXPECT_TRUE(Active("Map"));
  EXPECT_EQ(SoundManagerPool::Instance.get(), first);
  EXPECT_EQ(FindObjectsOfType<SoundManagerPool>().size(), 1u);
  EXPECT_EQ(CGlobal::GameLogic.get(), game);

  // The computer mode renames the second player and clears the scores.
  match().GameClientList[0]->Score = 3;
  ASSERT_TRUE(harness->Tap("ButtonPvE"));
  harness->Frames(5);
  EXPECT_EQ(CGlobal::GameLogic.get(), game);
  EXPECT_EQ(match().GameClientList[1]->RealName, "AI");
  EXPECT_EQ(match().GameClientList[0]->Score, 0);

  // Every table sound is there, and the effects are short (the two jingles may run longer).
  for (const auto* clip : {&first->SfxBall, &first->SfxCushion, &first->SfxCueWeak, &first->SfxCueStrong,
                           &first->SfxPocket, &first->SfxRack, &first->SfxRunner, &first->SfxButton, &first->SfxTurn,
                           &first->SfxButtonBack, &first->SfxPopup}) {
    ASSERT_TRUE(*clip);
    EXPECT_GT((*clip)->length(), 0.0f);
    EXPECT_LT((*clip)->length(), 0.5f);
  }
  ASSERT_TRUE(first->SfxWin && first->SfxLose);

  // With the sound flag off every pool effect plays at volume 0.
  SoundController::Sound = 0;
  first->PlaySingle(first->SfxBall, 0.8);
  EXPECT_EQ(first->LastVolume(), 0.0f);
  SoundController::Sound = 1;
  first->PlaySingle(first->SfxBall, 0.5);
  EXPECT_FLOAT_EQ(first->LastVolume(), 0.5f);
}

}  // namespace

// The banner covers the lowest strip of every screen: no control of the menu or of a match sits in it.
TEST_F(PoolSceneTest, EveryControlStaysAboveTheBanner) {
  Open(1);
  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{}) << "the menu";
  ASSERT_TRUE(harness->Tap("ButtonPvE"));
  harness->Frames(15);
  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{}) << "a match";
  ASSERT_TRUE(harness->Tap("ButtonSpin"));
  harness->Seconds(0.5);
  EXPECT_EQ(harness->ControlsBelow(Style::BannerSpace), std::vector<std::string>{}) << "the open spin pad";
}
