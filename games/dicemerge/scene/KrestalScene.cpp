// The dice-merge scene's data in one place. The board and everything that moves with it live in world
// units (a cell every 1.2 units, the camera 7 units half-high), the counters and popups on canvases.
// The piece rests at (0, -4), the settings and gift touch zones are fixed world rectangles: the layout
// below is built around them.
#include "games/dicemerge/scene/KrestalScene.h"

#include <string>

#include "games/common/scene/PopupFrame.h"
#include "games/dicemerge/scene/BlockKrestal.h"
#include "games/dicemerge/scene/BlockKrestalSpawn.h"
#include "games/dicemerge/scene/GrowFade.h"
#include "games/dicemerge/scene/GameKrestal.h"
#include "games/dicemerge/scene/PopupContinue.h"
#include "games/dicemerge/scene/ResultKrestal.h"
#include "games/dicemerge/scene/StarEffect.h"
#include "games/dicemerge/scene/TouchKrestalController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Sprite.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/gfx/TextRenderer.h"
#include "platform/gfx/WorldPlacement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "shell/UiBits.h"

namespace twelve {

using namespace dicemerge;

namespace {

// ---- world layout (world units) ----
constexpr Vec3 kCamera{0, 0, -10};
constexpr float kCameraSize = 7;
constexpr Vec3 kBoardAt{0, 0.6f, 0};          // the board parent; cells span x -3..3, y -2.4..3.6
constexpr Vec3 kPreviewAt{2.55f, -3.35f, 0};  // right of the piece
constexpr float kPreviewScale = 0.55f;
// Neither the gift box nor the settings icon gets a Button; presses there are matched against
// fixed world rectangles, so moving kGiftAt or kSettingsAt means moving the matching rectangle
// too.
constexpr Vec3 kGiftAt{-2.55f, -3.2f, 0};      // centre of the gift touch zone
constexpr Vec3 kGiftBarAt{-2.55f, -3.98f, 0};
constexpr float kGiftBarWidth = 1.5f;
constexpr Vec3 kSettingsAt{3.3f, 6.3f, 0};     // centre of the settings touch zone
constexpr Vec3 kBinAt{0, -5.32f, 0};
constexpr Vec3 kPocketRootAt{-0.37f, -2.25f, 0.37f};  // the pile sits at (0.37, -3.3..-2.65) under it
// Pockets and their curve points, in the board's space: dice right of the middle land in the right half
// of the bin, the others in the left half, each arcing out past the board's side first.
constexpr Vec3 kPocketRight{2.2f, -5.95f, 0}, kPocketLeft{0.0f, -5.95f, 0};
constexpr Vec3 kCurveRight{3.8f, -2.0f, 0}, kCurveLeft{-3.8f, -2.0f, 0};

// Draw order (sorting orders).
constexpr int kOrderBackground = -20, kOrderBoard = -10, kOrderBin = -8, kOrderPile = -7, kOrderCell = -5,
              kOrderDie = 0, kOrderDim = 2, kOrderFrame = 3, kOrderPiece = 6, kOrderStar = 8, kOrderEffect = 9,
              kOrderTutorial = 10, kOrderText = 11;

constexpr int kGameId = 8;
const Color kAccent = Style::GameAccent(kGameId);
constexpr Color kCellDark = Style::Rgb(0x581C87);
constexpr Color kCellLit = Style::Rgb(0xF9A8D4);
constexpr Color kTextSoft = Style::Rgb(0xFBCFE8);

// Pixels divided by pixels per unit gives the size in world units, so callers write the drawing's
// pixels over the size they want: 64 / 0.55f makes 64 pixels cover 0.55 units.
SpritePtr Art(const std::string& file, float pixelsPerUnit) {
  return Sprite::FromFile("dicemerge/" + file)->WithPixelsPerUnit(pixelsPerUnit);
}

using World::AddSprite;
// The order is fixed at kOrderText, the highest of the world's sorting orders, so no die, star or
// effect can cover a label.
TextRenderer* AddWorldText(GameObject* go, const std::string& text, float size, Vec2 box, Color colour, bool bold) {
  return World::AddText(go, text, size, box, colour, bold, kOrderText);
}

// ---- the die ----

std::vector<SpritePtr> DiceFaces() {
  // The face for value v lands at index v - 1, so die1 is at 0 and die8 at 7.
  std::vector<SpritePtr> faces;
  for (int v = 1; v <= 8; ++v) faces.push_back(Art("die" + std::to_string(v) + ".svg", 100));
  return faces;
}

// Shared by board dice, the held piece and the preview, so they all get the same 0.9 scale and
// differ only in draw order. Each starts on face 1; no value is set here.
void BuildDie(GameObject* go, int order) {
  auto* die = go->AddComponent<BlockKrestal>();
  die->ImageSo = AddSprite(go, Art("die1.svg", 100), order);
  go->transform()->localScale = {0.9f, 0.9f, 1};
}

// Order 1 puts board dice above the cells (-5) and below the dimming sprites (2) and the focus
// frame (3). The held piece, at 6, passes over all of them.
Prefab DiePrefab() { return {"BlockPrefab", [](GameObject* go) { BuildDie(go, kOrderDie + 1); }}; }

// Unlike the prefab, this makes a die at once, under a given parent, and leaves it inactive, so
// nothing shows at the entry point or in the preview until the die is switched on.
BlockKrestal* MakeDie(const std::string& name, GameObject* parent, Vec3 at, int order) {
  GameObject* go = World::MakeObject(name, parent, at);
  BuildDie(go, order);
  auto* die = go->GetComponent<BlockKrestal>();
  die->SetActive(false);
  return die;
}

// ---- the world ----

void BuildBoard(GameKrestal* game, GameObject* board) {
  // At this scale 640 pixels cover 6.5 units, while five cells of 1.2 take 6, so the panel shows a
  // 0.25 margin on each side. It sits at z 1, farther from the camera than the cells.
  GameObject* panel = World::MakeObject("BoardPanel", board, {0, 0, 1});
  AddSprite(panel, Art("board.svg", 640 / 6.5f), kOrderBoard);
  game->ParentBlock = board->transform();
  game->BlockPrefab = DiePrefab();
  // 100 pixels cover 1.1 units in a 1.2 pitch, which leaves a 0.1 gap between neighbours. The
  // dimming sprite uses the same size so that it covers its cell exactly; change both together.
  game->SpritePrefab = {"Sprite", [](GameObject* go) { AddSprite(go, Art("cell.svg", 100 / 1.1f), kOrderCell); }};
  game->SpriteMoPrefab = {"SpriteMo",
                          [](GameObject* go) { AddSprite(go, Art("cell_dim.svg", 100 / 1.1f), kOrderDim); }};
  game->ColorNenToi = kCellDark;
  game->ColorNenSang = kCellLit;
  // Both sets are filled from the same files, so a die looks the same whichever set supplies its
  // face.
  game->ListDice1 = DiceFaces();
  game->ListDice2 = DiceFaces();

  // In both Pocket and TrungGian index 0 is the right side and 1 the left, which pairs each
  // landing point with its own curve point. With the board at y 0.6 the pockets are at world y
  // -5.35, level with the bin.
  game->Pocket[0] = World::MakeObject("PocketRight", board, kPocketRight)->transform();
  game->Pocket[1] = World::MakeObject("PocketLeft", board, kPocketLeft)->transform();
  game->TrungGian[0] = World::MakeObject("CurveRight", board, kCurveRight)->transform();
  game->TrungGian[1] = World::MakeObject("CurveLeft", board, kCurveLeft)->transform();

  GameObject* frame = World::MakeObject("KhungFocusNamCham", board, {0, 0, -1.7f});
  auto* frameSprite = AddSprite(frame, Art("frame.svg", 100), kOrderFrame);
  // Only the renderer is switched off, while the object stays active. The game is handed the
  // renderer, so showing the frame means enabling that.
  frameSprite->SetEnabled(false);
  game->KhungFocusNamCham = frameSprite;

  game->StarPrefab = {"StarEffect", [](GameObject* go) {
                        AddSprite(go, Art("star.svg", 64 / 0.55f), kOrderStar);
                        go->AddComponent<StarEffect>();
                      }};
  // The stars land on the gift box.
  game->FinishStar = World::MakeObject("FinishStar", board, kGiftAt - kBoardAt)->transform();
}

void BuildPiece(GameKrestal* game, GameObject* root) {
  GameObject* spawnObject = World::MakeObject("BlockKrestalSpawn", root, BlockKrestalSpawn::kRest);
  auto* spawn = spawnObject->AddComponent<BlockKrestalSpawn>();
  spawn->TangTruong = 2;
  // Both dice and the magnet are children of the spawn object, so moving it carries the whole
  // piece. The dice begin at the entry offset, measured from the rest position and not from the
  // world's origin.
  spawn->Blocks[0] = MakeDie("Die0", spawnObject, BlockKrestalSpawn::kEntry, kOrderPiece);
  spawn->Blocks[1] = MakeDie("Die1", spawnObject, BlockKrestalSpawn::kEntry, kOrderPiece);
  GameObject* magnet = World::MakeObject("Magnet", spawnObject, {});
  AddSprite(magnet, Art("magnet.svg", 100 / 0.95f), kOrderPiece);
  magnet->SetActive(false);
  spawn->Magnet = magnet;

  GameObject* preview = World::MakeObject("Preview", root, kPreviewAt);
  // This scale multiplies the 0.9 each die already has, so preview dice are built at 0.495 of full
  // size. The NEXT label hangs on the root instead, which keeps its text from shrinking too.
  preview->transform()->localScale = {kPreviewScale, kPreviewScale, 1};
  spawn->BlocksNext[0] = MakeDie("Next0", preview, {}, kOrderPiece);
  spawn->BlocksNext[1] = MakeDie("Next1", preview, {}, kOrderPiece);
  AddWorldText(World::MakeObject("NextLabel", root, kPreviewAt + Vec3{0, 0.72f, 0}), "NEXT", 26, {1.6f, 0.4f}, kTextSoft,
               true);
  game->BlockSpawn = spawn;
}

void BuildGift(GameKrestal* game, GameObject* root) {
  GameObject* gift = World::MakeObject("Gift", root, kGiftAt);
  // GiftObject is only the glow ring behind the box. Switching it on or off leaves the box itself
  // visible.
  GameObject* glow = World::MakeObject("GiftObject", gift, {0, 0, 0.1f});
  AddSprite(glow, Art("ring.svg", 100 / 1.25f), kOrderDie, Style::Rgb(0xFDE047));
  glow->SetActive(false);
  game->GiftObject = glow;
  AddSprite(World::MakeObject("GiftBox", gift, {}), Art("gift.svg", 100 / 0.95f), kOrderDie + 1);
  // The badge is a ring 0.46 units wide and a disc of 0.4 in the same red, so they read as one
  // solid spot whichever is drawn first. The count is a child of the badge and is hidden and shown
  // with it.
  GameObject* badge = World::MakeObject("GiftText", gift, {0.42f, 0.42f, 0});
  AddSprite(badge, Art("ring.svg", 100 / 0.46f), kOrderDie + 2, Style::Rgb(0xEF4444));
  AddSprite(World::MakeObject("BadgeFill", badge, {}), Sprite::Circle(64)->WithPixelsPerUnit(64 / 0.4f), kOrderDie + 2,
            Style::Rgb(0xEF4444));
  game->TextCountGift = AddWorldText(World::MakeObject("TextCountGift", badge, {}), "0", 24, {0.5f, 0.4f},
                                     Style::TextOnDark, true);
  badge->SetActive(false);
  game->GiftText = badge;

  GameObject* bar = World::MakeObject("GiftBar", root, kGiftBarAt);
  AddSprite(bar, Art("bar.svg", 160 / kGiftBarWidth), kOrderDie);
  // The fill grows from the bar's left end.
  GameObject* fill = World::MakeObject("FillCountGift", bar, {-(kGiftBarWidth - 0.1f) / 2, 0, 0});
  // The pivot on the left edge makes the x scale work as a fraction from 0 to 1. The fill is 1.4
  // units wide and starts at -0.7, leaving 0.05 of the bar at either end; a scale of 0.5 covers
  // -0.7 to 0.
  AddSprite(fill, Art("bar_fill.svg", 150 / (kGiftBarWidth - 0.1f))->WithPivot({0, 0.5f}), kOrderDie + 1);
  fill->transform()->localScale = {0, 1, 1};
  game->FillCountGift = fill->transform();

  GameObject* hand = World::MakeObject("HandCheck", root, kGiftAt + Vec3{0.55f, -0.55f, 0});
  // The pivot is near the middle of the drawing's top edge, so both the position and the 35 degree
  // turn apply to that point. With the default centre, the turn would swing it away from the gift.
  AddSprite(hand, Art("hand.svg", 100 / 0.7f)->WithPivot({0.45f, 1}), kOrderTutorial);
  hand->transform()->localEulerAngles = {0, 0, 35};
  hand->SetActive(false);
  game->HandCheck = hand;
}

void BuildBin(GameKrestal* game, GameObject* root) {
  AddSprite(World::MakeObject("Bin", root, kBinAt), Art("bin.svg", 100), kOrderBin);
  GameObject* pocketRoot = World::MakeObject("PocketRoot", root, kPocketRootAt);
  // The x and z offsets cancel those of PocketRoot, which puts the pile at world (0, -5.55, 0), a
  // little below the bin's centre at -5.32. Raising its local y from -3.3 to -2.65 lifts it to
  // -4.9, still drawn in front of the bin.
  GameObject* pile = World::MakeObject("FakePocket", pocketRoot, {0.37f, -3.3f, -0.37f});
  AddSprite(pile, Art("pile.svg", 100 / 1.1f), kOrderPile);
  game->FakePocket = pile->transform();
}

void BuildEffects(GameKrestal* game, GameObject* root) {
  GameObject* blast = World::MakeObject("EffectXoay", root, {});
  auto* fx = blast->AddComponent<GrowFade>();
  fx->Sprite = AddSprite(blast, Art("blast.svg", 200 / 3.6f), kOrderEffect);
  // The renderer is off but the object stays active, so GrowFade's Update keeps running and Play
  // alone can start the effect. At scale 1 the 200 pixels cover 3.6 units, so the blast grows from
  // 1.08 to 4.32 units.
  fx->Sprite->SetEnabled(false);
  fx->FromScale = 0.3f;
  fx->ToScale = 1.2f;
  fx->Seconds = 0.6f;
  game->EffectXoay = fx;
  AddSprite(World::MakeObject("Settings", root, kSettingsAt), Sprite::FromFile("common/icons/settings.svg")->WithPixelsPerUnit(64 / 0.8f),
            kOrderText);
}

// The tutorial: one hint a step (its first child marks the target cell) and the hand that shows it.
void BuildTutorial(GameKrestal* game, GameObject* board) {
  // The layer is a child of the board, so the cell centres below can be used as they are, with no
  // shift for kBoardAt.
  GameObject* layer = World::MakeObject("ObjectTutorial", board, {0, 0, -2});
  struct Step {
    const char* text;
    Cell target;
  };
  // A step's index here is its index in ListStep, so a new step has to go in at the same place the
  // game expects it. The third target, {2, -2}, lies outside the 5x5 board because that step is
  // about tapping the waiting piece.
  const Step steps[5] = {{"Drag the 1 onto the glowing cell", {1, 2}},
                         {"Put the next 1 beside it", {2, 2}},
                         {"Tap the pair to stand it upright", {2, -2}},
                         {"Drop the pair: three 1s merge into a 2", {3, 2}},
                         {"Three 2s make a 3. Drop it here!", {2, 1}}};
  for (int i = 0; i < 5; ++i) {
    GameObject* entry = World::MakeObject("Step" + std::to_string(i), layer, {});
    float x, y;
    CellCentre(steps[i].target, x, y);
    // Target is created before Hint so that it is the entry's first child, which is how it is
    // found. The tapping step keeps the object for the same reason but gets no ring.
    GameObject* mark = World::MakeObject("Target", entry, {x, y, 0});
    if (i != 2) AddSprite(mark, Art("ring.svg", 100 / 1.15f), kOrderTutorial, Style::Rgb(0xFDE047));
    // With the board's offset the hint is centred at world y 4.32, and its 0.5 high box starts at
    // 4.07, clear of the board's top edge at 3.6.
    AddWorldText(World::MakeObject("Hint", entry, {0, 3.72f, 0}), steps[i].text, 30, {6.8f, 0.5f}, Style::TextOnDark, true);
    entry->SetActive(false);
    game->ListStep.emplace_back(entry);
  }
  GameObject* hand = World::MakeObject("HandTutorial", layer, {0, -5.33f, 0});
  AddSprite(hand, Art("hand.svg", 100 / 0.8f)->WithPivot({0.45f, 1}), kOrderTutorial + 1);
  GameObject* ring = World::MakeObject("ListVong", hand, {-0.05f, 0.05f, 0});
  AddSprite(ring, Art("ring.svg", 100 / 0.7f), kOrderTutorial, Style::Rgb(0xFDE047));
  ring->SetActive(false);
  game->HandTutorial = hand;
  game->HandRing = ring;
  // Every step and the ring are inactive in their own right, but the hand is not. Switching the
  // layer on therefore shows the hand at once, and no hint until a step is activated as well.
  layer->SetActive(false);
  game->ObjectTutorial = layer;
}

// ---- the canvases ----

// A popup of type P in the shared frame, fading through its PopupFade.
template <class P>
P* MakeDicePopup(GameObject* canvas, const std::string& name) {
  // P has to offer a Panel and a Fade with Group and Che; a popup type without them does not
  // compile.
  PopupFrame::Parts parts = PopupFrame::Make(canvas, name);
  auto* popup = parts.root->AddComponent<P>();
  popup->Panel = parts.root;
  popup->Fade.Group = parts.group;
  popup->Fade.Che = parts.che;
  return popup;
}

Button* PillButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 at, Color colour,
                   Vec2 size = {400, 100}) {
  Button* b = UI::MakeButton(parent, label, colour, size);
  b->gameObject()->name = name;
  UI::RectOf(b)->anchoredPosition = at;
  return b;
}

void BuildHud(GameKrestal* game, GameObject* canvas) {
  GameObject* top = UI::CreateObject("Hud", canvas);
  RectTransform* rt = UI::RectOf(top);
  // Both anchors are at the middle of the top edge, so the scores keep their distance from the top
  // whatever the screen's height.
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  rt->anchoredPosition = {0, -120};
  rt->sizeDelta = {420, 200};
  UI::MakeLabel(top, "SCORE", {0, 76}, {300, 36}, Style::BodySize, kTextSoft, true);
  Text* score = UI::MakeLabel(top, "0", {0, 24}, {400, 76}, 68, Style::TextOnDark, true);
  score->gameObject()->name = "TextScore";
  score->mono = true;
  game->TextScore = score;
  Text* best = UI::MakeLabel(top, "0", {110, -34}, {200, 40}, Style::BodySize, Style::Rgb(0xFDE047), true,
                             TextAlign::MiddleLeft);
  best->gameObject()->name = "TextHighScore";
  game->TextHighScore = best;
  // BEST is right-aligned and ends at x 0, while the number is left-aligned from x 10, so a longer
  // number grows to the right and the two never run into each other.
  UI::MakeLabel(top, "BEST", {-60, -34}, {120, 40}, Style::BodySize, kTextSoft, true, TextAlign::MiddleRight);
  Text* badge = UI::MakeLabel(top, "NEW BEST!", {0, 24}, {300, 44}, Style::HeaderSize, Style::Rgb(0xFDE047), true);
  badge->gameObject()->name = "EffectHighScore";
  // The badge uses the Ui target, since it is a text on a canvas and not a sprite. Over 1.4
  // seconds it grows from 0.6 to 1.15, and the fade starts after 0.7. As with the blast, only the
  // graphic is disabled, so Update still runs.
  auto* fx = badge->gameObject()->AddComponent<GrowFade>();
  fx->Ui = badge;
  fx->FromScale = 0.6f;
  fx->ToScale = 1.15f;
  fx->Seconds = 1.4f;
  badge->SetEnabled(false);
  game->EffectHighScore = fx;

  Button* back = UI::MakeIconButton(canvas, Sprite::FromFile("common/icons/home.svg"), kAccent);
  back->gameObject()->name = "ButtonBack";
  RectTransform* brt = UI::RectOf(back);
  brt->anchorMin = brt->anchorMax = {0, 1};
  brt->anchoredPosition = {64, -64};
  // The listener keeps a Ref and not the raw pointer, so a press after the game component is gone
  // does nothing. The popup buttons below do the same with their own targets.
  Ref<GameKrestal> ref(game);
  back->onClick.AddListener([ref] {
    if (GameKrestal* g = ref.get()) g->OnButtonBack();
  });
}

void BuildInputPanel(GameObject* canvas) {
  // Fully transparent but still a raycast target, so it takes touches over the whole screen
  // without being seen.
  Image* panel = UiBits::MakeImage(canvas, "InputPanel", nullptr, {}, {}, Color(0, 0, 0, 0));
  UI::RectOf(panel)->StretchToParent();
  panel->raycastTarget = true;
  auto* touch = panel->gameObject()->AddComponent<TouchKrestalController>();
  GameObject* tam = UI::CreateObject("Tam", panel->gameObject());
  touch->Tam = tam->transform();
}

void BuildChooseGift(GameKrestal* game, GameObject* canvas) {
  // This popup has no component of its own: the game holds its root object and handles all three
  // buttons itself.
  PopupFrame::Parts parts = PopupFrame::Make(canvas, "PopupChooseGift");
  GameObject* panel = UI::MakePanel(parts.root, {600, 560});
  UI::MakeLabel(panel, "CHOOSE A GIFT", {0, 210}, {520, 60}, Style::HeaderSize, Style::TextOnLight, true);
  Ref<GameKrestal> ref(game);
  // The handler is passed as a member pointer so that both gifts share one wiring. This lambda
  // captures locals by reference and may only be called inside this function, whereas the listener
  // outlives it and so copies the Ref and the handler.
  auto option = [&](const std::string& name, const std::string& icon, const std::string& label, float x,
                    void (GameKrestal::*handler)()) {
    Button* b = UI::MakeButton(panel, "", kAccent, {220, 220});
    b->gameObject()->name = name;
    UI::RectOf(b)->anchoredPosition = {x, 30};
    UiBits::MakeImage(b->gameObject(), "Icon", UiBits::Icon("dicemerge/" + icon, 140), {0, 10}, {140, 140});
    UI::MakeLabel(panel, label, {x, -120}, {260, 70}, Style::BodySize, Style::TextOnLight, true);
    b->onClick.AddListener([ref, handler] {
      if (GameKrestal* g = ref.get()) (g->*handler)();
    });
    return b;
  };
  // At x -140 and 140 the 220 wide buttons cover 30 to 250 on either side, leaving 60 between them
  // and 50 to the panel's edge.
  game->ButtonNamCham = option("ButtonNamCham", "magnet.svg", "Magnet", -140, &GameKrestal::OnButtonNamCham);
  game->ButtonKimCuong = option("ButtonKimCuong", "die7.svg", "Top die", 140, &GameKrestal::OnButtonDice7);
  Button* close = PillButton(panel, "ButtonClose", "CLOSE", {0, -215}, Style::Rgb(0x64748B), {280, 80});
  close->onClick.AddListener([ref] {
    if (GameKrestal* g = ref.get()) g->OnButtonClosePopupGift();
  });
  PopupFrame::RaiseBlocker(parts.che);
  parts.root->SetActive(false);
  game->PopupChooseGift = parts.root;
}

void BuildContinue(GameKrestal* game, GameObject* canvas) {
  auto* popup = MakeDicePopup<PopupContinue>(canvas, "PopupContinue");
  GameObject* root = popup->gameObject();
  GameObject* panel = UI::MakePanel(root, {600, 620});
  UI::MakeLabel(panel, "NO MOVES LEFT", {0, 240}, {540, 60}, Style::HeaderSize, Style::TextOnLight, true);
  UI::MakeLabel(panel, "Watch a video to clear the middle of the board", {0, 170}, {520, 70}, Style::BodySize,
                Style::TextOnLight);
  // The countdown ring is made of stacked circles: a grey one, the accent fill of the same size
  // that is cut to an angle, and a 140 wide one in the panel's colour. The last hides the middle
  // and leaves a band 20 wide, so it must be created after the fill and before the number.
  Image* ring = UiBits::MakeImage(panel, "Ring", Style::CircleSprite(), {0, 30}, {180, 180}, Style::Rgb(0xE2E8F0));
  Image* fill = UiBits::MakeImage(ring->gameObject(), "ImageFill", Style::CircleSprite(), {}, {180, 180}, kAccent);
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Radial360;
  popup->ImageFill = fill;
  UiBits::MakeImage(ring->gameObject(), "Inner", Style::CircleSprite(), {}, {140, 140}, Style::PanelFill);
  Text* count = UI::MakeLabel(ring->gameObject(), "5", {}, {140, 100}, 72, Style::TextOnLight, true);
  popup->TextCount = count;
  Button* watch = PillButton(panel, "ButtonContinue", "CONTINUE", {0, -130}, Style::Success, {380, 100});
  // The sheen starts out of sight: centred at -250 and 40 wide, it ends at -230, while the 380
  // wide button begins at -190. The mask below hides it there.
  GameObject* flash = UiBits::MakeImage(watch->gameObject(), "Flash", nullptr, {-250, 0}, {40, 100},
                                        Color(1, 1, 1, 0.35f))->gameObject();
  watch->gameObject()->AddComponent<RectMask2D>();  // the sheen stays inside the button
  popup->ButtonContinue = watch->gameObject();
  popup->Flash = flash;
  Ref<PopupContinue> ref(popup);
  // Accepting the offer goes through Save and turning it down through Close, so the popup and not
  // the game decides what follows.
  watch->onClick.AddListener([ref] {
    if (PopupContinue* p = ref.get()) p->Save();
  });
  Button* close = PillButton(panel, "ButtonNoThanks", "NO THANKS", {0, -250}, Style::Rgb(0x64748B), {300, 80});
  close->onClick.AddListener([ref] {
    if (PopupContinue* p = ref.get()) p->Close();
  });
  PopupFrame::RaiseBlocker(popup->Fade.Che.get());
  root->SetActive(false);
  game->PopupContinueView = popup;
}

void BuildResult(GameKrestal* game, GameObject* canvas) {
  auto* result = MakeDicePopup<ResultKrestal>(canvas, "ResultKrestal");
  GameObject* root = result->gameObject();
  GameObject* panel = UI::MakePanel(root, {600, 640});
  UI::MakeLabel(panel, "GAME OVER", {0, 250}, {540, 70}, Style::TitleSize, kAccent, true);
  UI::MakeLabel(panel, "SCORE", {0, 160}, {300, 40}, Style::BodySize, Style::TextOnLight, true);
  Text* score = UI::MakeLabel(panel, "0", {0, 90}, {500, 100}, 88, Style::TextOnLight, true);
  score->gameObject()->name = "TextScore";
  // The zeros are only starting texts; the popup is given both labels so that it can write the
  // real numbers into them.
  result->TextScore = score;
  UI::MakeLabel(panel, "BEST", {-70, 0}, {140, 44}, Style::BodySize, Style::TextOnLight, true, TextAlign::MiddleRight);
  Text* best = UI::MakeLabel(panel, "0", {110, 0}, {200, 44}, Style::HeaderSize, Style::Rgb(0xB45309), true,
                             TextAlign::MiddleLeft);
  best->gameObject()->name = "TextBest";
  result->TextBest = best;
  Ref<ResultKrestal> ref(result);
  Button* again = PillButton(panel, "ButtonContinue", "PLAY AGAIN", {0, -120}, kAccent);
  again->onClick.AddListener([ref] {
    if (ResultKrestal* r = ref.get()) r->OnButtonContinue();
  });
  Button* home = PillButton(panel, "ButtonHome", "HOME", {0, -240}, Style::Rgb(0x6366F1), {300, 90});
  home->onClick.AddListener([ref] {
    if (ResultKrestal* r = ref.get()) r->OnButtonHome();
  });
  PopupFrame::RaiseBlocker(result->Fade.Che.get());
  root->SetActive(false);
  game->Result = result;
}

}  // namespace

void BuildKrestalScene(Scene& scene) {
  (void)scene;
  GameObject* camObject = World::MakeObject("Main Camera", nullptr, kCamera);
  camObject->tag = "MainCamera";
  auto* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = kCameraSize;
  cam->backgroundColor = Style::Rgb(0x4C1D95);
  // 128 pixels cover 14 units, the camera's full height of twice 7. A change of kCameraSize needs
  // this number changed as well.
  AddSprite(World::MakeObject("Background", nullptr, {0, 0, 5}), Art("background.svg", 128 / 14.0f), kOrderBackground);

  GameObject* root = World::MakeObject("GameKrestal", nullptr, {});
  // The component is added before anything else is built because each builder below stores its
  // objects in the component's fields. The board object comes next, since both the board and the
  // tutorial are built under it.
  auto* game = root->AddComponent<GameKrestal>();
  GameObject* board = World::MakeObject("ParentBlock", root, kBoardAt);
  BuildBoard(game, board);
  BuildPiece(game, root);
  BuildGift(game, root);
  BuildBin(game, root);
  BuildEffects(game, root);
  BuildTutorial(game, board);

  GameObject* ui = UI::CreateObject("GameUI");
  ui->AddComponent<Canvas>()->sortingOrder = 0;
  // The input panel goes in before the HUD, which makes the back button a later sibling that lies
  // on top of it. In the other order the panel would cover the button and take its presses.
  BuildInputPanel(ui);
  BuildHud(game, ui);

  GameObject* popups = UI::CreateObject("Popups");
  // Order 5 against 0 keeps every popup above the HUD and the input panel, so an open popup is
  // both drawn and touched first.
  popups->AddComponent<Canvas>()->sortingOrder = 5;
  BuildChooseGift(game, popups);
  BuildContinue(game, popups);
  BuildResult(game, popups);
}

}  // namespace twelve
