// The demo scene's objects: camera, board with its tile and piece templates, the settings card with the
// buttons, and the undo confirmation.
#include "games/chess/demo/ChessDemoScene.h"

#include <functional>
#include <string>

#include "games/chess/demo/ChessGame.h"
#include "games/chess/demo/ChessTile.h"
#include "games/chess/demo/InitializeChessTile.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/WorldPlacement.h"
#include "platform/input/Collider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Placement.h"

namespace twelve::chess::demo {

namespace {

// One world unit is this many reference pixels, so a tile (a quarter unit) is 84 pixels wide.
constexpr float kPixelsPerUnit = 336;
// The board's centre, in reference pixels above the screen's centre.
constexpr float kBoardY = 125;

constexpr Color kBackground = Style::Rgb(0x1E1B4B);
constexpr Color kLightTile = Style::Rgb(0xE0E7FF);
constexpr Color kDarkTile = Style::Rgb(0x818CF8);
constexpr Color kFrame = Style::Rgb(0x312E81);
constexpr Color kChess = Style::Rgb(0xA16207);
constexpr Color kIndigo = Style::Rgb(0x4F46E5);
constexpr Color kTeal = Style::Rgb(0x14B8A6);
constexpr Color kRose = Style::Rgb(0xF43F5E);
constexpr Color kField = Style::Rgb(0xE0E7FF);
constexpr Color kHint = Style::Rgb(0x94A3B8);

// The scale makes the 64 pixel square exactly one tile wide whatever kTileSize is: at a quarter
// unit it is 256 pixels per unit, and 64 / 256 = 0.25.
SpritePtr Square() {
  const float px = 64;
  return Sprite::Polygon({{0, 0}, {px, 0}, {px, px}, {0, px}}, {px, px})
      ->WithPixelsPerUnit(px / InitializeChessTile::kTileSize);
}

// The colour is captured by value because the builder runs later, when a tile is instantiated and
// this call has long returned. The collider is as large as the tile, so neighbouring squares meet
// without a gap that would lose the drop target. InitializeChessTile::Init fills in the square's
// index and game afterwards.
Prefab TilePrefab(const std::string& name, Color colour) {
  return {name, [colour](GameObject* go) {
            World::AddSprite(go, Square(), 0, colour);
            go->AddComponent<BoxCollider2D>()->size = {InitializeChessTile::kTileSize, InitializeChessTile::kTileSize};
            go->AddComponent<ChessTile>();
          }};
}

// The art is 76 pixels in an 84 pixel tile, which leaves 4 on each side. Sorting order 10 is the
// resting order that Lift in ChessGame.cpp puts back, so the two must change together.
Prefab PiecePrefab(const std::string& name, const std::string& art) {
  return {name, [art](GameObject* go) {
            World::AddSprite(go, Sprite::FromFile("chess/Default/" + art + ".svg", {76, 76})->WithPixelsPerUnit(kPixelsPerUnit), 10);
          }};
}

// Must be done before ChessGame::Start runs, because that is where the tiles and pieces are
// instantiated from these templates.
void SetTemplates(InitializeChessTile* init) {
  init->blackTile = TilePrefab("BlackTile", kDarkTile);
  init->whiteTile = TilePrefab("WhiteTile", kLightTile);
  init->wPawn = PiecePrefab("wPawn", "wp");
  init->wKnight = PiecePrefab("wKnight", "wn");
  init->wBishop = PiecePrefab("wBishop", "wb");
  init->wRook = PiecePrefab("wRook", "wr");
  init->wQueen = PiecePrefab("wQueen", "wq");
  init->wKing = PiecePrefab("wKing", "wk");
  init->bPawn = PiecePrefab("bPawn", "bp");
  init->bKnight = PiecePrefab("bKnight", "bn");
  init->bBishop = PiecePrefab("bBishop", "bb");
  init->bRook = PiecePrefab("bRook", "br");
  init->bQueen = PiecePrefab("bQueen", "bq");
  init->bKing = PiecePrefab("bKing", "bk");
}

// The board's surround: a soft shadow and a rounded frame under the tiles.
void MakeFrame(GameObject* board) {
  // Eight tiles of 84 pixels make 672, and the extra 32 leaves a border of 16 on each side: 704 in
  // all.
  const float side = 8 * InitializeChessTile::kTileSize * kPixelsPerUnit + 32;
  auto frame = Sprite::RoundedRect({side, side}, Style::CornerRadius)->WithPixelsPerUnit(kPixelsPerUnit);
  // The shadow is the frame's own shape moved 8 pixels down. The sorting orders stack the board:
  // shadow -20, frame -10, tiles 0, resting pieces 10, lifted pieces 20.
  GameObject* shadow = World::MakeObject("BoardShadow", board, {0, -8 / kPixelsPerUnit, 0});
  World::AddSprite(shadow, frame, -20, Style::Shadow);
  World::AddSprite(World::MakeObject("BoardFrame", board), frame, -10, kFrame);
}

// One helper serves all the buttons because the action is a pointer to a ChessGame method without
// arguments.
Button* Pill(GameObject* parent, const std::string& name, const std::string& label, Color accent, Vec2 at,
             float width, Ref<ChessGame> game, void (ChessGame::*action)()) {
  Button* button = UI::MakePillButton(parent, name, label, accent, at, {width, 96});
  // One line, shrunk to fit, in the narrow buttons.
  if (Text* text = button->GetComponentInChildren<Text>()) text->wrap = false;
  // The listener holds a Ref and looks the game up at each click, so a click after the game is
  // gone does nothing.
  button->onClick.AddListener([game, action] {
    if (ChessGame* g = game.get()) (g->*action)();
  });
  return button;
}

// The label sits at 116 and the box at 52, measured from the centre of the parent, so the two stay
// together when x changes.
InputField* Field(GameObject* parent, const std::string& name, const std::string& label, const std::string& hint,
                  float x) {
  UI::MakeNamedLabel(parent, name + "Label", label, {x, 116}, {300, 32}, Style::SmallSize, Style::TextOnLight, true);
  GameObject* box = UI::MakePanel(parent, {300, Style::MinTouch}, kField);
  box->name = name;
  UI::RectOf(box)->anchoredPosition = {x, 52};
  auto* field = box->AddComponent<InputField>();
  field->characterLimit = 8;
  field->textComponent = UI::MakeLabel(box, "", {}, {260, 60}, Style::BodySize, Style::TextOnLight, true);
  // The hint is only a placeholder: an untouched field still reads as empty text, and
  // EngineSettings then uses its defaults. The hints passed in, 5 and 1, therefore have to match
  // kDefaultSkill and kDefaultTime.
  field->placeholder = UI::MakeLabel(box, hint, {}, {260, 60}, Style::BodySize, kHint);
  return field;
}

// Returns the root rather than the panel, so that switching it on or off takes the backdrop along.
// It starts inactive; UndoStockfish shows it, and both answers hide it again.
GameObject* MakeUndoPanel(Ref<ChessGame> game) {
  GameObject* canvas = UI::MakeCanvas(nullptr, "CanvasPopup", 10);
  GameObject* root = UI::MakeStretched(canvas, "UndoMovePanel");
  UI::MakeModalBackdrop(root);
  GameObject* panel = UI::MakePanel(root, {600, 400});
  UI::MakeLabel(panel, "UNDO MOVE?", {0, 120}, {520, 60}, Style::HeaderSize, Style::TextOnLight, true);
  UI::MakeLabel(panel, "The engine takes its last move back.\nThe pieces stay where they are.", {0, 20}, {540, 90},
                Style::BodySize, Style::TextOnLight);
  Pill(panel, "ButtonUndoYes", "YES", Style::Success, {-130, -120}, 220, game, &ChessGame::ConfirmUndoStockfish);
  Pill(panel, "ButtonUndoNo", "NO", kRose, {130, -120}, 220, game, &ChessGame::DeniedUndoStockfish);
  root->SetActive(false);
  return root;
}

}  // namespace

// The game component is created before the interface because each button needs a reference to it,
// and the fields and buttons are then stored back into it.
void BuildChessDemoScene(Scene&) {
  GameObject* cameraObject = World::MakeObject("Main Camera", nullptr, {0, 0, -10});
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<Camera>();
  // The orthographic size is half the visible height: 640 / 336 is about 1.9 units, so the view is
  // 1280 reference pixels high and world sizes line up with the canvas.
  camera->orthographicSize = 640 / kPixelsPerUnit;
  camera->backgroundColor = kBackground;

  GameObject* board = World::MakeObject("ChessGame", nullptr, {0, kBoardY / kPixelsPerUnit, 0});
  MakeFrame(board);
  auto* init = board->AddComponent<InitializeChessTile>();
  SetTemplates(init);
  auto* game = board->AddComponent<ChessGame>();
  // ChessGame::Start looks up the camera and the tile component itself only where these are not
  // set.
  game->mainCamera = camera;
  game->initializeChessTile = init;
  Ref<ChessGame> ref(game);

  GameObject* canvas = UI::MakeCanvas(nullptr, "Canvas");
  UI::MakeNamedLabel(canvas, "Title", "NATIVE ENGINE DEMO", {0, 560}, {660, 64}, Style::HeaderSize, Style::TextOnDark, true);
  UI::MakeNamedLabel(canvas, "Hint", "Drag any piece anywhere: no rule is checked, every drop goes to the engine.",
                     {0, 505}, {680, 30}, Style::SmallSize, Style::TextOnDarkSoft);

  // The settings card, its lower edge on the banner space.
  GameObject* card = UI::MakePanel(canvas, {680, 280});
  card->name = "Controls";
  // Half the card's height is 140, so a centre 145 above the banner space leaves a gap of 5 below
  // the card.
  UI::RectOf(card)->anchoredPosition = {0, -640 + Style::BannerSpace + 145};
  game->difficultyLevelInput = Field(card, "DifficultyInput", "Difficulty (0 to 20)", "5", -165);
  game->thinkingTimeInput = Field(card, "ThinkingTimeInput", "Thinking time (ms)", "1", 165);
  const float buttonsY = -72;
  // The two start buttons share one row with the three engine buttons below, which works because
  // only one group is visible at a time. The pair covers -315 to 315 and the three cover -312 to
  // 312, within the card's 340 to either side.
  game->initStockfishButton = Pill(card, "ButtonStartEngine", "START ENGINE", kChess, {-165, buttonsY}, 300, ref, &ChessGame::SetStockfish);
  game->customStockfishButton =
      Pill(card, "ButtonCustomStart", "CUSTOM FEN", kIndigo, {165, buttonsY}, 300, ref, &ChessGame::SetCustomStockfish);
  game->stockfishMoveButton = Pill(card, "ButtonEngineMove", "ENGINE MOVE", kChess, {-212, buttonsY}, 200, ref, &ChessGame::MoveFromStockfish);
  game->undoMoveButton = Pill(card, "ButtonUndo", "UNDO", kIndigo, {0, buttonsY}, 200, ref, &ChessGame::UndoStockfish);
  game->restartGameButton = Pill(card, "ButtonRestart", "RESTART", kTeal, {212, buttonsY}, 200, ref, &ChessGame::Restart);
  // Hidden until either start button is pressed; ShowEngineButtons then swaps the groups. Restart
  // does not swap them back.
  for (Button* hidden : {game->stockfishMoveButton.get(), game->undoMoveButton.get(), game->restartGameButton.get()})
    hidden->gameObject()->SetActive(false);

  game->undoMovePanel = MakeUndoPanel(ref);
}

}  // namespace twelve::chess::demo
