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
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "shell/UiBits.h"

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
GameObject* UiObject(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject* go = UI::CreateObject(name, parent);
  RectTransform* rt = UI::RectOf(go);
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return go;
}

void Anchor(Component* c, Vec2 anchor) {
  RectTransform* rt = UI::RectOf(c);
  rt->anchorMin = rt->anchorMax = anchor;
}

Image* UiImage(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size, SpritePtr sprite,
               Color colour = Color::White(), bool raycast = false) {
  Image* img = UiBits::MakeImage(parent, name, std::move(sprite), position, size, colour);
  Anchor(img, anchor);
  img->raycastTarget = raycast;
  return img;
}

Text* UiText(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size, const std::string& s,
             float fontSize, Color colour, bool bold = false, TextAlign align = TextAlign::MiddleCenter) {
  Text* t = UI::MakeLabel(parent, s, position, size, fontSize, colour, bold, align);
  t->gameObject()->name = name;
  Anchor(t, anchor);
  return t;
}

Button* IconButton(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, const std::string& icon) {
  Button* b = UI::MakeIconButton(parent, Art(icon, 100), kAccent);
  b->gameObject()->name = name;
  RectTransform* rt = UI::RectOf(b);
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = position;
  return b;
}

Button* PillButton(const std::string& name, GameObject* parent, const std::string& label, Vec2 position, Color colour) {
  Button* b = UI::MakeButton(parent, label, colour, {380, 104});
  b->gameObject()->name = name;
  UI::RectOf(b)->anchoredPosition = position;
  return b;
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
  GameObject* panel = UiObject("Player" + std::to_string(index + 1), parent, {0.5f, 0.5f}, position, {300, 110});
  auto* pc = panel->AddComponent<PlayerController>();
  pc->Group = panel->AddComponent<CanvasGroup>();
  UiImage("Frame", panel, {0.5f, 0.5f}, {0, 0}, {300, 110}, Art("panel.svg", 100));
  pc->IconCom[0] = Art("icon_computer.svg", 100);
  pc->IconCom[1] = Art("icon_player.svg", 100);
  // The panel art's avatar disc sits at 60 of its 340 pixels.
  pc->ImageCom = UiImage("Avatar", panel, {0, 0.5f}, {53, 0}, {56, 56}, pc->IconCom[1]);
  pc->Name = UiText("Name", panel, {0, 1}, {175, -28}, {170, 36}, "PLAYER", 24, Style::TextOnDark, true,
                    TextAlign::MiddleLeft);
  pc->Score = UiText("Score", panel, {1, 1}, {-26, -28}, {40, 36}, "0", 28, Style::Rgb(0xFDE047), true);
  pc->Score->mono = true;
  for (int i = 0; i < 7; ++i) {
    Image* slot = UiImage("Slot" + std::to_string(i), panel, {0, 0}, {108 + i * 27.0f, 30}, {25, 25}, nullptr);
    slot->gameObject()->SetActive(false);
    pc->BallList.push_back(slot);
  }
  for (int id = 1; id <= 15; ++id) pc->SpriteList.push_back(Sprite::FromFile(BallLook::SpritePath(id)));
  table->PlayerList[index] = pc;
}

void BuildPowerBar(PoolTable* table, GameObject* canvas) {
  GameObject* barRoot = UiObject("PowerBar", canvas, {0, 0.5f}, {50, 20}, {84, 420});
  auto* bar = barRoot->AddComponent<PowerBar>();
  bar->Table = table;
  GameObject* content = UiObject("Content", barRoot, {0.5f, 0.5f}, {0, 0}, {84, 420});
  bar->Content = content;
  UiImage("Track", content, {0.5f, 0.5f}, {0, 0}, {80, 400}, Art("power_bar.svg", 100), Color::White(), true);
  // The lit thirds of the range: where the knob is, from the bar's top.
  const Color thirds[3] = {Style::Success, Style::Warning, Style::Danger};
  for (int i = 0; i < 3; ++i) {
    Image* lit = UiImage("Bar" + std::to_string(i), content, {0.5f, 1}, {0, -40 - 108.0f * i - 54}, {24, 104},
                         Style::RoundedSprite(), thirds[i]);
    lit->type = Image::Type::Sliced;
    lit->gameObject()->SetActive(false);
    bar->BarList[i] = lit->gameObject();
  }
  // The knob: the cue's butt, moving down the bar as the pull grows.
  GameObject* knobHolder = UiObject("KnobTrack", content, {0.5f, 1}, {0, -10}, {80, 10});
  Image* knob = UiImage("ObjectPower", knobHolder, {0.5f, 1}, {0, -15}, {64, 26}, Style::PillSprite(26),
                        Style::Rgb(0xFDE68A));
  knob->type = Image::Type::Sliced;
  bar->ObjectPower = UI::RectOf(knob);
  GameObject* play = UiObject("Play", content, {0.5f, 0}, {0, -18}, {84, 30});
  UiText("Label", play, {0.5f, 0.5f}, {0, 0}, {120, 30}, "POWER", Style::SmallSize, Style::TextOnDarkSoft, true);
  bar->Play = play;
  GameObject* tutorial = UiObject("Tutorial", content, {0.5f, 0}, {0, -18}, {84, 30});
  UiText("Label", tutorial, {0.5f, 0.5f}, {0, 0}, {120, 30}, "PULL", Style::SmallSize, Style::Rgb(0xFDE047), true);
  UiImage("Arrow", tutorial, {0.5f, 0.5f}, {0, 250}, {36, 48}, Art("arrow_down.svg", 100));
  tutorial->SetActive(false);
  bar->Tutorial = tutorial;
  content->SetActive(false);
}

void BuildSpin(PoolTable* table, GameObject* canvas) {
  // The spin button sits in the left panel, which slides away during the tutorial.
  GameObject* left = UiObject("PanelLeft", canvas, {0, 0}, {70, 72}, {120, 120});
  auto* leftSlide = left->AddComponent<SlidePanel>();
  leftSlide->OpenPosition = {70, 72};
  leftSlide->ClosedPosition = {-110, 72};
  table->TweenPanelLeft = leftSlide;
  GameObject* padRoot = UiObject("PanelSpin", canvas, {0.5f, 0}, {0, -320}, {260, 260});
  auto* pad = padRoot->AddComponent<SpinPad>();
  pad->Table = table;
  pad->Panel = padRoot;
  UiImage("Pad", padRoot, {0.5f, 0.5f}, {0, 0}, {240, 240}, Art("spin_pad.svg", 100), Color::White(), true);
  Image* big = UiImage("Pointer", padRoot, {0.5f, 0.5f}, {0, 0}, {36, 36}, Art("spin_marker.svg", 100));
  pad->Pointer = UI::RectOf(big);
  UiText("Hint", padRoot, {0.5f, 1}, {0, 22}, {300, 34}, "SPIN", Style::BodySize, Style::TextOnDark, true);
  auto* padSlide = padRoot->AddComponent<SlidePanel>();
  padSlide->OpenPosition = {0, 250};
  padSlide->ClosedPosition = {0, -320};
  padSlide->SetClosed();
  pad->TweenSpinShowPanel = padSlide;

  Button* open = UI::MakeIconButton(left, Art("ball_0.svg", 100), Style::Rgb(0x0F2E1C), 96);
  open->gameObject()->name = "ButtonSpin";
  Image* small = UiImage("PointerSmall", open->gameObject(), {0.5f, 0.5f}, {0, 0}, {22, 22}, Art("spin_marker.svg", 100));
  pad->PointerSmall = UI::RectOf(small);
  Ref<SpinPad> padRef(pad);
  open->onClick.AddListener([padRef] {
    if (SpinPad* p = padRef.get()) p->ShowPanelSpin();
  });
}

void BuildResult(PoolTable* table, GameObject* canvas) {
  GameObject* holder = UI::CreateObject("PopupResult", canvas);
  UI::RectOf(holder)->StretchToParent();
  auto* result = holder->AddComponent<ResultPool>();
  GameObject* popup = UI::CreateObject("Content", holder);
  UI::RectOf(popup)->StretchToParent();
  result->Content = popup;
  result->Group = popup->AddComponent<CanvasGroup>();
  UI::MakeModalBackdrop(popup);
  GameObject* panel = UI::MakePanel(popup, {560, 470}, kDarkGreen);
  UiText("Title", panel, {0.5f, 1}, {0, -70}, {480, 60}, "GAME OVER", Style::HeaderSize, Style::TextOnDarkSoft, true);
  result->TextResult = UiText("TextResult", panel, {0.5f, 0.5f}, {0, 40}, {500, 80}, "", Style::TitleSize,
                              Style::Rgb(0xFFEB04), true);
  Ref<ResultPool> ref(result);
  Button* home = PillButton("ButtonHome", panel, "HOME", {-135, -140}, Style::Rgb(0x475569));
  UI::RectOf(home)->sizeDelta = {240, 100};
  home->onClick.AddListener([ref] {
    if (ResultPool* r = ref.get()) r->OnButtonHome();
  });
  Button* next = PillButton("ButtonNext", panel, "NEXT", {135, -140}, kAccent);
  UI::RectOf(next)->sizeDelta = {240, 100};
  next->onClick.AddListener([ref] {
    if (ResultPool* r = ref.get()) r->OnButtonNext();
  });
  // Takes every touch while the popup fades out.
  Image* che = UiImage("Che", popup, {0.5f, 0.5f}, {0, 0}, {0, 0}, nullptr, {0, 0, 0, 0}, true);
  UI::RectOf(che)->StretchToParent();
  che->gameObject()->SetActive(false);
  result->Che = che->gameObject();
  popup->SetActive(false);
  table->PopupResult = result;
}

GameObject* BuildGameUI(PoolTable* table) {
  GameObject* canvasObject = UI::CreateObject("GameUI");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->sortingOrder = 0;

  // The cue area covers the screen behind every control.
  Image* area = UiImage("CueArea", canvasObject, {0.5f, 0.5f}, {0, 0}, {0, 0}, nullptr, {0, 0, 0, 0}, true);
  UI::RectOf(area)->StretchToParent();
  area->gameObject()->AddComponent<CueController>()->Table = table;

  Ref<PoolTable> tableRef(table);
  Button* back = IconButton("ButtonBack", canvasObject, {0, 1}, {52, -62}, "back.svg");
  back->onClick.AddListener([tableRef] {
    if (PoolTable* t = tableRef.get()) t->OnButtonBack();
  });

  GameObject* players = UiObject("PanelPlayer", canvasObject, {0.5f, 1}, {48, -66}, {612, 112});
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

  Text* tutorial = UiText("TextTutorial", canvasObject, {0.5f, 0}, {40, 62}, {560, 90}, "", Style::BodySize,
                          Style::TextOnDark, true);
  tutorial->gameObject()->SetActive(false);
  table->TextTutorial = tutorial;

  BuildResult(table, canvasObject);
  return canvasObject;
}

// --- The menu ---
GameObject* BuildMenu(PoolController* menu) {
  GameObject* canvasObject = UI::CreateObject("Map");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->sortingOrder = 1;
  Color top = Style::Rgb(0x166534), bottom = Style::Rgb(0x052E16);
  UI::MakeGradientBackground(canvasObject, top, bottom);
  UiText("Title", canvasObject, {0.5f, 0.5f}, {0, 380}, {640, 90}, "8 BALL POOL", Style::TitleSize, Style::TextOnDark,
         true);
  // A little rack under the title.
  const int rack[] = {1, 9, 2, 8, 10, 3, 11};
  for (int i = 0; i < 7; ++i)
    UiImage("Ball" + std::to_string(rack[i]), canvasObject, {0.5f, 0.5f}, {(i - 3) * 74.0f, 250}, {64, 64},
            Sprite::FromFile(BallLook::SpritePath(rack[i])));
  UiImage("Cue", canvasObject, {0.5f, 0.5f}, {0, 160}, {520, 21}, Art("cue.svg", 100));
  Ref<PoolController> ref(menu);
  Button* pve = PillButton("ButtonPvE", canvasObject, "VS COMPUTER", {0, -10}, kAccent);
  pve->onClick.AddListener([ref] {
    if (PoolController* m = ref.get()) m->OnButtonPvE();
  });
  Button* pvp = PillButton("ButtonPvP", canvasObject, "TWO PLAYERS", {0, -140}, Style::Rgb(0x0EA5E9));
  pvp->onClick.AddListener([ref] {
    if (PoolController* m = ref.get()) m->OnButtonPvP();
  });
  Button* back = IconButton("ButtonBack", canvasObject, {0, 1}, {60, -70}, "back.svg");
  back->onClick.AddListener([ref] {
    if (PoolController* m = ref.get()) m->OnButtonBack();
  });
  Button* settings = UI::MakeIconButton(canvasObject, Sprite::FromFile("common/icons/settings.svg"), kAccent);
  settings->gameObject()->name = "ButtonSetting";
  RectTransform* rt = UI::RectOf(settings);
  rt->anchorMin = rt->anchorMax = {1, 1};
  rt->anchoredPosition = {-60, -70};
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
