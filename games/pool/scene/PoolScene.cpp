// The pool scene's data in one place: layout, colours, sizes and the objects' wiring. The table is drawn
// in table units under a root turned a quarter turn, so its long axis runs up the portrait screen with
// the head (where the cue ball starts) at the bottom and the pocket rail along its right side.
#include "games/pool/scene/PoolScene.h"

#include <string>

#include "games/pool/rules/CPool.h"
#include "games/pool/rules/TableData.h"
#include "games/pool/scene/BallLook.h"
#include "games/pool/scene/BallRenderer.h"
#include "games/pool/scene/BallView.h"
#include "games/pool/scene/CameraManager.h"
#include "games/pool/scene/CueController.h"
#include "games/pool/scene/CueView.h"
#include "games/pool/scene/GuideView.h"
#include "games/pool/scene/PlayerController.h"
#include "games/pool/scene/PoolController.h"
#include "games/pool/scene/PoolTable.h"
#include "games/pool/scene/PowerBar.h"
#include "games/pool/scene/ResultPool.h"
#include "games/pool/scene/SlidePanel.h"
#include "games/pool/scene/SoundManagerPool.h"
#include "games/pool/scene/SpinPad.h"
#include "games/pool/scene/TutorialHand.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/LineRenderer.h"
#include "platform/gfx/Sprite.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve {
namespace {

using namespace pool;

// --- World layout (world units) ---
constexpr float kTableTurn = 90;             // degrees: table +x points up the screen
constexpr Vec3 kCameraPosition{1.65f, 1.09f, -10};
constexpr float kCameraHalfWidth = 13.05f;   // from the power bar's column to past the rail
constexpr float kCameraBaseSize = 23.2f;
constexpr float kArtPixelsPerUnit = 40;      // the table and rail art are drawn at 40 px per table unit

// Draw order of the world (sorting orders in the "Default" layer).
constexpr int kOrderBackground = -10, kOrderRail = -6, kOrderRailBalls = -5, kOrderTable = 0, kOrderShadow = 2,
              kOrderGuide = 4, kOrderBall = 5, kOrderGhost = 6, kOrderCue = 8, kOrderHint = 10;

// The controls near the bottom sit on this line, clear of the banner.
constexpr float kAboveBanner = Style::BannerSpace;
constexpr Vec2 kSpinButtonOpen{70, kAboveBanner + 70}, kSpinButtonClosed{-110, kAboveBanner + 70};

const Color kAccent = Style::GameAccent(4);
const Color kDarkGreen = Style::Rgb(0x0F2E1C);

SpritePtr Art(const std::string& file, float pixelsPerUnit) {
  return Sprite::FromFile("pool/" + file)->WithPixelsPerUnit(pixelsPerUnit);
}

SpriteRenderer* AddSprite(GameObject* go, SpritePtr sprite, int order, Color tint = Color::White()) {
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->sortingOrder = order;
  r->color = tint;
  return r;
}

GameObject* Child(const std::string& name, GameObject* parent, Vec3 localPosition) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = localPosition;
  return go;
}

LineRenderer* AddLine(GameObject* parent, const std::string& name, Color colour, float width) {
  GameObject* go = GameObject::Create(name, parent);
  auto* line = go->AddComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->SetColor(colour);
  line->SetWidth(width);
  line->sortingOrder = kOrderGuide;
  line->SetEnabled(false);
  return line;
}

// --- UI helpers ---
// An image that takes touches (the pads, the bar, the touch areas behind the table).
Image* Touchable(Image* image) {
  image->raycastTarget = true;
  return image;
}

// --- The table ---
struct TableParts {
  GameObject* game = nullptr;
  PoolTable* table = nullptr;
};

TableParts BuildTable() {
  TableParts parts;
  GameObject* game = GameObject::Create("Game");
  parts.game = game;
  PoolTable* table = game->AddComponent<PoolTable>();
  parts.table = table;

  GameObject* root = Child("TableRoot", game, {0, 0, 0});
  root->transform()->SetLocalRotation(kTableTurn);
  table->TableRoot = root;

  // Felt, cushions, pockets and the wooden frame, in one picture laid out in table units. The art is
  // stored already turned, so the pictures turn back and are drawn upright (a much cheaper blit).
  GameObject* tableImage = Child("TableImage", root, {0, -1.65f, 0});
  tableImage->transform()->SetLocalRotation(-kTableTurn);
  AddSprite(tableImage, Art("table.svg", kArtPixelsPerUnit), kOrderTable);
  GameObject* rail = Child("Rail", root, {8.06f, -13.63f, 0});
  rail->transform()->SetLocalRotation(-kTableTurn);
  AddSprite(rail, Art("rail.svg", kArtPixelsPerUnit), kOrderRail);

  SpritePtr shadow = Sprite::Circle(64)->WithPixelsPerUnit(64 / 1.08f);
  for (int id = 0; id < kBallCount; ++id) {
    GameObject* ball = Child("Ball" + std::to_string(id), root, {0, 0, 0});
    auto* view = ball->AddComponent<BallView>();
    view->Table = table;
    view->Id = id;
    auto* r = ball->AddComponent<BallRenderer>();
    r->Id = id;
    r->NumberSprite = Sprite::FromFile(BallLook::SpritePath(id));
    r->OrderOnTable = kOrderBall;
    r->OrderUnderTable = kOrderRailBalls;
    r->sortingOrder = kOrderBall;
    view->Shadow = AddSprite(Child("Shadow", ball, {0, 0, 0}), shadow, kOrderShadow, {0, 0, 0, 0.38f});
  }

  // The aim guide: ghost ball, lines and the warning marker, in table units.
  GameObject* guide = Child("Guide", root, {0, 0, 0});
  auto* guideView = game->AddComponent<GuideView>();
  guideView->Table = table;
  guideView->Ghost = AddSprite(Child("Ghost", guide, {0, 0, 0}), Art("ghost.svg", 64), kOrderGhost);
  guideView->Aim1 = AddLine(guide, "Aim1", {1, 1, 1, 0.85f}, 0.09f);
  guideView->Aim2 = AddLine(guide, "Aim2", {1, 1, 1, 0.6f}, 0.08f);
  for (int k = 0; k < 8; ++k) {
    Color c = BallLook::ColourOf(k == 0 ? 8 : k);
    if (k == 0) c = Style::Rgb(0xE5E7EB);  // the eight ball's path in light grey, so it shows on the felt
    c.a = 0.9f;
    guideView->Aim3[k] = AddLine(guide, "Aim3_" + std::to_string(k), c, 0.12f);
  }
  guideView->Aim4 = AddSprite(Child("Aim4", guide, {0, 0, 0}), Art("forbidden.svg", 64 / 1.1f), kOrderGhost);
  guideView->Aim4->SetEnabled(false);
  guideView->Ghost->SetEnabled(false);

  // The cue: its sprite lies along -x from a small gap behind the tip's point.
  auto* cueView = game->AddComponent<CueView>();
  cueView->Table = table;
  GameObject* cue = Child("Cue", root, {0, 0, 0});
  auto* cueSprite = AddSprite(Child("CueImage", cue, {-0.6f, 0, 0}), Sprite::FromFile("pool/cue.svg")
                                  ->WithPivot({1, 0.5f})->WithPixelsPerUnit(40), kOrderCue);
  (void)cueSprite;
  cue->SetActive(false);
  cueView->Cue = cue;
  GameObject* hand = Child("Hand", game, {0, 0, 0});
  AddSprite(hand, Art("hand.svg", 110 / 1.8f), kOrderHint);
  hand->SetActive(false);
  cueView->Hand = hand;

  // The tutorial's finger, upright over the table.
  GameObject* finger = Child("TutorialFinger", game, {0, 0, 0});
  AddSprite(finger, Art("hand.svg", 110 / 3.2f), kOrderHint);
  auto* fingerHand = finger->AddComponent<TutorialHand>();
  fingerHand->Table = table;
  finger->SetActive(false);
  table->TutorialFinger = fingerHand;
  return parts;
}

// --- The in-game interface ---
void BuildPlayerPanel(PoolTable* table, GameObject* parent, int index, Vec2 position) {
  GameObject* panel = UI::MakeObject(parent, "Player" + std::to_string(index + 1), position, {300, 110});
  auto* pc = panel->AddComponent<PlayerController>();
  pc->Group = panel->AddComponent<CanvasGroup>();
  UI::MakeImage(panel, "Frame", Art("panel.svg", 100), {0, 0}, {300, 110});
  pc->IconCom[0] = Art("icon_computer.svg", 100);
  pc->IconCom[1] = Art("icon_player.svg", 100);
  // The panel art's avatar disc sits at 60 of its 340 pixels.
  pc->ImageCom = UI::MakeImage(panel, "Avatar", pc->IconCom[1], {53, 0}, {56, 56}, Color::White(), UI::Anchor::Left);
  pc->Name = UI::MakeNamedLabel(panel, "Name", "PLAYER", {175, -28}, {170, 36}, 24, Style::TextOnDark, true,
                                TextAlign::MiddleLeft, UI::Anchor::TopLeft);
  pc->Score = UI::MakeNamedLabel(panel, "Score", "0", {-26, -28}, {40, 36}, 28, Style::Rgb(0xFDE047), true,
                                 TextAlign::MiddleCenter, UI::Anchor::TopRight);
  pc->Score->mono = true;
  for (int i = 0; i < 7; ++i) {
    Image* slot = UI::MakeImage(panel, "Slot" + std::to_string(i), nullptr, {108 + i * 27.0f, 30}, {25, 25},
                                Color::White(), UI::Anchor::BottomLeft);
    slot->gameObject()->SetActive(false);
    pc->BallList.push_back(slot);
  }
  for (int id = 1; id <= 15; ++id) pc->SpriteList.push_back(Sprite::FromFile(BallLook::SpritePath(id)));
  table->PlayerList[index] = pc;
}

void BuildPowerBar(PoolTable* table, GameObject* canvas) {
  GameObject* barRoot = UI::MakeObject(canvas, "PowerBar", {50, 20}, {84, 420}, UI::Anchor::Left);
  auto* bar = barRoot->AddComponent<PowerBar>();
  bar->Table = table;
  GameObject* content = UI::MakeObject(barRoot, "Content", {0, 0}, {84, 420});
  bar->Content = content;
  Touchable(UI::MakeImage(content, "Track", Art("power_bar.svg", 100), {0, 0}, {80, 400}));
  // The lit thirds of the range: where the knob is, from the bar's top.
  const Color thirds[3] = {Style::Success, Style::Warning, Style::Danger};
  for (int i = 0; i < 3; ++i) {
    Image* lit = UI::MakeImage(content, "Bar" + std::to_string(i), Style::RoundedSprite(), {0, -40 - 108.0f * i - 54},
                               {24, 104}, thirds[i], UI::Anchor::Top);
    lit->type = Image::Type::Sliced;
    lit->gameObject()->SetActive(false);
    bar->BarList[i] = lit->gameObject();
  }
  // The knob: the cue's butt, moving down the bar as the pull grows.
  GameObject* knobHolder = UI::MakeObject(content, "KnobTrack", {0, -10}, {80, 10}, UI::Anchor::Top);
  Image* knob = UI::MakeImage(knobHolder, "ObjectPower", Style::PillSprite(26), {0, -15}, {64, 26},
                              Style::Rgb(0xFDE68A), UI::Anchor::Top);
  knob->type = Image::Type::Sliced;
  bar->ObjectPower = UI::RectOf(knob);
  GameObject* play = UI::MakeObject(content, "Play", {0, -18}, {84, 30}, UI::Anchor::Bottom);
  UI::MakeNamedLabel(play, "Label", "POWER", {0, 0}, {120, 30}, Style::SmallSize, Style::TextOnDarkSoft, true);
  bar->Play = play;
  GameObject* tutorial = UI::MakeObject(content, "Tutorial", {0, -18}, {84, 30}, UI::Anchor::Bottom);
  UI::MakeNamedLabel(tutorial, "Label", "PULL", {0, 0}, {120, 30}, Style::SmallSize, Style::Rgb(0xFDE047), true);
  UI::MakeImage(tutorial, "Arrow", Art("arrow_down.svg", 100), {0, 250}, {36, 48});
  tutorial->SetActive(false);
  bar->Tutorial = tutorial;
  content->SetActive(false);
}

void BuildSpin(PoolTable* table, GameObject* canvas) {
  // The spin button sits in the left panel, which slides away during the tutorial.
  GameObject* left = UI::MakeObject(canvas, "PanelLeft", kSpinButtonOpen, {120, 120}, UI::Anchor::BottomLeft);
  auto* leftSlide = left->AddComponent<SlidePanel>();
  leftSlide->OpenPosition = kSpinButtonOpen;
  leftSlide->ClosedPosition = kSpinButtonClosed;
  table->TweenPanelLeft = leftSlide;
  GameObject* padRoot = UI::MakeObject(canvas, "PanelSpin", {0, -320}, {260, 260}, UI::Anchor::Bottom);
  auto* pad = padRoot->AddComponent<SpinPad>();
  pad->Table = table;
  pad->Panel = padRoot;
  Touchable(UI::MakeImage(padRoot, "Pad", Art("spin_pad.svg", 100), {0, 0}, {240, 240}));
  Image* big = UI::MakeImage(padRoot, "Pointer", Art("spin_marker.svg", 100), {0, 0}, {36, 36});
  pad->Pointer = UI::RectOf(big);
  UI::MakeNamedLabel(padRoot, "Hint", "SPIN", {0, 22}, {300, 34}, Style::BodySize, Style::TextOnDark, true,
                     TextAlign::MiddleCenter, UI::Anchor::Top);
  auto* padSlide = padRoot->AddComponent<SlidePanel>();
  padSlide->OpenPosition = {0, kAboveBanner + 135};
  padSlide->ClosedPosition = {0, -320};
  padSlide->SetClosed();
  pad->TweenSpinShowPanel = padSlide;

  Button* open = UI::MakeIconButton(left, Art("ball_0.svg", 100), Style::Rgb(0x0F2E1C), 96);
  open->gameObject()->name = "ButtonSpin";
  Image* small = UI::MakeImage(open->gameObject(), "PointerSmall", Art("spin_marker.svg", 100), {0, 0}, {22, 22});
  pad->PointerSmall = UI::RectOf(small);
  Ref<SpinPad> padRef(pad);
  open->onClick.AddListener([padRef] {
    if (SpinPad* p = padRef.get()) p->ShowPanelSpin();
  });
}

void BuildResult(PoolTable* table, GameObject* canvas) {
  GameObject* holder = UI::MakeStretched(canvas, "PopupResult");
  auto* result = holder->AddComponent<ResultPool>();
  GameObject* popup = UI::MakeStretched(holder, "Content");
  result->Content = popup;
  result->Group = popup->AddComponent<CanvasGroup>();
  UI::MakeModalBackdrop(popup);
  GameObject* panel = UI::MakePanel(popup, {560, 470}, kDarkGreen);
  UI::MakeNamedLabel(panel, "Title", "GAME OVER", {0, -70}, {480, 60}, Style::HeaderSize, Style::TextOnDarkSoft, true,
                     TextAlign::MiddleCenter, UI::Anchor::Top);
  result->TextResult =
      UI::MakeNamedLabel(panel, "TextResult", "", {0, 40}, {500, 80}, Style::TitleSize, Style::Rgb(0xFFEB04), true);
  Ref<ResultPool> ref(result);
  Button* home = UI::MakePillButton(panel, "ButtonHome", "HOME", Style::Rgb(0x475569), {-135, -140}, {240, 100});
  home->onClick.AddListener([ref] {
    if (ResultPool* r = ref.get()) r->OnButtonHome();
  });
  Button* next = UI::MakePillButton(panel, "ButtonNext", "NEXT", kAccent, {135, -140}, {240, 100});
  next->onClick.AddListener([ref] {
    if (ResultPool* r = ref.get()) r->OnButtonNext();
  });
  // Takes every touch while the popup fades out.
  Image* che = Touchable(UI::MakeImage(popup, "Che", nullptr, {0, 0}, {0, 0}, Color::Clear()));
  UI::RectOf(che)->StretchToParent();
  che->gameObject()->SetActive(false);
  result->Che = che->gameObject();
  popup->SetActive(false);
  table->PopupResult = result;
}

GameObject* BuildGameUI(PoolTable* table) {
  GameObject* canvasObject = UI::MakeCanvas(nullptr, "GameUI", 0);

  // The cue area covers the screen behind every control.
  Image* area = Touchable(UI::MakeImage(canvasObject, "CueArea", nullptr, {0, 0}, {0, 0}, Color::Clear()));
  UI::RectOf(area)->StretchToParent();
  area->gameObject()->AddComponent<CueController>()->Table = table;

  Ref<PoolTable> tableRef(table);
  Button* back =
      UI::MakeRoundButton(canvasObject, "ButtonBack", Art("back.svg", 100), kAccent, {52, -62}, UI::Anchor::TopLeft);
  back->onClick.AddListener([tableRef] {
    if (PoolTable* t = tableRef.get()) t->OnButtonBack();
  });

  GameObject* players = UI::MakeObject(canvasObject, "PanelPlayer", {48, -66}, {612, 112}, UI::Anchor::Top);
  auto* slide = players->AddComponent<SlidePanel>();
  slide->OpenPosition = {48, -66};
  slide->ClosedPosition = {48, 120};
  table->TweenPanelPlayer = slide;
  table->PanelPlayer = players;
  BuildPlayerPanel(table, players, 0, {-154, 0});
  BuildPlayerPanel(table, players, 1, {154, 0});
  players->SetActive(false);

  BuildPowerBar(table, canvasObject);
  BuildSpin(table, canvasObject);

  // Between the back button and the table's top rail: the strip under the table is the banner's.
  Text* tutorial = UI::MakeNamedLabel(canvasObject, "TextTutorial", "", {40, -145}, {560, 80}, Style::BodySize,
                                      Style::TextOnDark, true, TextAlign::MiddleCenter, UI::Anchor::Top);
  tutorial->gameObject()->SetActive(false);
  table->TextTutorial = tutorial;

  BuildResult(table, canvasObject);
  return canvasObject;
}

// --- The menu ---
GameObject* BuildMenu(PoolController* menu) {
  GameObject* canvasObject = UI::MakeCanvas(nullptr, "Map", 1);
  Color top = Style::Rgb(0x166534), bottom = Style::Rgb(0x052E16);
  UI::MakeGradientBackground(canvasObject, top, bottom);
  UI::MakeNamedLabel(canvasObject, "Title", "8 BALL POOL", {0, 380}, {640, 90}, Style::TitleSize, Style::TextOnDark,
                     true);
  // A little rack under the title.
  const int rack[] = {1, 9, 2, 8, 10, 3, 11};
  for (int i = 0; i < 7; ++i)
    UI::MakeImage(canvasObject, "Ball" + std::to_string(rack[i]), Sprite::FromFile(BallLook::SpritePath(rack[i])),
                  {(i - 3) * 74.0f, 250}, {64, 64});
  UI::MakeImage(canvasObject, "Cue", Art("cue.svg", 100), {0, 160}, {520, 21});
  Ref<PoolController> ref(menu);
  Button* pve = UI::MakePillButton(canvasObject, "ButtonPvE", "VS COMPUTER", kAccent, {0, -10});
  pve->onClick.AddListener([ref] {
    if (PoolController* m = ref.get()) m->OnButtonPvE();
  });
  Button* pvp = UI::MakePillButton(canvasObject, "ButtonPvP", "TWO PLAYERS", Style::Rgb(0x0EA5E9), {0, -140});
  pvp->onClick.AddListener([ref] {
    if (PoolController* m = ref.get()) m->OnButtonPvP();
  });
  Button* back =
      UI::MakeRoundButton(canvasObject, "ButtonBack", Art("back.svg", 100), kAccent, {60, -70}, UI::Anchor::TopLeft);
  back->onClick.AddListener([ref] {
    if (PoolController* m = ref.get()) m->OnButtonBack();
  });
  Button* settings = UI::MakeRoundButton(canvasObject, "ButtonSetting", Sprite::FromFile("common/icons/settings.svg"),
                                         kAccent, {-60, -70}, UI::Anchor::TopRight);
  settings->onClick.AddListener([ref] {
    if (PoolController* m = ref.get()) m->OnButtonSetting();
  });
  return canvasObject;
}

}  // namespace

void BuildPoolScene(Scene& scene) {
  scene.fixedDeltaTime = static_cast<float>(TableData::kFixedDeltaTime);

  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->tag = "MainCamera";
  camObject->transform()->localPosition = kCameraPosition;
  auto* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = kCameraBaseSize;
  cam->backgroundColor = Style::Rgb(0x052E16);
  auto* fit = camObject->AddComponent<CameraManager>();
  fit->HalfWidth = kCameraHalfWidth;
  fit->BaseSize = kCameraBaseSize;
  GameObject* background = Child("Background", nullptr, {kCameraPosition.x, kCameraPosition.y, 0});
  AddSprite(background, Sprite::FromFile("pool/background.svg")->WithPixelsPerUnit(72 / 30.0f), kOrderBackground);

  // The sound player: the first one stays for the run, later copies remove themselves.
  GameObject::Create("SoundManagerPool")->AddComponent<SoundManagerPool>();

  TableParts parts = BuildTable();
  GameObject* gameUI = BuildGameUI(parts.table);

  GameObject* menuObject = GameObject::Create("PoolController");
  auto* menu = menuObject->AddComponent<PoolController>();
  GameObject* map = BuildMenu(menu);
  menu->Game = parts.game;
  menu->GameUI = gameUI;
  menu->Map = map;

  // The table and its interface wait for the menu (or the tutorial) to show them.
  parts.game->SetActive(false);
  gameUI->SetActive(false);
}

}  // namespace twelve
