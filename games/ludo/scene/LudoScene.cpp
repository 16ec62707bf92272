// The ludo scene's data in one place: the conventional board on a 15x15 grid (a ring of 52 squares, a
// home run of six for each colour, eight safe squares), the tokens, the dice, the menu and the popup.
// Blue's corner is top-left, then Red, Green and Yellow clockwise; the art is drawn by
// tools/ludo/make_art.py on the same grid.
#include "games/ludo/scene/LudoScene.h"

#include <string>
#include <utility>
#include <vector>

#include "games/ludo/scene/BoardManagers.h"
#include "games/ludo/scene/Decorations.h"
#include "games/ludo/scene/Dice.h"
#include "games/ludo/scene/GameMaster.h"
#include "games/ludo/scene/HomeLudo.h"
#include "games/ludo/scene/LudoSoundManager.h"
#include "games/ludo/scene/PopupResultLudo.h"
#include "games/ludo/scene/Square.h"
#include "games/ludo/scene/Token.h"
#include "games/ludo/scene/TurnManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Sprite.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/gfx/WorldPlacement.h"
#include "platform/gfx/TextRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/UiBits.h"

namespace twelve {

using namespace ludo;

namespace {

// ---- the board (world units) ----
constexpr float kCell = 0.6f;
// Height of the board's centre in the world. CellCentre and GridPoint add it, but kDiceAt holds
// finished world positions, so moving the board means changing those by hand too.
constexpr float kBoardY = 0.35f;
// Slightly less than a cell, so tokens on neighbouring squares do not touch.
constexpr float kTokenSize = 0.56f;
using GridCell = std::pair<int, int>;  // column, row; row 0 at the top

// The index is the colour number used throughout and is cast straight to TokenType, so the tables
// here must all keep the same order. These names go into object names and tags, the lower-case
// ones into art file names.
const char* const kColour[kColours] = {"Blue", "Red", "Green", "Yellow"};
const char* const kArtName[kColours] = {"blue", "red", "green", "yellow"};
std::string TokenArt(int colour) { return std::string("token_") + kArtName[colour] + ".svg"; }
const Color kTone[kColours] = {Style::Rgb(0x3B82F6), Style::Rgb(0xEF4444), Style::Rgb(0x22C55E), Style::Rgb(0xEAB308)};
// These squares are at ring indices 0, 13, 26 and 39, a quarter of the ring apart.
const GridCell kStart[kColours] = {{1, 6}, {8, 1}, {13, 8}, {6, 13}};
// The ring square next to each colour's home run, two places before its own start. Blue's is index
// 50 of 52, beside {1, 7}, the first square of its run.
const GridCell kGateway[kColours] = {{0, 7}, {7, 0}, {14, 7}, {7, 14}};
// Top-left cell of each colour's six by six corner.
const GridCell kCorner[kColours] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
// Each of these lies eight squares after a start: ring indices 8, 21, 34 and 47.
const GridCell kSafeExtra[4] = {{6, 2}, {12, 6}, {8, 12}, {2, 8}};
// Where each colour's dice sits: beside its corner, above or below the board.
const Vec3 kDiceAt[kColours] = {{-2.9f, 5.75f, 0}, {2.9f, 5.75f, 0}, {2.9f, -5.1f, 0}, {-2.9f, -5.1f, 0}};

// Higher orders are drawn on top. Tokens use 0, which puts them above the board, its highlights
// and the trails but below the dice, the hand and the emotes. Some parts use a neighbouring value,
// such as the dice plate at 49, just under its dice.
constexpr int kOrderBackground = -9000, kOrderBoard = -5000, kOrderHighlight = -4500, kOrderTrail = -3000,
              kOrderDice = 50, kOrderHand = 60, kOrderIcon = 70;

// The ring in walking order, clockwise from Blue's start.
std::vector<GridCell> Ring() {
  std::vector<GridCell> cells;
  for (int c = 1; c <= 5; ++c) cells.push_back({c, 6});
  // The step from {5, 6} to {6, 5} is diagonal, because {6, 6} belongs to the middle block. The
  // other three inner corners are passed in the same way. Each quarter adds 13 squares, which
  // makes 52 in all.
  for (int r = 5; r >= 0; --r) cells.push_back({6, r});
  cells.push_back({7, 0});
  cells.push_back({8, 0});
  for (int r = 1; r <= 5; ++r) cells.push_back({8, r});
  for (int c = 9; c <= 14; ++c) cells.push_back({c, 6});
  cells.push_back({14, 7});
  cells.push_back({14, 8});
  for (int c = 13; c >= 9; --c) cells.push_back({c, 8});
  for (int r = 9; r <= 14; ++r) cells.push_back({8, r});
  cells.push_back({7, 14});
  cells.push_back({6, 14});
  for (int r = 13; r >= 9; --r) cells.push_back({6, r});
  for (int c = 5; c >= 0; --c) cells.push_back({c, 8});
  cells.push_back({0, 7});
  // The last square is next to the first, {1, 6}, so the ring closes when an index wraps from 51
  // to 0.
  cells.push_back({0, 6});
  return cells;
}

// A colour's home run toward the middle, the last square inside the middle's edge.
std::vector<GridCell> HomeRun(int colour) {
  std::vector<GridCell> cells;
  for (int k = 1; k <= 6; ++k) {
    // Each run starts beside its colour's gateway and walks inward. Green goes from {13, 7} to {8,
    // 7}, and Yellow from {7, 13} to {7, 8}.
    switch (colour) {
      case 0: cells.push_back({k, 7}); break;
      case 1: cells.push_back({7, k}); break;
      case 2: cells.push_back({14 - k, 7}); break;
      default: cells.push_back({7, 14 - k}); break;
    }
  }
  return cells;
}

// Rows grow downward while world y grows upward, hence the reversed subtraction. The half moves
// from a cell's corner to its middle: {7, 7} lands on (0, 0.35), the board's centre, and {0, 0} on
// (-4.2, 4.55).
Vec3 CellCentre(GridCell c) { return {(c.first + 0.5f - 7.5f) * kCell, (7.5f - (c.second + 0.5f)) * kCell + kBoardY, 0}; }
// Takes grid lines instead of cells, so no half is added: (7.5, 7.5) is the board's centre, and
// (3, 3) is the middle of Blue's corner, at (-2.7, 3.05).
Vec3 GridPoint(float gx, float gy) { return {(gx - 7.5f) * kCell, (7.5f - gy) * kCell + kBoardY, 0}; }

// Callers mostly pass the drawing's pixels divided by the wanted width in world units. A value of
// 100 / 0.56 makes 100 pixels cover 0.56 units.
SpritePtr Art(const std::string& file, float pixelsPerUnit) {
  return Sprite::FromFile("ludo/" + file)->WithPixelsPerUnit(pixelsPerUnit);
}

// The position is absolute even with a parent, which is why nested groups such as Waypoints and
// PublicWaypoints are all given the board's centre and not an offset of zero.
GameObject* WorldObject(const std::string& name, GameObject* parent, Vec3 at) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetPosition(at);
  return go;
}

using World::AddSprite;

// The first square has no number: 0 gives "Waypoint" and 1 gives "Waypoint (1)".
std::string WaypointName(int i) { return i == 0 ? "Waypoint" : "Waypoint (" + std::to_string(i) + ")"; }

bool Contains(const GridCell* cells, int n, GridCell c) {
  for (int i = 0; i < n; ++i)
    if (cells[i] == c) return true;
  return false;
}

// Carries the board objects a match needs from BuildBoard to MatchPrefab, which wraps them in Refs
// before its builder keeps them.
struct BoardParts {
  GameObject* waypoints = nullptr;
  GameObject* homebases = nullptr;
  BoardHighlighter* highlighter = nullptr;
};

// Builds the one board that successive matches share. It belongs to the scene and not to the match
// template, so tearing a match down leaves the squares, home bases and highlights in place.
BoardParts BuildBoard() {
  BoardParts parts;
  GameObject* board = WorldObject("Board", nullptr, {0, kBoardY, 0});
  AddSprite(board, Art("board.svg", 100), kOrderBoard);
  parts.highlighter = board->AddComponent<BoardHighlighter>();

  GameObject* root = WorldObject("Waypoints", board, {0, kBoardY, 0});
  GameObject* ring = WorldObject("PublicWaypoints", root, {0, kBoardY, 0});
  std::vector<GridCell> cells = Ring();
  // Squares are created in walking order, so the order of children under PublicWaypoints is the
  // path itself. Changing the order here changes the route.
  for (size_t i = 0; i < cells.size(); ++i) {
    GameObject* w = WorldObject(WaypointName(static_cast<int>(i)), ring, CellCentre(cells[i]));
    auto* square = w->AddComponent<Square>();
    // The four starts and the four extra squares make the eight safe ones.
    square->isSafe = Contains(kStart, kColours, cells[i]) || Contains(kSafeExtra, 4, cells[i]);
    for (int c = 0; c < kColours; ++c) {
      // An object has a single tag, which is enough because no start square is also a gateway.
      if (cells[i] == kStart[c]) w->tag = std::string(kColour[c]) + "StartingPoint";
      if (cells[i] == kGateway[c]) w->tag = std::string(kColour[c]) + "Gateway";
    }
  }
  GameObject* privateRoot = WorldObject("PrivateWaypoints", root, {0, kBoardY, 0});
  for (int c = 0; c < kColours; ++c) {
    GameObject* run = WorldObject(std::string("Private") + kColour[c] + "Waypoints", privateRoot, {0, kBoardY, 0});
    std::vector<GridCell> home = HomeRun(c);
    for (size_t i = 0; i < home.size(); ++i) {
      GameObject* w = WorldObject(WaypointName(static_cast<int>(i)), run, CellCentre(home[i]));
      w->AddComponent<Square>();
      // The sixth square gets the same tag in all four runs, so the tag alone does not tell whose
      // finish it is; the parent's name does.
      if (i + 1 == home.size()) w->tag = "FinishPoint";
    }
  }
  parts.waypoints = root;

  GameObject* homes = WorldObject("HomeBases", board, {0, kBoardY, 0});
  for (int c = 0; c < kColours; ++c) {
    GameObject* points = WorldObject(std::string(kColour[c]) + "HomeBasePoints", homes, {0, kBoardY, 0});
    auto [cx, cy] = kCorner[c];
    // Offsets in grid lines from the corner's top-left, placed evenly around its middle at (3, 3).
    // Blue's first spot is at grid point (2, 2), which is (-3.3, 3.65) in the world.
    const float spots[4][2] = {{2, 2}, {4, 2}, {2, 4}, {4, 4}};
    for (int j = 0; j < 4; ++j) {
      GameObject* spot = WorldObject("HomeBase" + std::to_string(j), points, GridPoint(cx + spots[j][0], cy + spots[j][1]));
      // The divisor makes 80 pixels of art 0.69 units wide, so a rim of the spot shows around a
      // token of 0.56. One order above the board keeps the spot visible.
      AddSprite(spot, Art(std::string("spot_") + kArtName[c] + ".svg", 80 / (kCell * 1.15f)), kOrderBoard + 1);
    }
    GameObject* glow = WorldObject(std::string(kColour[c]) + "Highlight", board, GridPoint(cx + 3, cy + 3));
    // 380 pixels of art are stretched over the corner's full 3.6 units.
    AddSprite(glow, Art("corner_glow.svg", 380 / (6 * kCell)), kOrderHighlight, Style::Rgb(0xFFFFFF, 0.9f));
    glow->AddComponent<Pulse>()->Amount = 0.02f;
    // Glows start hidden and are handed to the highlighter by colour index.
    glow->SetActive(false);
    parts.highlighter->highlights[c] = glow;
  }
  parts.homebases = homes;

  GameObject* hand = WorldObject("HandTut", board, {});
  AddSprite(hand, Art("hand.svg", 100 / 0.75f)->WithPivot({0.45f, 1}), kOrderHand);
  hand->SetActive(false);
  parts.highlighter->HandTut = hand;
  // The hand points a little right of and below each dice centre, still within the dice's 1.1 unit
  // collider. For Blue that is (-2.55, 5.45).
  for (int c = 0; c < kColours; ++c) parts.highlighter->handPlaces[c] = kDiceAt[c] + Vec3{0.35f, -0.3f, 0};
  return parts;
}

// ---- tokens and dice ----

Prefab TokenPrefab(int colour) {
  // Returns a name and a builder that runs when a token is instantiated, long after this call has
  // ended. The colour is therefore captured by value.
  return {std::string("Player") + kColour[colour], [colour](GameObject* go) {
            auto* token = go->AddComponent<Token>();
            token->type = static_cast<TokenType>(colour);
            token->renderer = AddSprite(go, Art(TokenArt(colour), 100 / kTokenSize), 0);
            auto* box = go->AddComponent<BoxCollider2D>();
            // A tenth smaller than the token, about 0.5 units, so the boxes of tokens on
            // neighbouring squares, 0.6 apart, do not overlap.
            box->size = {kTokenSize * 0.9f, kTokenSize * 0.9f};
            token->collider = box;
            GameObject* indicator = GameObject::Create("Indicator", go);
            // The ring is 1.3 times the token's width, so it shows around the edge, and its order
            // of 69 puts it above the tokens and just below the emotes.
            AddSprite(indicator, Art("ring.svg", 100 / (kTokenSize * 1.3f)), kOrderIcon - 1, Style::Rgb(0xFFFFFF));
            indicator->AddComponent<Pulse>();
            indicator->SetActive(false);
            token->indicatorGO = indicator;
            // Capturing by reference is enough here, because the helper is called only while this
            // builder runs.
            auto icon = [&](const char* name, const char* file) {
              GameObject* g = GameObject::Create(name, go);
              g->transform()->localPosition = {0.22f, 0.32f, 0};
              // Drawn at a tenth of its size when it pops up.
              AddSprite(g, Art(file, 100 / 4.2f), kOrderIcon);
              // The object stays active but has no size until something scales it up. At a tenth,
              // its 4.2 units of art become 0.42.
              g->transform()->localScale = {0, 0, 0};
              return g;
            };
            token->IconSmile = icon("IconSmile", "emote_smile.svg");
            token->IconCry = icon("IconCry", "emote_cry.svg");
            token->IconDone = icon("IconDone", "emote_done.svg");
            // Copied into a local because the trail builder captures it by value and runs later
            // still, when a mark is made.
            Color tone = kTone[colour];
            token->tokenTrailPrefab = {"TokenTrail", [tone](GameObject* mark) {
                                         AddSprite(mark, Art("dot.svg", 40 / 0.22f), kOrderTrail, tone);
                                         mark->AddComponent<TokenTrail>();
                                       }};
          }};
}

void BuildDiceHolder(GameObject* match, int colour) {
  static const char* const kTags[kColours] = {"BlueDicePlaceHolder", "RedDicePlaceHolder", "GreenDicePlaceHolder",
                                              "YellowDicePlaceHolder"};
  // Holder and dice get the same absolute position, so the dice sits in the middle of its plate.
  // The plate is 1.25 units wide and clears the board's edge at 4.85 above and -4.15 below.
  GameObject* holder = WorldObject(std::string(kColour[colour]) + "DicePlaceHolder", match, kDiceAt[colour]);
  holder->tag = kTags[colour];
  AddSprite(holder, Sprite::RoundedRect({140, 140}, 30)->WithPixelsPerUnit(140 / 1.25f), kOrderDice - 1, kTone[colour]);
  GameObject* diceObject = WorldObject(std::string("Dice") + kColour[colour], holder, kDiceAt[colour]);
  auto* dice = diceObject->AddComponent<Dice>();
  // Face v is stored at index v - 1, so the dice starts out showing faces[5], the six.
  for (int v = 1; v <= 6; ++v) dice->faces.push_back(Art("dice" + std::to_string(v) + ".svg", 100 / 0.95f));
  dice->face = AddSprite(diceObject, dice->faces[5], kOrderDice);
  // The tap area is a little larger than the 0.95 unit face but stays inside the plate.
  diceObject->AddComponent<BoxCollider2D>()->size = {1.1f, 1.1f};
}

Prefab MatchPrefab(const BoardParts& board, Ref<PopupResultLudo> result) {
  // The builder runs again for each new match, so it keeps Refs to the shared board and popup, not
  // raw pointers that could outlive their objects.
  Ref<GameObject> waypoints(board.waypoints), homes(board.homebases);
  Ref<BoardHighlighter> highlighter(board.highlighter);
  return {"GamePlay", [waypoints, homes, highlighter, result](GameObject* go) {
            go->AddComponent<WaypointManager>()->waypoints = waypoints;
            go->AddComponent<HomeBaseManager>()->homebases = homes;
            auto* tokens = go->AddComponent<TokenManager>();
            for (int c = 0; c < kColours; ++c) tokens->prefabs[c] = TokenPrefab(c);
            go->AddComponent<DiceManager>();
            go->AddComponent<TurnManager>();
            go->AddComponent<OpponentController>();
            auto* init = go->AddComponent<GamePlayInitializer>();
            // The match's own parts are created afresh, while the highlighter and the popup are
            // links to scene objects that remain when the match is destroyed.
            init->board = highlighter;
            init->result = result;
            for (int c = 0; c < kColours; ++c) BuildDiceHolder(go, c);
          }};
}

// ---- the canvases ----

Button* Pill(GameObject* parent, const std::string& name, const std::string& label, Vec2 at, Color colour,
             Vec2 size = {440, 104}) {
  Button* b = UI::MakeButton(parent, label, colour, size);
  // The button is built from its label, so the object's name is set separately.
  b->gameObject()->name = name;
  UI::RectOf(b)->anchoredPosition = at;
  return b;
}

Button* CornerIcon(GameObject* parent, const std::string& name, const std::string& icon, float xAnchor, float x) {
  Button* b = UI::MakeIconButton(parent, Sprite::FromFile(icon), Style::GameAccent(10));
  b->gameObject()->name = name;
  RectTransform* rt = UI::RectOf(b);
  // An xAnchor of 0 pins the button to the top-left and 1 to the top-right. The sign of x must
  // point inward: 64 on the left, -64 on the right.
  rt->anchorMin = rt->anchorMax = {xAnchor, 1};
  rt->anchoredPosition = {x, -64};
  return b;
}

// Builds N toggles in a centred row and stores them in out by position. The radio groups depend on
// that position: it is the colour number in one and the player count less two in the other.
template <size_t N>
void BuildToggleRow(GameObject* parent, const std::string& prefix, const std::array<std::string, N>& labels,
                    const std::array<Color, N>& colours, float y, std::array<Ref<Toggle>, N>& out, size_t onIndex) {
  float step = 140;
  for (size_t i = 0; i < N; ++i) {
    GameObject* go = UI::CreateObject(prefix + labels[i], parent);
    RectTransform* rt = UI::RectOf(go);
    // Centres the row for odd and even counts: three toggles stand at -140, 0 and 140, four at
    // -210, -70, 70 and 210.
    rt->anchoredPosition = {(static_cast<float>(i) - (N - 1) / 2.0f) * step, y};
    rt->sizeDelta = {120, 120};
    Image* bg = UiBits::MakeImage(go, "Background", Style::RoundedSprite(), {}, {120, 120}, colours[i]);
    bg->raycastTarget = true;
    Image* check = UiBits::MakeImage(go, "Checkmark", Style::RoundedSprite(), {}, {136, 136}, Color(1, 1, 1, 0.0f));
    // The checkmark is 136 wide and the background 120, so once it is moved behind, only a white
    // rim of 8 shows around the chosen toggle.
    check->transform()->SetAsFirstSibling();
    check->color = Style::Rgb(0xFFFFFF);
    // Only short labels are drawn. "2" appears on its toggle, while "Blue" or "Red" is used for
    // the object's name and the colour speaks for itself.
    UI::MakeLabel(go, labels[i].size() <= 2 ? labels[i] : "", {}, {110, 80}, Style::HeaderSize, Style::TextOnDark, true);
    auto* toggle = go->AddComponent<Toggle>();
    toggle->graphic = check;
    toggle->targetGraphic = bg;
    toggle->SetIsOnWithoutNotify(i == onIndex);
    out[i] = toggle;
  }
}

// Builds the title screen and the setup panel as siblings on one canvas, so OnPlay and the buttons
// can show or hide each on its own. The canvas order of 2 puts both over the match's buttons,
// which use 1.
void BuildMenu(HomeLudo* menu) {
  GameObject* canvasObject = UI::CreateObject("MenuCanvas");
  canvasObject->AddComponent<Canvas>()->sortingOrder = 2;
  GameObject* screen = UI::CreateObject("Menu", canvasObject);
  UI::RectOf(screen)->StretchToParent();
  UI::MakeGradientBackground(screen, Style::Rgb(0x1E3A8A), Style::Rgb(0x134E4A));
  UI::MakeLabel(screen, "LUDO", {0, 420}, {600, 110}, 96, Style::TextOnDark, true);
  for (int c = 0; c < kColours; ++c)
    UiBits::MakeImage(screen, std::string("Token") + kColour[c], UiBits::Icon("ludo/" + TokenArt(c), 120),
                      {(c - 1.5f) * 110, 270}, {100, 100})
        ->gameObject()
        ->AddComponent<ScreenOrnament>();
  Ref<HomeLudo> ref(menu);
  // Turns a HomeLudo method into a click listener that holds a Ref, so a click does nothing once
  // the menu object is gone.
  auto on = [ref](void (HomeLudo::*fn)()) {
    return [ref, fn] {
      if (HomeLudo* h = ref.get()) (h->*fn)();
    };
  };
  Pill(screen, "ButtonVSComputer", "VS COMPUTER", {0, 60}, Style::GameAccent(10))->onClick.AddListener(on(&HomeLudo::OnVSComputer));
  Pill(screen, "ButtonVSPlayer", "VS PLAYERS", {0, -80}, Style::Rgb(0x0EA5E9))->onClick.AddListener(on(&HomeLudo::OnVSPlayer));
  CornerIcon(screen, "ButtonBack", "common/icons/home.svg", 0, 64)->onClick.AddListener(on(&HomeLudo::OnButtonBack));
  CornerIcon(screen, "ButtonSetting", "common/icons/settings.svg", 1, -64)->onClick.AddListener(on(&HomeLudo::OnButtonSetting));
  // This is the screen and not the canvas: hiding it must leave the setup panel's parent active.
  menu->Menu = screen;

  // The setup panel: how many colours, which is the player's, then play.
  GameObject* setup = UI::CreateObject("GamePlayPreference", canvasObject);
  UI::RectOf(setup)->StretchToParent();
  UI::MakeModalBackdrop(setup);
  GameObject* panel = UI::MakePanel(setup, {640, 760});
  UI::MakeLabel(panel, "PLAYERS", {0, 300}, {560, 50}, Style::HeaderSize, Style::TextOnLight, true);
  // Both rows start with index 0 on, and no event is sent for that. It must match HomeLudo's own
  // defaults of two players and Blue, or the panel would show one choice and OnPlay use another.
  auto* counts = panel->AddComponent<PlayerCountRadioGroup>();
  BuildToggleRow<3>(panel, "Players", {"2", "3", "4"}, {Style::Rgb(0x6366F1), Style::Rgb(0x6366F1), Style::Rgb(0x6366F1)},
                    200, counts->toggles, 0);
  UI::MakeLabel(panel, "YOUR COLOUR", {0, 70}, {560, 50}, Style::HeaderSize, Style::TextOnLight, true);
  auto* colours = panel->AddComponent<TokensRadioGroup>();
  BuildToggleRow<4>(panel, "Colour", {"Blue", "Red", "Green", "Yellow"}, {kTone[0], kTone[1], kTone[2], kTone[3]}, -40,
                    colours->toggles, 0);
  Pill(panel, "ButtonPlay", "PLAY", {0, -190}, Style::Success, {360, 100})->onClick.AddListener(on(&HomeLudo::OnPlay));
  Pill(panel, "ButtonClose", "BACK", {0, -305}, Style::Rgb(0x64748B), {280, 84})->onClick.AddListener(on(&HomeLudo::HidePopupSelect));
  setup->SetActive(false);
  menu->gamePlayPreference = setup;
  menu->tokensRadioGroup = colours;
  menu->playerCountRadioGroup = counts;
}

// Builds the buttons and the tally seen during a match. Only the tally is switched on and off; the
// buttons stay active and lie under the menu canvas.
void BuildHud(HomeLudo* menu) {
  GameObject* canvasObject = UI::CreateObject("GameUI");
  canvasObject->AddComponent<Canvas>()->sortingOrder = 1;
  Ref<HomeLudo> ref(menu);
  // The same handler as the menu's home button. With a match on, it returns to the menu instead of
  // leaving the game.
  CornerIcon(canvasObject, "ButtonBackGame", "common/icons/home.svg", 0, 64)->onClick.AddListener([ref] {
    if (HomeLudo* h = ref.get()) h->OnButtonBack();
  });
  CornerIcon(canvasObject, "ButtonSettingGame", "common/icons/settings.svg", 1, -64)->onClick.AddListener([ref] {
    if (HomeLudo* h = ref.get()) h->OnButtonSetting();
  });
  Text* tally = UI::MakeLabel(canvasObject, "", {0, 0}, {420, 70}, Style::HeaderSize, Style::TextOnDark, true);
  RectTransform* rt = UI::RectOf(tally);
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  rt->anchoredPosition = {0, -64};
  tally->gameObject()->name = "TextCountResults";
  // Empty and hidden until OnPlay shows it and writes the score; OnButtonBack hides it again.
  tally->gameObject()->SetActive(false);
  menu->TextCountResults = tally;
}

// Builds the result popup, hidden, on a canvas of order 5, so it covers both the match's buttons
// and the menu.
PopupResultLudo* BuildResult() {
  GameObject* canvasObject = UI::CreateObject("PopupCanvas");
  canvasObject->AddComponent<Canvas>()->sortingOrder = 5;
  GameObject* root = UI::CreateObject("PopupResultLudo", canvasObject);
  UI::RectOf(root)->StretchToParent();
  auto* popup = root->AddComponent<PopupResultLudo>();
  popup->Group = root->AddComponent<CanvasGroup>();
  Image* bg = UiBits::MakeImage(root, "Background", nullptr, {}, {}, Color(0, 0, 0, 0));
  UI::RectOf(bg)->StretchToParent();
  // Fully transparent at first, yet it takes the taps, so nothing behind the popup can be pressed
  // while it is up.
  bg->raycastTarget = true;
  popup->Background = bg;
  GameObject* panel = UI::MakePanel(root, {600, 640});
  popup->Board = panel;
  // Indexed by colour number, in the same order as the token art.
  for (int c = 0; c < kColours; ++c)
    popup->ListLudo[c] = UiBits::Icon("ludo/" + TokenArt(c), 220);
  popup->ImageWinner = UiBits::MakeImage(panel, "ImageWinner", popup->ListLudo[0], {0, 130}, {200, 200});
  Text* title = UI::MakeLabel(panel, "BLUE WIN", {0, -30}, {540, 80}, Style::TitleSize, Style::TextOnLight, true);
  title->gameObject()->name = "TextWinner";
  popup->TextWinner = title;
  Ref<PopupResultLudo> ref(popup);
  Pill(panel, "ButtonRestart", "PLAY AGAIN", {0, -150}, Style::GameAccent(10), {400, 100})->onClick.AddListener([ref] {
    if (PopupResultLudo* p = ref.get()) p->OnButtonRestart();
  });
  Pill(panel, "ButtonHome", "MENU", {0, -265}, Style::Rgb(0x6366F1), {300, 90})->onClick.AddListener([ref] {
    if (PopupResultLudo* p = ref.get()) p->OnButtonHome();
  });
  root->SetActive(false);
  return popup;
}

}  // namespace

// The order matters: the board and the popup must exist before MatchPrefab takes Refs to them, and
// the HomeLudo component before BuildHud and BuildMenu fill in its fields.
void BuildLudoScene(Scene& scene) {
  (void)scene;
  GameObject* camObject = WorldObject("Main Camera", nullptr, {0, 0, -10});
  camObject->tag = "MainCamera";
  auto* cam = camObject->AddComponent<Camera>();
  // Half the view's height. At 9:16 it gives a half-width of about 4.78, which leaves 0.28 beside
  // the board's 4.5. HomeLudo::Start enlarges it on narrower screens.
  cam->orthographicSize = 8.4957f;
  cam->backgroundColor = Style::Rgb(0x1E3A8A);
  GameObject* backdrop = WorldObject("Background", nullptr, {0, 0, 5});
  AddSprite(backdrop, Art("background.svg", 100), kOrderBackground);
  backdrop->AddComponent<FullScreenSprite>();

  // These two are made without a parent, so their Awake keeps them across scene loads. Building
  // the scene again makes duplicates, which destroy themselves while the first ones live.
  GameObject::Create("LudoSoundManager")->AddComponent<LudoSoundManager>();
  GameObject::Create("GameMaster")->AddComponent<GameMaster>();

  BoardParts board = BuildBoard();
  PopupResultLudo* result = BuildResult();
  GameObject* menuObject = GameObject::Create("HomeLudo");
  auto* menu = menuObject->AddComponent<HomeLudo>();
  menu->GamePlay = MatchPrefab(board, result);
  BuildHud(menu);
  BuildMenu(menu);
}

}  // namespace twelve
