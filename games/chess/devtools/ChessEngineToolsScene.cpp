// The tool scene's objects and data: camera, tab bar, one board per tab, texts, suites, the game shown.
#include "games/chess/devtools/ChessEngineToolsScene.h"

#include <fstream>
#include <sstream>

#include "games/chess/devtools/AnalysisBoard.h"
#include "games/chess/devtools/ArrowDrawer.h"
#include "games/chess/devtools/BookViewer.h"
#include "games/chess/devtools/ChessEngineTools.h"
#include "games/chess/devtools/Clock.h"
#include "games/chess/devtools/GameViewer.h"
#include "games/chess/devtools/Perft.h"
#include "games/chess/devtools/VersusCommunication.h"
#include "games/chess/devtools/VersusPlayer.h"
#include "games/chess/driver/EngineAssets.h"
#include "games/chess/engine/Zobrist.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gfx/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace twelve::chess::devtools {

namespace {

// World layout: 80 screen pixels a square at the reference size; the board sits under the tab bar.
constexpr float kCameraSize = 8;
// With a square one unit wide, the eight ranks run from y -2.5 to 5.5, which is -200 to 440
// pixels. The captions at y -250, 70 high, begin at -215, just under the board; raising or
// lowering this centre means moving them too.
constexpr Vec3 kBoardCentre{0, 1.5f, 0};
constexpr Color kBackground = Style::Rgb(0x1F2430);
constexpr Color kAccent = Style::Rgb(0x6366F1);
constexpr Color kIdle = Style::Rgb(0x374151);
constexpr Color kSoftText = Style::Rgb(0xCBD5E1);

// A game shown by the game viewer (a short attacking game in the open game).
constexpr const char* kGamePgn =
    "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. b4 Bxb4 5. c3 Ba5 6. d4 exd4 7. O-O d3 8. Qb3 Qf6 9. e5 Qg6 "
    "10. Re1 Nge7 11. Ba3 b5 12. Qxb5 Rb8 13. Qa4 Bb6 14. Nbd2 Bb7 15. Ne4 Qf5 16. Bxd3 Qh5 17. Nf6+ gxf6 "
    "18. exf6 Rg8 19. Rad1 Qxf3 20. Rxe7+ Nxe7 21. Qxd7+ Kxd7 22. Bf5+ Ke8 23. Bd7+ Kf8 24. Bxe7# 1-0";

// Gives the whole file as one string. A file that cannot be opened gives an empty string after a
// warning, so the scene is still built; an empty perft suite is turned away later, when its button
// is pressed.
std::string ReadAsset(const std::string& path) {
  std::ifstream in(Graphics::AssetFilePath(path), std::ios::binary);
  if (!in) {
    Log::Warning("ChessEngineTools: cannot read " + path);
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Text* Label(GameObject* parent, const std::string& text, Vec2 at, Vec2 size, float fontSize,
            Color colour = Style::TextOnDark, TextAlign align = TextAlign::MiddleCenter) {
  return UI::MakeLabel(parent, text, at, size, fontSize, colour, false, align);
}

// `name` is the object's name and `label` the visible text. The action is kept by the button for
// as long as the button lives, so it has to capture Refs and not raw pointers to other objects.
Button* ToolButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 at, Vec2 size,
                   std::function<void()> action) {
  Button* button = UI::MakeButton(parent, label, kAccent, size);
  button->gameObject()->name = name;
  UI::RectOf(button)->anchoredPosition = at;
  button->onClick.AddListener(std::move(action));
  return button;
}

// Stretched over the canvas, so the positions of a tab's controls are relative to the full canvas
// area, and switching this one object off hides them together.
GameObject* Panel(GameObject* canvas, const std::string& name) {
  GameObject* panel = UI::CreateObject(name, canvas);
  UI::RectOf(panel)->StretchToParent();
  return panel;
}

// Each board tool gets its own view under its own world object, so hiding a tab hides its board.
// The caller has to hand the view to its tool: GameViewer, for one, otherwise takes whichever
// BoardUI FindObjectOfType returns, which may belong to another tab.
BoardUI* MakeBoard(GameObject* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = kBoardCentre;
  auto* board = go->AddComponent<BoardUI>();
  board->pieceTheme = PieceTheme::FromGlyphs();
  board->boardTheme = BoardTheme::Default();
  return board;
}

// A check box with its label; the tick shows while on.
Toggle* MakeToggle(GameObject* parent, const std::string& label, Vec2 at) {
  GameObject* go = UI::CreateObject("TimingToggle", parent);
  UI::RectOf(go)->anchoredPosition = at;
  UI::RectOf(go)->sizeDelta = {300, Style::MinTouch};
  Image* hit = go->AddComponent<Image>();
  // Draws nothing; it gives the toggle a target spanning the full 300-wide row (x -150 to 150),
  // which takes in the box (-142 to -98) and the label (-85 to 145).
  hit->color = Color::Clear();
  GameObject* box = UI::CreateObject("Box", go);
  UI::RectOf(box)->anchoredPosition = {-120, 0};
  UI::RectOf(box)->sizeDelta = {44, 44};
  Image* boxImage = box->AddComponent<Image>();
  boxImage->sprite = Style::RoundedSprite();
  boxImage->type = Image::Type::Sliced;
  boxImage->color = kIdle;
  GameObject* tick = UI::CreateObject("Tick", box);
  UI::RectOf(tick)->sizeDelta = {26, 26};
  Image* tickImage = tick->AddComponent<Image>();
  tickImage->sprite = Style::CircleSprite();
  tickImage->color = Style::Success;
  Label(go, label, {30, 0}, {230, 44}, Style::BodySize, Style::TextOnDark, TextAlign::MiddleLeft);
  auto* toggle = go->AddComponent<Toggle>();
  // Only the tick is the switched graphic, so the empty box stays visible while the toggle is off.
  toggle->graphic = Ref<Graphic>(tickImage);
  toggle->targetGraphic = Ref<Graphic>(hit);
  return toggle;
}

}  // namespace

// Creates the objects and fills in the components' fields; the tools do their own setup in Start.
// Fields that Start reads, such as the game text, the clock seconds and the tab colours, therefore
// have to be set here and not later.
void BuildChessEngineToolsScene(Scene&) {
  // The random numbers are shared by all positions, so they are loaded before any tool can make
  // one, and skipped when an earlier scene has already loaded them.
  if (!Zobrist::IsInitialized()) Zobrist::InitZobrist(EngineAssets::RandomNumbersPath());

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform()->localPosition = {0, 0, -10};
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = kCameraSize;
  camera->backgroundColor = kBackground;

  GameObject* canvas = UI::CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* controllerObject = GameObject::Create("ChessEngineTools");
  auto* tools = controllerObject->AddComponent<ChessEngineTools>();
  // ChessEngineTools::Start selects a tab straight away and paints every tab button with these two
  // colours.
  tools->selectedColour = kAccent;
  tools->idleColour = kIdle;

  // Board and arrows: both sides moved by hand, arrows with the secondary button.
  GameObject* boardWorld = GameObject::Create("BoardTool");
  BoardUI* board = MakeBoard(boardWorld, "Board");
  auto* analysis = boardWorld->AddComponent<AnalysisBoard>();
  analysis->boardUI = board;
  auto* arrows = boardWorld->AddComponent<ArrowDrawer>();
  arrows->boardUI = board;
  GameObject* boardPanel = Panel(canvas, "BoardPanel");
  Label(boardPanel, "Drag pieces to move. Secondary button: draw an arrow\n(left shift: green). A press clears the arrows.", {0, -250},
        {680, 70}, Style::SmallSize, kSoftText);
  // The buttons and the tool sit on different objects, so either may go first. The callbacks hold
  // a Ref and test it at each press, which makes a press after the tool is gone do nothing; the
  // other tabs follow the same pattern.
  Ref<AnalysisBoard> analysisRef(analysis);
  ToolButton(boardPanel, "ButtonFlip", "Flip", {-170, -360}, {300, 96}, [analysisRef] {
    if (analysisRef) analysisRef->FlipBoard();
  });
  ToolButton(boardPanel, "ButtonCopyPGN", "Copy PGN", {170, -360}, {300, 96}, [analysisRef] {
    if (analysisRef) analysisRef->CopyPGN();
  });

  // Book viewer.
  GameObject* bookWorld = GameObject::Create("BookTool");
  BoardUI* bookBoard = MakeBoard(bookWorld, "Board");
  auto* book = bookWorld->AddComponent<BookViewer>();
  book->bookFile = EngineAssets::BookText();
  book->boardUI = bookBoard;
  GameObject* bookPanel = Panel(canvas, "BookPanel");
  Label(bookPanel, "Book moves: red rare, green common.\nPlay a move to follow the book; U takes it back.", {0, -250},
        {680, 70}, Style::SmallSize, kSoftText);
  Ref<BookViewer> bookRef(book);
  ToolButton(bookPanel, "ButtonTakeBack", "Take back (U)", {0, -360}, {360, 96}, [bookRef] {
    if (bookRef) bookRef->TakeBack();
  });

  // Game viewer with clocks.
  GameObject* gameWorld = GameObject::Create("GameTool");
  BoardUI* gameBoard = MakeBoard(gameWorld, "Board");
  auto* game = gameWorld->AddComponent<GameViewer>();
  game->pgn = kGamePgn;
  game->boardUI = gameBoard;
  GameObject* gamePanel = Panel(canvas, "GamePanel");
  auto makeClock = [&](const std::string& side, Vec2 at, int seconds) {
    GameObject* go = UI::CreateObject(side + "Clock", gamePanel);
    UI::RectOf(go)->anchoredPosition = at;
    UI::RectOf(go)->sizeDelta = {300, 80};
    Label(go, side, {-90, 0}, {120, 60}, Style::BodySize, kSoftText, TextAlign::MiddleLeft);
    auto* clock = go->AddComponent<Clock>();
    // Right-aligned and 130 wide around x 40, so the minutes and seconds end at x 105. The tenths
    // label, 50 wide around x 130 and left-aligned, starts at that same 105, so the two read as
    // one figure; move or resize them together.
    clock->timerUI = Label(go, "", {40, 0}, {130, 70}, Style::HeaderSize, Style::TextOnDark, TextAlign::MiddleRight);
    clock->timerUI->mono = true;
    clock->decimalUI = Label(go, "", {130, -4}, {50, 60}, Style::HeaderSize, Style::TextOnDark, TextAlign::MiddleLeft);
    clock->decimalUI->mono = true;
    // Whole seconds. White's 15 is five above the default lowTimeThreshold of 10, so its low-time
    // look comes up early in the game, while Black's 45 takes longer.
    clock->startSeconds = seconds;
    return clock;
  };
  tools->blackClock = makeClock("Black", {170, -250}, 45);
  tools->whiteClock = makeClock("White", {-170, -250}, 15);
  // ChessEngineTools::Update reads this viewer's move index and side to move to set the clocks'
  // turn flags. Without the link it returns early and both clocks stand still.
  tools->gameViewer = game;
  Ref<GameViewer> gameRef(game);
  ToolButton(gamePanel, "ButtonNextMove", "Next move (space)", {0, -360}, {420, 96}, [gameRef] {
    if (gameRef) gameRef->Next();
  });

  // Perft.
  GameObject* perftWorld = GameObject::Create("PerftTool");
  auto* perft = perftWorld->AddComponent<Perft>();
  perft->testFen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
  perft->depth = 3;
  perft->divide = true;
  // Holds the divide counts for exactly the position and depth set above. Changing testFen or
  // depth calls for a new file, or the comparison reports differences that are not move-generation
  // errors.
  perft->expectedResults = ReadAsset("chess/devtools/perft-divide.txt");
  perft->fastPerftSuite = ReadAsset("chess/devtools/perft-fast.txt");
  perft->fullPerftSuite = ReadAsset("chess/devtools/perft-full.txt");
  GameObject* perftPanel = Panel(canvas, "PerftPanel");
  // 860 high around y 90, so it reaches from 520, the lower edge of the tab bar, down to -340,
  // just above the row of controls whose top is at -356. AppendLogLine trims the text to this
  // height, so the rect also decides how many lines stay visible.
  Text* log = Label(perftPanel, "", {0, 90}, {680, 860}, Style::SmallSize, Style::TextOnDark, TextAlign::UpperLeft);
  log->mono = true;
  log->gameObject()->name = "Log";
  perft->logUI = log;
  perft->timingStatsToggle = MakeToggle(perftPanel, "Timing stats", {-180, -400});
  Ref<Perft> perftRef(perft);
  // The result of the start call is dropped here and in the suite buttons: while a count is
  // running, StartWork turns the new one away and the press has no effect.
  ToolButton(perftPanel, "ButtonRunTest", "Divide (space)", {150, -400}, {320, 88}, [perftRef] {
    if (perftRef) perftRef->RunSingleTest();
  });
  ToolButton(perftPanel, "ButtonFastSuite", "Fast suite", {-170, -520}, {300, 88}, [perftRef] {
    if (perftRef) perftRef->StartFastSuiteRoutine(1);
  });
  ToolButton(perftPanel, "ButtonFullSuite", "Full suite", {170, -520}, {300, 88}, [perftRef] {
    if (perftRef) perftRef->StartFullSuiteRoutine(1);
  });

  // Match player: its folder is made only once the tab is first opened.
  GameObject* matchWorld = GameObject::Create("MatchTool");
  BoardUI* matchBoard = MakeBoard(matchWorld, "Board");
  matchWorld->AddComponent<VersusCommunication>();
  auto* player = matchWorld->AddComponent<VersusPlayer>();
  player->playerName = "Engine";
  player->aiSettings = AISettings::ForLevel(1, EngineAssets::BookText());
  player->boardUI = matchBoard;
  GameObject* matchPanel = Panel(canvas, "MatchPanel");
  Label(matchPanel, "Plays the manager's turns through the folder Communication\n(Manager.json and one .player file a player).",
        {0, -250}, {680, 70}, Style::SmallSize, kSoftText);
  Text* matchLog = Label(matchPanel, "", {0, -450}, {680, 330}, Style::SmallSize, kSoftText, TextAlign::UpperLeft);
  matchLog->gameObject()->name = "Log";
  player->logUI = matchLog;

  // The tab bar, over everything.
  GameObject* bar = UI::CreateObject("TabBar", canvas);
  UI::RectOf(bar)->anchoredPosition = {0, 575};
  UI::RectOf(bar)->sizeDelta = {720, 110};
  struct TabSpec {
    const char* name;
    GameObject* world;
    GameObject* panel;
  };
  // The order here is the tab index used by SelectTab. The first entry has to be the one left
  // active below, because selectedTab starts at 0. A new entry also needs the loop's count of 5
  // raised and the button spacing reworked.
  const TabSpec specs[] = {{"Board", boardWorld, boardPanel}, {"Book", bookWorld, bookPanel},
                           {"Game", gameWorld, gamePanel},    {"Perft", perftWorld, perftPanel},
                           {"Match", matchWorld, matchPanel}};
  Ref<ChessEngineTools> toolsRef(tools);
  for (int i = 0; i < 5; i++) {
    // Centres run -284, -142, 0, 142, 284. At 132 wide the buttons leave gaps of 10, and the outer
    // edges at -350 and 350 stay inside the 720-wide bar. `i` is captured by value, so each button
    // keeps its own index after the loop ends.
    Button* button = ToolButton(bar, std::string("Tab") + specs[i].name, specs[i].name, {-284.0f + 142 * i, 0},
                                {132, 88}, [toolsRef, i] {
                                  if (toolsRef) toolsRef->SelectTab(i);
                                });
    tools->tabs.push_back({specs[i].name, specs[i].world, specs[i].panel, button});
    // Hidden until chosen, so a tool that is never opened never starts (the match tab writes files).
    if (i != 0) {
      specs[i].world->SetActive(false);
      specs[i].panel->SetActive(false);
    }
  }
}

}  // namespace twelve::chess::devtools
