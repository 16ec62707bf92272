// The chess settings popup, the board themes and the notice, match-info and resume popups, driven in the
// chess scene headless.
#include <filesystem>

#include "games/chess/scene/AddComponentToObject.h"
#include "games/chess/scene/ChessSoundManager.h"
#include "platform/audio/AudioSource.h"
#include "games/chess/scene/Localize.h"
#include "games/chess/scene/LocalizeColor.h"
#include "games/chess/scene/LocalizeImage.h"
#include "games/chess/scene/LocalizeSpriteRender.h"
#include "games/chess/scene/PopupMatchInfo.h"
#include "games/chess/scene/PopupNotice.h"
#include "games/chess/scene/PopupSetting.h"
#include "games/chess/scene/UIController.h"
#include "platform/core/Log.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/sdk/fakes/FakeHaptics.h"
#include "shell/SettingController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Text.h"
#include "tests/games/chess/scene/ChessSceneFixture.h"

namespace twelve::chess::test {
namespace {

std::string Shot(const std::string& name) {
  std::filesystem::create_directories(std::string(TWELVE_BINARY_DIR) + "/screenshots");
  return std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_" + name + ".png";
}

bool Active(const Ref<GameObject>& go) { return go && go->activeSelf(); }

std::string SpriteName(const GameObject* go) {
  const Image* img = go ? go->GetComponent<Image>() : nullptr;
  return img && img->sprite ? img->sprite->name() : "";
}

class ChessThemeTest : public ChessSceneTest {
 protected:
  void OpenSettings() {
    ASSERT_TRUE(harness->Tap("ButtonMenuTheme"));
    harness->Seconds(0.4);
    ASSERT_TRUE(Shown("PopupSetting"));
  }
  PopupSetting* Settings() const { return Home()->popupSetting.get(); }
};

// The switches show the stored values (anything but 1 reads as off) and each tap stores the other value
// and hands it to the chess sound manager; the shell's own sound flag is left to the next return home.
TEST_F(ChessThemeTest, TheSettingsSwitchesShowAndToggleTheStoredValues) {
  struct Case {
    int sound, haptic;
  } cases[] = {{1, 1}, {0, 1}, {1, 0}, {7, 0}};
  for (const Case& c : cases) {
    Prefs::SetInt("Sound", c.sound);
    Prefs::SetInt("Haptic", c.haptic);
    OpenSettings();
    PopupSetting* s = Settings();
    EXPECT_EQ(Active(s->soundOpt[1]), c.sound == 1) << c.sound;
    EXPECT_EQ(Active(s->soundOpt[0]), c.sound != 1) << c.sound;
    EXPECT_EQ(Active(s->hapticOpt[1]), c.haptic == 1) << c.haptic;
    EXPECT_EQ(Active(s->hapticOpt[0]), c.haptic != 1) << c.haptic;

    ASSERT_TRUE(harness->Tap("ButtonSound"));
    int sound = c.sound == 1 ? 0 : 1;
    EXPECT_EQ(Prefs::GetInt("Sound", -1), sound);
    EXPECT_FLOAT_EQ(ChessSoundManager::Instance->SoundVolume, sound * 0.5f);
    EXPECT_EQ(Active(s->soundOpt[1]), sound == 1);
    EXPECT_EQ(Active(s->soundOpt[0]), sound != 1);
    ASSERT_TRUE(harness->Tap("ButtonHaptic"));
    int haptic = c.haptic == 1 ? 0 : 1;
    EXPECT_EQ(Prefs::GetInt("Haptic", -1), haptic);
    EXPECT_EQ(ChessSoundManager::Instance->haptic, haptic);
    EXPECT_EQ(Active(s->hapticOpt[1]), haptic == 1);
    s->Hide();
    harness->Seconds(0.4);
  }
}

// A move knocks at the chess volume (none with "Sound" 0) and pulses exactly when the chess "Haptic" is on,
// whatever the shell's own vibration switch says.
TEST_F(ChessThemeTest, AMoveSoundsAndPulsesByTheChessSettings) {
  auto haptics = std::make_shared<FakeHaptics>();
  Sdk::Install(std::shared_ptr<Haptics>(haptics));
  struct Case {
    int sound, haptic, shellVibration;
    bool knock, pulse;
  } cases[] = {{1, 1, 1, true, true}, {0, 1, 0, false, true}, {1, 0, 1, true, false}, {0, 0, 1, false, false}};
  for (const Case& c : cases) {
    Prefs::SetInt("Sound", c.sound == 1 ? 0 : 1);
    Prefs::SetInt("Haptic", c.haptic == 1 ? 0 : 1);
    SettingController::Vibration = c.shellVibration;
    OpenSettings();
    ASSERT_TRUE(harness->Tap("ButtonSound"));
    ASSERT_TRUE(harness->Tap("ButtonHaptic"));
    Settings()->Hide();
    harness->Seconds(0.4);
    Home()->OnButton2P(kStartFen);
    harness->Seconds(0.4);
    haptics->pulses.clear();
    TapMove("e2", "e4");
    EXPECT_EQ(Shown("ChessMove"), c.knock) << c.sound << c.haptic;
    EXPECT_EQ(haptics->pulses, c.pulse ? std::vector<int>{SettingController::kHapticMilliseconds} : std::vector<int>{})
        << c.sound << c.haptic;
    Home()->OnButtonBackWhilePlay();
    harness->Seconds(0.4);
  }
}

// The effects that nothing in the match calls: a missing clip plays nothing, the multiplier scales the
// one-shot, and the loop runs on the manager's own source at the volume given, which the music volume moves.
TEST_F(ChessThemeTest, TheLoopAndTheScaledOneShotPlayOnlyWithAClip) {
  ChessSoundManager* sounds = ChessSoundManager::Instance.get();
  ASSERT_TRUE(sounds && sounds->SfxSource && sounds->SfxMovePiece);
  sounds->PlaySingle(nullptr, 1);
  sounds->PlayManyLoop(nullptr, 0.3f);
  EXPECT_FALSE(sounds->SfxSource->isPlaying());
  sounds->SoundVolume = 0.5f;
  sounds->PlaySingle(sounds->SfxMovePiece, 0);  // scaled to silence
  EXPECT_FALSE(Shown("ChessMove"));
  sounds->PlaySingle(sounds->SfxMovePiece, 0.5f);
  EXPECT_TRUE(Shown("ChessMove"));
  sounds->PlayManyLoop(sounds->SfxMovePiece, 0.3f);
  EXPECT_TRUE(sounds->SfxSource->isPlaying());
  EXPECT_TRUE(sounds->SfxSource->loop);
  EXPECT_FLOAT_EQ(sounds->SfxSource->volume, 0.3f);
  sounds->SetVolumeMusic(0.2f);
  EXPECT_FLOAT_EQ(sounds->MusicVolume, 0.2f);
  EXPECT_FLOAT_EQ(sounds->SfxSource->volume, 0.2f);
}

// Choosing the theme in use stores nothing; another one is stored and reloads the board, its pieces and
// marks at once, while texts keep their colours until the scene is made again.
TEST_F(ChessThemeTest, ChoosingAThemeReloadsTheBoardAndItsMarks) {
  Prefs::DeleteKey("Theme");
  Home()->OnButton2P("r1b1k2r/ppp2ppp/2n5/1q6/8/5N2/PPPR1PPP/2BQKB1R w - - 0 1");
  harness->Frames(2);
  TapMove("d2", "e2");  // check
  harness->TapAt(Game()->TileScreenPoint(Sq("b5")));  // the queen: a block on e5, the capture on e2
  ASSERT_EQ(Game()->SelectedTile(), Sq("b5"));
  for (int i = 0; i < 12; i++) {  // carried over e5 and held there
    Game()->OnBoardDrag(Game()->TileScreenPoint(Sq("e5")));
    harness->Frames(1);
  }
  GameObject* board = harness->Find("ChessBoard");
  ASSERT_TRUE(board);
  Text* title = Game()->ui->titleTxt.get();
  Color titleColour = title->color;

  ASSERT_TRUE(harness->Tap("ButtonTheme"));
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupSetting"));
  ASSERT_TRUE(harness->Tap("ThemeDefault"));
  EXPECT_FALSE(Prefs::HasKey("Theme")) << "the theme in use is not stored again";
  const char* folders[] = {"Default", "Flat", "Wood"};
  for (int theme : {0, 1, 2}) {
    std::string folder = folders[theme];
    if (theme > 0) ASSERT_TRUE(harness->Tap("Theme" + folder));
    EXPECT_EQ(Localize::Theme, theme);
    if (theme > 0) EXPECT_EQ(Prefs::GetInt("Theme", -1), theme);
    for (int i = 0; i < 3; i++) EXPECT_EQ(Active(Settings()->themeSelecteds[i]), i == theme) << folder << i;
    harness->Seconds(0.2);
    ASSERT_TRUE(harness->Screenshot(Shot("settings_" + folder)));
    Settings()->Hide();
    harness->Seconds(0.4);
    ASSERT_TRUE(harness->Screenshot(Shot("markers_" + folder)));

    EXPECT_EQ(SpriteName(board), "chess/" + folder + "/board.svg");
    EXPECT_EQ(SpriteName(Game()->ui->player1UI.avatar->gameObject()), "chess/" + folder + "/wp.svg");
    EXPECT_EQ(SpriteName(Game()->PieceAt(Sq("b5"))->gameObject()), "chess/" + folder + "/bq.svg");
    for (auto [mark, key] : {std::pair{"From", "from"}, {"To", "to"}, {"Check", "check"}, {"TargetHighlight", "target"}})
      EXPECT_EQ(SpriteName(harness->Find(mark)), "chess/" + folder + "/" + key + ".svg") << mark;
    std::vector<std::string> shown;
    for (Image* img : board->GetComponentsInChildren<Image>())
      if (img->gameObject()->name == "ValidMove") shown.push_back(img->sprite ? img->sprite->name() : "");
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"chess/" + folder + "/dot.svg", "chess/" + folder + "/ring.svg"}));
    EXPECT_EQ(title->color, titleColour) << "a text follows the theme only when its screen is made again";
    if (theme < 2) {
      ASSERT_TRUE(harness->Tap("ButtonTheme"));
      harness->Seconds(0.4);
    }
  }
  Reopen();
  Home()->OnButtonLevel(0, false);  // a mode with the title on show
  harness->Frames(2);
  EXPECT_EQ(Localize::Theme, 2) << "read again from the store";
  EXPECT_EQ(Game()->ui->titleTxt->color, Localize::Instance->ListColors[2].Color[0]);
}

// The scene tools give a theme component to themed images and world sprites alone, inactive ones included,
// and never a second one; the art they cover then follows a theme change.
TEST_F(ChessThemeTest, TheSceneToolsThemeOnlyThemedArt) {
  Localize::SelectTheme(0);
  GameObject* root = UI::CreateObject("ToolRoot");
  Image* themed = UI::MakeImage(root, "Themed", Localize::LoadSprite("Image/Default/wq"), {}, {50, 50});
  Image* plain = UI::MakeImage(root, "Plain", Sprite::Circle(16), {}, {50, 50});
  GameObject* world = UI::CreateObject("Sleeping", root);
  auto* renderer = world->AddComponent<SpriteRenderer>();
  renderer->sprite = Localize::LoadSprite("Image/Default/dot");
  world->SetActive(false);
  for (int pass = 0; pass < 2; pass++) {
    AddComponentToObject::AddLocalizeImageComponent(root);
    AddComponentToObject::AddLocalizeSpriteComponent(root);
  }
  EXPECT_EQ(themed->gameObject()->GetComponents<LocalizeImage>().size(), 1u);
  EXPECT_EQ(plain->gameObject()->GetComponent<LocalizeImage>(), nullptr);
  EXPECT_EQ(world->GetComponents<LocalizeSpriteRender>().size(), 1u);
  AddComponentToObject::AddLocalizeImageComponent(nullptr);

  Localize::SelectTheme(2);
  EXPECT_EQ(themed->sprite->name(), "chess/Wood/wq.svg");
  EXPECT_EQ(renderer->sprite->name(), "chess/Wood/dot.svg");
  Localize::SelectTheme(0);
}

// A themed target whose theme has no sprite of its key keeps what it shows; a theme id outside the three
// names no folder and keeps every sprite; a colour id beyond the theme's list keeps the text's colour.
TEST_F(ChessThemeTest, MissingSpritesBadThemeIdsAndBadColourIdsKeepWhatIsShown) {
  Localize::SelectTheme(0);
  GameObject* parent = harness->Find("GameChess");
  auto themedImage = [&](const std::string& name, SpritePtr sprite, const std::string& key) {
    Image* img = UI::MakeImage(parent, name, sprite, {}, {50, 50});
    auto* l = img->gameObject()->AddComponent<LocalizeImage>();
    if (!key.empty()) l->localizationKey = key;
    return img;
  };
  SpritePtr circle = Sprite::Circle(32);
  Image* piece = themedImage("ThemedPiece", Localize::LoadSprite("Image/Default/wn"), "");
  Image* missing = themedImage("ThemedMissing", circle, "no_such_sprite");
  GameObject* world = UI::CreateObject("ThemedWorldSprite");
  auto* renderer = world->AddComponent<SpriteRenderer>();
  renderer->sprite = Localize::LoadSprite("Image/Default/board");
  world->AddComponent<LocalizeSpriteRender>();
  Text* text = UI::MakeLabel(parent, "x", {}, {50, 50}, 20, Color::White());
  text->gameObject()->AddComponent<LocalizeColor>()->ID = 99;
  Log::SetCapture(true);
  Log::ClearCaptured();
  harness->Frames(1);
  EXPECT_EQ(text->color, Color::White()) << "a colour id beyond the list";
  EXPECT_NE(Log::Captured().find("colour id 99"), std::string::npos);

  Localize::SelectTheme(1);
  EXPECT_EQ(piece->sprite->name(), "chess/Flat/wn.svg");
  EXPECT_EQ(missing->sprite, circle);
  EXPECT_EQ(renderer->sprite->name(), "chess/Flat/board.svg");

  for (int bad : {3, -1}) {
    Localize::SelectTheme(bad);
    EXPECT_EQ(Localize::ThemeFolder(bad), "");
    EXPECT_EQ(Localize::SpritePath("wn"), "Image//wn");
    EXPECT_EQ(Localize::LoadSprite("Image//wn"), nullptr);
    EXPECT_EQ(piece->sprite->name(), "chess/Flat/wn.svg") << bad;
    EXPECT_EQ(renderer->sprite->name(), "chess/Flat/board.svg") << bad;
    text->gameObject()->GetComponent<LocalizeColor>()->ID = 0;
    text->gameObject()->GetComponent<LocalizeColor>()->UpdateLocale();
    EXPECT_EQ(text->color, Color::White()) << "no colour list for theme " << bad;
  }
  for (const char* path : {"Image/Flat/../../common/icons/close", "Image/Flat/", "Imag/Flat/wn", "Image/Flat"})
    EXPECT_EQ(Localize::LoadSprite(path), nullptr) << path;
  Log::SetCapture(false);

  // A damaged stored theme opens the scene with the default pieces rather than none.
  Prefs::SetInt("Theme", 9);
  Reopen();
  Home()->OnButton2P(kStartFen);
  harness->Frames(1);
  ASSERT_TRUE(Game()->PieceAt(Sq("e2")));
  EXPECT_EQ(Game()->PieceAt(Sq("e2"))->sprite->name(), "chess/Default/wp.svg");
  Localize::SelectTheme(0);
}

TEST_F(ChessThemeTest, TheNoticeShowsItsTitleUpperCasedAndCloses) {
  Home()->ShowNotice("Locked stage", "Win atleast one game in previous stage to unlock this stage.");
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupNotice"));
  PopupNotice* notice = Home()->popupNotice.get();
  EXPECT_EQ(notice->tittleTxt->text, "LOCKED STAGE");
  EXPECT_EQ(notice->contentTxt->text, "Win atleast one game in previous stage to unlock this stage.");
  ASSERT_TRUE(harness->Screenshot(Shot("notice")));
  ASSERT_TRUE(harness->Tap("ButtonNoticeOk"));
  harness->Seconds(0.4);
  EXPECT_FALSE(Shown("PopupNotice"));
}

// The match-info button shows the counts of the level being played or of the two-player games, with that
// kind's texts and icons; a damaged count string shows zeros where its fields are missing.
TEST_F(ChessThemeTest, TheMatchInfoShowsTheCountsOfTheMatchesKind) {
  SaveController* save = SaveController::Instance.get();
  save->botMatchStats.resize(SaveController::kStatsEntries, "0|0|0");
  save->botMatchStats[2] = "4|7|2";
  save->botMatchStats[3] = "5";
  save->p2pStats = "1|2|3";
  PopupMatchInfo* info = Home()->popupMatchInfo.get();
  struct Case {
    std::function<void()> start;
    std::string draws, wins, losses, winText, loseText;
    bool botIcons;
  } cases[] = {
      {[this] { Home()->OnButtonLevel(2, false); }, "4", "7", "2", "WON", "LOST", true},
      {[this] { Home()->OnButtonLevel(3, false); }, "5", "0", "0", "WON", "LOST", true},
      {[this] { Home()->OnButton2P(kStartFen); }, "1", "2", "3", "WHITE WON", "BLACK WON", false},
  };
  for (const Case& c : cases) {
    c.start();
    harness->Seconds(0.4);
    ASSERT_TRUE(Shown("ButtonInfo"));
    ASSERT_TRUE(harness->Tap("ButtonInfo"));
    harness->Seconds(0.4);
    ASSERT_TRUE(Shown("PopupMatchInfo"));
    EXPECT_EQ(info->countTxt[0]->text, c.draws);
    EXPECT_EQ(info->countTxt[1]->text, c.wins);
    EXPECT_EQ(info->countTxt[2]->text, c.losses);
    EXPECT_EQ(info->winText->text, c.winText);
    EXPECT_EQ(info->loseText->text, c.loseText);
    EXPECT_EQ(info->winIcon->sprite, info->winSprites[c.botIcons ? 1 : 0]);
    EXPECT_EQ(info->loseIcon->sprite, info->loseSprites[c.botIcons ? 1 : 0]);
    if (c.wins == "7") ASSERT_TRUE(harness->Screenshot(Shot("match_info")));
    ASSERT_TRUE(harness->Tap("ButtonMatchInfoClose"));
    harness->Seconds(0.4);
    EXPECT_FALSE(Shown("PopupMatchInfo"));
    Home()->OnButtonBackWhilePlay();
    harness->Seconds(0.4);
  }
  Game()->StartPuzzle("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 2, true);
  harness->Frames(1);
  EXPECT_FALSE(Shown("ButtonInfo")) << "puzzles keep no counts";
}

// The resume prompt's "no" drops the cached match and opens the level list; its "yes" resumes it (the
// resume itself is checked with the match left midway).
TEST_F(ChessThemeTest, TheResumePromptsNoDropsTheCachedMatch) {
  Home()->OnButtonLevel(0, false);
  harness->Frames(1);
  TapMove("e2", "e4");
  ASSERT_TRUE(WaitForPlayerTurn(12));
  Home()->OnButtonBackWhilePlay();
  harness->Seconds(0.4);
  ASSERT_EQ(Prefs::GetInt("CachedBotMatch", 0), 1);
  ASSERT_TRUE(harness->Tap("ButtonPlayWithBot"));
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupLoadCachedGame"));
  ASSERT_TRUE(harness->Screenshot(Shot("resume")));
  ASSERT_TRUE(harness->Tap("ButtonResumeNo"));
  harness->Seconds(0.4);
  EXPECT_FALSE(Shown("PopupLoadCachedGame"));
  EXPECT_TRUE(Shown("PopupSelectBotLevel"));
  EXPECT_EQ(Prefs::GetInt("CachedBotMatch", 0), 0);
  EXPECT_FALSE(Game()->match.Started());
}

// The options popup shows the two-player panel in two-player games and the other panel elsewhere.
TEST_F(ChessThemeTest, TheOptionsShowThePanelOfTheMode) {
  for (bool pvp : {true, false}) {
    if (pvp) Home()->OnButton2P(kStartFen);
    else Home()->OnButtonLevel(0, false);
    harness->Seconds(0.4);
    ASSERT_TRUE(harness->Tap("ButtonOptions"));
    harness->Seconds(0.4);
    EXPECT_EQ(Shown("PvpOption"), pvp);
    EXPECT_EQ(Shown("PveOption"), !pvp);
    ASSERT_TRUE(harness->Tap("ButtonHome"));
    harness->Seconds(0.4);
    EXPECT_FALSE(Shown("PopupGameOption"));
    EXPECT_TRUE(Shown("HomeChess"));
  }
}

}  // namespace
}  // namespace twelve::chess::test
