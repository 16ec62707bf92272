// The carrom scene's data in one place: layout, colours, sizes and the objects' wiring. The board's
// units are world units (its centre at the origin, side 0's baseline below it); the camera shows the
// board's full width, with side 1's panel above it and side 0's below.
#include "games/carrom/scene/CarromScene.h"

#include <string>

#include "games/carrom/rules/BoardData.h"
#include "games/carrom/scene/BoardViews.h"
#include "games/carrom/scene/CarromController.h"
#include "games/carrom/scene/CarromPlayerView.h"
#include "games/carrom/scene/CarromSound.h"
#include "games/carrom/scene/CarromTable.h"
#include "games/carrom/scene/ResultCarrom.h"
#include "games/common/scene/DifficultyChooserView.h"
#include "games/common/scene/DifficultyTargets.h"
#include "games/common/scene/PopupSelectDiffiCulty.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Sprite.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "shell/UiBits.h"

namespace twelve {
namespace {

using namespace carrom;

// --- World (board units) ---
constexpr float kCameraSize = 10;        // 720x1280: the rule 5.622189 / aspect gives the same
constexpr float kBoardPixelsPerUnit = 64;  // board.svg
// About 129 pixels to a unit, so that 80 pixels come out 0.62 units wide. The ring and dot scales
// below are worked out the same way.
constexpr float kDiscPixelsPerUnit = 80 / 0.62f;  // the disc art is 80 px across a 0.62 disc
constexpr float kRingPixelsPerUnit = 120 / 0.95f;
constexpr float kDotPixelsPerUnit = 32 / 0.2f;
// Distances from the striker's centre along the cue: aim dots at 0.55, 0.85, 1.15 and so on ahead,
// power dots at 0.55, 1.15, 1.75 and so on behind.
constexpr float kDotStart = 0.55f, kDotStep = 0.3f, kDot2Step = 0.6f;
// Higher orders are drawn on top: the aim marks cover the discs, and the hint hand covers both.
constexpr int kOrderBackground = -10, kOrderBoard = 0, kOrderDisc = 5, kOrderAim = 8, kOrderHint = 20;

// --- Interface (reference pixels, 720x1280, from the centre) ---
constexpr float kPanelY = 462;  // both panels, on the line of the first hint's hand (7.22 board units)
// On the 720-pixel reference width this leaves 18 pixels free on each side.
constexpr Vec2 kPanelSize{684, 132};
constexpr Vec2 kSliderSize{300, 64};

const Color kAccent = Style::GameAccent(11);
const Color kWoodDark = Style::Rgb(0x3B1A08);
const Color kPanelFill = Style::Rgb(0x2A1205, 0.88f);
const Color kGold = Style::Rgb(0xFDE047);

// A larger pixelsPerUnit makes the same art smaller in the world.
SpritePtr Art(const std::string& file, float pixelsPerUnit) {
  return Sprite::FromFile("carrom/" + file)->WithPixelsPerUnit(pixelsPerUnit);
}

SpriteRenderer* AddSprite(GameObject* go, SpritePtr sprite, int order) {
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->sortingOrder = order;
  return r;
}

// A null parent makes a root object, as for the background. The position is local, so children of
// the cue move and turn with it.
GameObject* Child(const std::string& name, GameObject* parent, Vec3 localPosition) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = localPosition;
  return go;
}

GameObject* UiObject(const std::string& name, GameObject* parent, Vec2 position, Vec2 size) {
  GameObject* go = UI::CreateObject(name, parent);
  RectTransform* rt = UI::RectOf(go);
  // With both anchors at the parent's centre, position is an offset from that centre and sizeDelta
  // is the plain size in pixels.
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return go;
}

Image* UiImage(const std::string& name, GameObject* parent, Vec2 position, Vec2 size, SpritePtr sprite,
               Color colour = Color::White(), bool raycast = false) {
  Image* img = UiBits::MakeImage(parent, name, std::move(sprite), position, size, colour);
  // Touches are off unless asked for, so decorative images do not catch presses meant for the
  // controls beneath them.
  img->raycastTarget = raycast;
  return img;
}

Text* UiText(const std::string& name, GameObject* parent, Vec2 position, Vec2 size, const std::string& s, float fontSize,
             Color colour, bool bold = true, TextAlign align = TextAlign::MiddleCenter) {
  Text* t = UI::MakeLabel(parent, s, position, size, fontSize, colour, bold, align);
  t->gameObject()->name = name;
  return t;
}

Button* CornerButton(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, SpritePtr icon) {
  Button* b = UI::MakeIconButton(parent, std::move(icon), kAccent);
  b->gameObject()->name = name;
  RectTransform* rt = UI::RectOf(b);
  // The offset counts from the given corner, not from the centre, so the button stays there at any
  // screen shape. {0, 1} is the top left and {1, 1} the top right, which is why offsets from the
  // top have a negative y.
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = position;
  return b;
}

Button* PillButton(const std::string& name, GameObject* parent, const std::string& label, Vec2 position, Color colour,
                   Vec2 size = {400, 104}) {
  Button* b = UI::MakeButton(parent, label, colour, size);
  b->gameObject()->name = name;
  UI::RectOf(b)->anchoredPosition = position;
  return b;
}

// Picks the art for an index in the board's BallList. The striker and the queen are settled first;
// what is left is white if side 0 owns it and black otherwise.
std::string DiscArt(int index) {
  if (index == kStrikerIndex) return "striker.svg";
  if (index == kQueenIndex) return "queen.svg";
  // The ids in kSide0Pieces are one lower than the list index, so the disc at index 5 is looked up
  // as id 4.
  for (int id : BoardData::kSide0Pieces)
    if (id == index - 1) return "piece_white.svg";
  return "piece_black.svg";
}

// --- The board ---
CarromTable* BuildBoard(GameObject*& game) {
  // The match's root goes back through the reference, because the menu switches the whole board on
  // and off with it. The table component on it is the return value.
  game = GameObject::Create("Game");
  auto* table = game->AddComponent<CarromTable>();
  AddSprite(Child("BoardImage", game, {0, 0, 0}), Art("board.svg", kBoardPixelsPerUnit), kOrderBoard);
  // One object for each entry of BallList. View index and loop index must agree, or a disc would
  // be drawn with another one's art. The zero position is only a start, since DiscView places the
  // disc each frame.
  for (int i = 0; i < kBallCount; ++i) {
    GameObject* disc = Child("Disc" + std::to_string(i), game, {0, 0, 0});
    auto* view = disc->AddComponent<DiscView>();
    view->Table = table;
    view->Index = i;
    // The striker gets order 6 against 5 for the others, so it is drawn over any disc it overlaps.
    view->Renderer = AddSprite(disc, Art(DiscArt(i), kDiscPixelsPerUnit), kOrderDisc + (i == kStrikerIndex ? 1 : 0));
  }

  // The aiming object: the ring, the aim dots ahead of the striker, the power dots behind it, and the
  // computer's arrow; all turned with the cue, the aim along local +y.
  auto* cueView = game->AddComponent<CueView>();
  cueView->Table = table;
  GameObject* cue = Child("Cue", game, {0, 0, 0});
  cueView->Cue = cue;
  GameObject* ring = Child("Radius", cue, {0, 0, 0});
  AddSprite(ring, Art("ring.svg", kRingPixelsPerUnit), kOrderAim);
  cueView->Radius = ring;
  for (int i = 0; i < BoardData::kDotCount; ++i) {
    GameObject* dot = Child("Dot" + std::to_string(i), cue, {0, kDotStart + kDotStep * i, 0});
    // Each further dot gets 4% more pixels per unit and so looks smaller: dot 0 is drawn at 160
    // pixels per unit and dot 5 at 192, about five sixths of the size.
    AddSprite(dot, Art("dot.svg", kDotPixelsPerUnit * (1 + 0.04f * i)), kOrderAim);
    dot->SetActive(false);
    // Pushed in order of distance, so a position in the list also tells how far the dot is from
    // the striker.
    cueView->ListDot.push_back(dot);
  }
  for (int i = 0; i < BoardData::kDot2Count; ++i) {
    // The minus sign puts these on the far side of the striker from the aim, where the finger
    // pulls back.
    GameObject* dot = Child("Power" + std::to_string(i), cue, {0, -(kDotStart + kDot2Step * i), 0});
    // Fewer pixels per unit than the first aim dot, 128 against 160, so each pixel of art is drawn
    // 1.25 times as large.
    AddSprite(dot, Art("dot_power.svg", kDotPixelsPerUnit * 0.8f), kOrderAim);
    dot->SetActive(false);
    cueView->ListDot2.push_back(dot);
  }
  GameObject* arrow = Child("Arrow", cue, {0, 1.6f, 0});
  // 160 pixels of art span 2.2 units.
  AddSprite(arrow, Art("arrow.svg", 160 / 2.2f), kOrderAim);
  arrow->SetActive(false);
  cueView->Arrow = arrow;
  // Switching off the parent hides the ring and all the marks together, whatever their own state.
  cue->SetActive(false);

  // Starts where the first hint's run begins, the same point OnShowTut passes to MoveHand.
  GameObject* hand = Child("HandTut", game, {2, -7.22f, 0});
  // The pivot lies near the art's edge, so the hand's position marks that point and not the middle
  // of the picture.
  AddSprite(hand, Sprite::FromFile("carrom/hand.svg")->WithPivot({0.44f, 0.98f})->WithPixelsPerUnit(100 / 1.1f),
            kOrderHint);
  hand->SetActive(false);
  table->HandTut = hand;
  return table;
}

// --- The match interface ---
void BuildPlayerPanel(CarromTable* table, GameObject* parent, int side) {
  // Side 0's panel below the board with its slider on the right; side 1's above, mirrored.
  const float mirror = side == 0 ? 1 : -1;
  // These names are more than labels: CarromPlayerView::ChangeAlpha compares with "Player1" to
  // choose the side its slider rests on and the way it slides. Rename them only together with that
  // check.
  GameObject* panel = UiObject(side == 0 ? "Player1" : "Player2", parent, {0, side == 0 ? -kPanelY : kPanelY},
                               kPanelSize);
  Image* frame = UiImage("Frame", panel, {0, 0}, kPanelSize, Style::RoundedSprite(), kPanelFill);
  frame->type = Image::Type::Sliced;
  auto* view = panel->AddComponent<CarromPlayerView>();
  view->Side = side;
  view->Table = table;

  // -170 for side 0 and 170 for side 1, opposite the slider. Only this middle is mirrored; the
  // offsets from it are not, so the avatar stands left of the name on both panels, at x -298 and
  // at x 42.
  const float info = -170 * mirror;  // the middle of the name and counts half
  UiImage("Avatar", panel, {info - 128, 22}, {58, 58}, Art(side == 0 ? "piece_white.svg" : "piece_black.svg", 100));
  view->TextName = UiText("TextName", panel, {info + 34, 26}, {250, 44}, "PLAYER", 30, Style::TextOnDark, true,
                          TextAlign::MiddleLeft);
  UiImage("IconBall", panel, {info - 128, -34}, {34, 34}, Art(side == 0 ? "piece_white.svg" : "piece_black.svg", 100));
  view->TextBall = UiText("TextBall", panel, {info - 88, -34}, {44, 40}, "0", 28, kGold);
  view->TextBall->mono = true;
  UiImage("IconQueen", panel, {info - 40, -34}, {34, 34}, Art("queen.svg", 100));
  view->TextBallKey = UiText("TextBallKey", panel, {info, -34}, {44, 40}, "0", 28, kGold);
  view->TextBallKey->mono = true;
  // The count must equal the size of LifeObject, and index 0 is the last heart to go out. On side
  // 0 the hearts stand at x -108, -68 and -28.
  for (int i = 0; i < 3; ++i) {
    Image* life = UiImage("Life" + std::to_string(i), panel, {info + 62 + 40.0f * i, -34}, {34, 34}, Art("heart.svg", 100));
    view->LifeObject[i] = life->gameObject();
  }

  // The same place ChangeAlpha gives a fully shown slider: x 166 or -166, y 0.
  GameObject* sliderObject = UiObject("Slider", panel, {CarromPlayerView::kSliderX * mirror, 0}, kSliderSize);
  Image* track = UiImage("Track", sliderObject, {0, 0}, {kSliderSize.x, 26}, Style::PillSprite(26),
                         Style::Rgb(0xFBE7BE), false);
  track->type = Image::Type::Sliced;
  // The whole slider strip takes the touch, not only its thin track.
  UiImage("TouchArea", sliderObject, {0, 0}, kSliderSize, nullptr, {0, 0, 0, 0}, true);
  auto* slider = sliderObject->AddComponent<Slider>();
  // The area is 56 pixels narrower than the strip, about one handle, because the handle's centre
  // travels along it. The centre moves 122 pixels either way from the middle, so the 58-pixel
  // handle ends at about the strip's edge.
  GameObject* handleArea = UiObject("HandleArea", sliderObject, {0, 0}, {kSliderSize.x - 56, kSliderSize.y});
  Image* handle = UiImage("Handle", handleArea, {0, 0}, {58, 58}, Art("striker.svg", 100));
  slider->handleRect = UI::RectOf(handle);
  // Set without notifying, so that building the scene does not place a striker.
  slider->SetValueWithoutNotify(0.5f);
  view->SliderControl = slider;
  view->SliderGroup = sliderObject->AddComponent<CanvasGroup>();
  // The table reaches a panel by its side number, so the slot must match view->Side.
  table->PlayerList[side] = view;
}

void BuildResult(CarromTable* table, GameObject* canvas) {
  GameObject* holder = UI::CreateObject("PopupResult", canvas);
  UI::RectOf(holder)->StretchToParent();
  // The component sits on the holder and not on the content it shows, so hiding the content leaves
  // the component itself active.
  auto* result = holder->AddComponent<ResultCarrom>();
  GameObject* popup = UI::CreateObject("Content", holder);
  UI::RectOf(popup)->StretchToParent();
  result->Content = popup;
  result->Group = popup->AddComponent<CanvasGroup>();
  UI::MakeModalBackdrop(popup);
  GameObject* panel = UI::MakePanel(popup, {580, 500}, kWoodDark);
  UiImage("Queen", panel, {0, 150}, {96, 96}, Art("queen.svg", 100));
  UiText("Title", panel, {0, 62}, {500, 56}, "MATCH OVER", Style::HeaderSize, Style::TextOnDarkSoft);
  result->TextResult = UiText("TextResult", panel, {0, -20}, {520, 80}, "", Style::TitleSize, kGold);
  // The button handlers hold a Ref and check it on each press, so a press after the popup is gone
  // does nothing.
  Ref<ResultCarrom> ref(result);
  Button* home = PillButton("ButtonHome", panel, "HOME", {-140, -150}, Style::Rgb(0x57534E), {240, 100});
  home->onClick.AddListener([ref] {
    if (ResultCarrom* r = ref.get()) r->OnButtonHome();
  });
  Button* next = PillButton("ButtonNext", panel, "NEXT", {140, -150}, kAccent, {240, 100});
  next->onClick.AddListener([ref] {
    if (ResultCarrom* r = ref.get()) r->OnButtonNext();
  });
  // A clear image over the whole popup that takes touches. It is off at the start, since while it
  // is on it keeps presses from the buttons under it.
  Image* che = UiImage("Che", popup, {0, 0}, {0, 0}, nullptr, {0, 0, 0, 0}, true);
  UI::RectOf(che)->StretchToParent();
  che->gameObject()->SetActive(false);
  result->Che = che->gameObject();
  // Hidden only once its children and the references to them are in place.
  popup->SetActive(false);
  table->PopupResult = result;
}

GameObject* BuildGameUI(CarromTable* table, CarromController* menu) {
  GameObject* canvasObject = UI::CreateObject("GameUI");
  // The canvases are layered by this number: match interface 0, menu 1, difficulty chooser 100.
  canvasObject->AddComponent<Canvas>()->sortingOrder = 0;
  Ref<CarromController> ref(menu);
  Button* back = CornerButton("ButtonBack", canvasObject, {0, 1}, {52, -54}, Art("back.svg", 100));
  back->onClick.AddListener([ref] {
    if (CarromController* m = ref.get()) m->OnButtonBack();
  });
  BuildPlayerPanel(table, canvasObject, 0);
  BuildPlayerPanel(table, canvasObject, 1);
  // Fits just above side 0's panel: the text ends at y -388 and the panel begins at -396. It stays
  // empty and hidden until OnShowTut fills it.
  Text* hint = UiText("TextTut", canvasObject, {0, -366}, {660, 44}, "", Style::BodySize, Style::TextOnDark);
  hint->gameObject()->SetActive(false);
  table->TextTut = hint;
  // Built after the panels and the hint so that the popup lies over them on the same canvas.
  BuildResult(table, canvasObject);
  return canvasObject;
}

// --- The menu ---
GameObject* BuildMenu(CarromController* menu) {
  GameObject* canvasObject = UI::CreateObject("Map");
  canvasObject->AddComponent<Canvas>()->sortingOrder = 1;
  UI::MakeGradientBackground(canvasObject, Style::Rgb(0x9A3412), Style::Rgb(0x431407));
  UiText("Title", canvasObject, {0, 420}, {640, 90}, "CARROM", Style::TitleSize + 16, Style::TextOnDark);
  // A small board with the rack under the title.
  UiImage("Board", canvasObject, {0, 120}, {440, 440}, Art("board.svg", 100));
  // The picture's scale: 440 pixels for 10.625 board units, about 41.4 pixels to a unit.
  // Multiplying by it turns rack positions into picture offsets, so the small rack follows the
  // rules' own layout.
  const float unit = 440 / 10.625f;
  for (int i = 1; i < kBallCount; ++i) {
    CVector3 p = CarromBoard::RackPosition(i);
    // The added 120 is the height of the picture's centre on the canvas; rack positions count from
    // the board's centre.
    UiImage("Disc" + std::to_string(i), canvasObject, {static_cast<float>(p.x) * unit, 120 + static_cast<float>(p.y) * unit},
            {0.62f * unit, 0.62f * unit}, Art(DiscArt(i), 100));
  }
  // The striker is placed by hand, 3.214 units below the board's centre, which is about 133 pixels
  // and gives y -13.
  UiImage("Striker", canvasObject, {0, 120 - 3.214f * unit}, {0.62f * unit, 0.62f * unit}, Art("striker.svg", 100));
  Ref<CarromController> ref(menu);
  Button* pve = PillButton("ButtonPvE", canvasObject, "VS COMPUTER", {0, -210}, kAccent);
  // This only opens the chooser; the match starts when the chooser reports OK through the
  // controller's DifficultyTargets entry.
  pve->onClick.AddListener([ref] {
    if (CarromController* m = ref.get()) m->OnButtonPvE();
  });
  Button* pvp = PillButton("ButtonPvP", canvasObject, "TWO PLAYERS", {0, -340}, Style::Rgb(0x0EA5E9));
  pvp->onClick.AddListener([ref] {
    if (CarromController* m = ref.get()) m->OnButtonPvP();
  });
  Button* back = CornerButton("ButtonBack", canvasObject, {0, 1}, {60, -70}, Art("back.svg", 100));
  // Shares its handler with the match's back button; OnButtonBack tells the two apart by whether
  // the game object is active.
  back->onClick.AddListener([ref] {
    if (CarromController* m = ref.get()) m->OnButtonBack();
  });
  Button* settings = CornerButton("ButtonSetting", canvasObject, {1, 1}, {-60, -70},
                                  Sprite::FromFile("common/icons/settings.svg"));
  settings->onClick.AddListener([ref] {
    if (CarromController* m = ref.get()) m->OnButtonSetting();
  });
  return canvasObject;
}

}  // namespace

void BuildCarromScene(Scene& scene) {
  // The board's FixedUpdate takes no time argument, so the scene must step at the interval the
  // rules use. Another value here would make the whole match run faster or slower.
  scene.fixedDeltaTime = static_cast<float>(BoardData::kFixedDeltaTime);

  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->tag = "MainCamera";
  camObject->transform()->localPosition = {0, 0, -10};
  auto* cam = camObject->AddComponent<Camera>();
  // A starting size; CarromTable::StartGame fits it to tall screens.
  cam->orthographicSize = kCameraSize;
  cam->backgroundColor = Style::Rgb(0x431407);
  // A root object outside the Game object, so it stays when the match is hidden. At 6 pixels to a
  // unit, 72 pixels of art cover 12 units.
  AddSprite(Child("Background", nullptr, {0, 0, 0}), Art("background.svg", 72 / 12.0f), kOrderBackground);

  // The sound player: the first one stays for the run, later copies remove themselves.
  GameObject::Create("CarromSound")->AddComponent<CarromSound>();

  // The order matters from here on: the match interface needs the menu for its back button and the
  // table to fill in its panels, and the menu can be given its references only when all of these
  // exist.
  GameObject* menuObject = GameObject::Create("CarromController");
  auto* menu = menuObject->AddComponent<CarromController>();
  GameObject* game = nullptr;
  CarromTable* table = BuildBoard(game);
  GameObject* gameUI = BuildGameUI(table, menu);
  GameObject* map = BuildMenu(menu);
  menu->Game = game;
  menu->GameUI = gameUI;
  menu->Map = map;
  menu->Table = table;

  GameObject* popups = UI::CreateObject("CanvasPopup");
  popups->AddComponent<Canvas>()->sortingOrder = 100;
  menu->PopupDiffi = MakeDifficultyChooser(popups, DifficultyGame::Carrom);

  // The board and its interface wait for the menu to show them.
  game->SetActive(false);
  // Hidden last, after the wiring is done. StartMatch turns both on again, and OnButtonBack turns
  // them off.
  gameUI->SetActive(false);
}

}  // namespace twelve
