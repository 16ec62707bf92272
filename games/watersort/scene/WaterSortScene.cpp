// The water-sort scene and all of its scene data: the bottle template and its geometry, the colour
// table, the water-fall lengths, the layout of the screen, texts and art.
#include "games/watersort/scene/WaterSortScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "games/common/scene/BurstEffect.h"
#include "games/common/scene/PopupFrame.h"
#include "games/watersort/scene/BottleController.h"
#include "games/watersort/scene/Data.h"
#include "games/watersort/scene/GameWaterSort.h"
#include "games/watersort/scene/ReadText.h"
#include "games/watersort/scene/ResultWaterSort.h"
#include "games/watersort/scene/TiltClip.h"
#include "games/watersort/scene/WaterEffect.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Placement.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve {

using watersort::BottleController;
using watersort::Data;
using watersort::GameWaterSort;
using watersort::ReadText;
using watersort::ResultWaterSort;
using watersort::WaterEffect;

namespace {

constexpr Color kAccent = Style::Rgb(0x0EA5E9);
constexpr Color kAccentDark = Style::Rgb(0x0369A1);
constexpr Color kViolet = Style::Rgb(0x7C3AED);
constexpr Color kPanel = Style::Rgb(0x0C4A6E);
constexpr Color kBackgroundTop = Style::Rgb(0x082F49);
constexpr Color kBackgroundBottom = Style::Rgb(0x0E7490);

// The colour of each colour id of the level resource: thirteen that tell apart at a glance.
const std::vector<Color> kColours = {
    Style::Rgb(0xEF4444), Style::Rgb(0x2563EB), Style::Rgb(0x22C55E), Style::Rgb(0xFACC15), Style::Rgb(0xA855F7),
    Style::Rgb(0xF97316), Style::Rgb(0xF472B6), Style::Rgb(0x67E8F9), Style::Rgb(0x92400E), Style::Rgb(0xBEF264),
    Style::Rgb(0xF8FAFC), Style::Rgb(0x64748B), Style::Rgb(0x134E4A)};

const std::vector<std::string> kPraise = {"AWESOME!", "EXCELLENT!", "GREAT JOB!", "WELL DONE!", "PERFECT!",
                                          "BRILLIANT!"};

// The bottle template, in its own units (scale 1, pivot at its centre).
constexpr Vec2 kBottleSize{120, 320};
// Units stack upwards from here: four of them reach -148 + 4 x 58 = 84, which stays below the
// mouth at 140.
constexpr float kUnitBottom = -148;  // the inside of the glass
constexpr float kUnitHeight = 58;
constexpr float kUnitWidth = 72;
constexpr float kMouth = 140;         // the mouth, above the centre
// The board: the bottles' parent sits this far below the screen's centre.
constexpr float kBoardY = -20;

// Water-fall lengths in bottle units, by the units the source keeps (k) and the target holds (depth):
// from the mouth at the tilt's last angle down to the target's surface, for a source that flew the
// 180-unit hop of boards of up to ten bottles at scale 0.9. Crowded boards get their 30 extra.
std::vector<int> FallLengths(int k) {
  // The angle is converted to radians for std::cos. For k = 0 the tilt is 110 degrees and the
  // mouth lies below the centre, giving 300, 242, 184 and 126; for k = 3 it is 74 degrees, giving
  // 387, 329, 271 and 213. A change to the glass sizes or to PourAngle carries through to these
  // lengths.
  const float angle = watersort::TiltClip::PourAngle(k) * 3.14159265f / 180;
  std::vector<int> lengths;
  for (int depth = 0; depth < 4; ++depth)
    lengths.push_back(static_cast<int>(std::lround(180 / 0.9f + kMouth * std::cos(angle) - kUnitBottom -
                                                   kUnitHeight * depth)));
  return lengths;
}

SpritePtr Art(const std::string& file, float size) { return UI::Icon("watersort/" + file, size); }

GameObject* Box(GameObject* parent, const std::string& name, Vec2 position, Vec2 size) {
  return UI::MakeObject(parent, name, position, size);
}

// An image filling its box exactly (units, streams, glass), letting touches through.
Image* Picture(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 at, Vec2 size,
               Color colour = Color::White()) {
  Image* img = UI::MakeImage(parent, name, std::move(sprite), at, size, colour);
  img->preserveAspect = false;
  return img;
}

// ---- the bottle template ----

BottleController* MakeBottle(GameObject* parent, GameObject* overlay) {
  // The root carries the tap target, and Body holds what tilts: glass, water, marks, wave, mouth
  // and stars. The stream goes under the overlay instead, so it is not a child of the bottle and
  // does not move or vanish with it by itself.
  GameObject* go = Box(parent, "Bottle(Clone)", {}, kBottleSize);
  auto* bottle = go->AddComponent<BottleController>();
  GameObject* body = Box(go, "Body", {}, kBottleSize);
  bottle->Body = body->transform();

  Picture(body, "GlassBack", Art("glass_back.svg", 320), {}, kBottleSize);
  for (int k = 0; k < watersort::kBottleCapacity; ++k) {
    // Only the lowest unit has the rounded sprite; the others are plain boxes. Those are 58.5 high
    // on a 58 step, and the half unit of overlap hides the seam where one meets the next.
    Image* unit = Picture(body, "Water" + std::to_string(k), k == 0 ? Art("unit_bottom.svg", 76) : nullptr,
                          {0, kUnitBottom + kUnitHeight * k}, {kUnitWidth, kUnitHeight + (k == 0 ? 0 : 0.5f)});
    // With the pivot on the bottom edge, the position is where the unit starts, and a change of
    // height moves only its top.
    UI::RectOf(unit)->pivot = {0.5f, 0};
    unit->gameObject()->SetActive(false);
    bottle->ListWater.emplace_back(unit);
  }
  // There is one mark more than there are units: mark k is the surface when k units are in the
  // glass. Mark 0 is the bottom at -148 and mark 2 lies at -148 + 116 = -32.
  for (int k = 0; k <= watersort::kBottleCapacity; ++k) {
    GameObject* mark = Box(body, "Mark" + std::to_string(k), {0, kUnitBottom + kUnitHeight * k}, {1, 1});
    bottle->ListMoNeo.emplace_back(mark->transform());
  }
  // The wave must be a child of Body like the marks, because WaterEffect copies a mark's local
  // height straight into its own.
  GameObject* waveGo = Box(body, "Wave", {}, {kUnitWidth, 14});
  UI::RectOf(waveGo)->pivot = {0.5f, 0};
  auto* wave = waveGo->AddComponent<WaterEffect>();
  // The crests are 6 narrower than the water, which leaves 3 on each side, just the default Sway,
  // so they do not slide out past the water's edge.
  wave->ImageWave2 = Picture(waveGo, "Wave2", Art("wave.svg", 152), {0, 4}, {kUnitWidth - 6, 12});
  wave->ImageWave1 = Picture(waveGo, "Wave1", Art("wave.svg", 152), {0, 2}, {kUnitWidth - 6, 12});
  // Mark 0 lies at -148, one below this floor, so a wave that sits there for an emptied bottle is
  // not drawn.
  wave->Floor = kUnitBottom + 1;  // the round bottom: no flat crest there
  waveGo->SetActive(false);
  bottle->EffectSong = wave;

  Image* glass = Picture(body, "ImageBottle", nullptr, {}, kBottleSize);
  bottle->ImageBottle = glass;
  // As a child of Body the mouth point follows the tilt, so its place can be read while the bottle
  // leans.
  bottle->StartWater = Box(body, "Mouth", {0, kMouth}, {1, 1})->transform();

  GameObject* stars = Box(body, "Stars", {0, kMouth + 10}, {10, 10});
  auto* burst = stars->AddComponent<common::BurstEffect>();
  burst->sprite = Art("star.svg", 64);
  burst->count = 8;
  burst->distance = 110;
  burst->size = 30;
  burst->duration = 0.8f;
  bottle->AnimSao = burst;

  // The tap target stays upright with the bottle's flight, a little larger than the glass.
  Image* hit = UI::MakeImage(go, "Button", nullptr, {}, {kBottleSize.x + 20, kBottleSize.y + 20}, Color::Clear());
  // The image is fully transparent and is there only to catch touches, on an area of 140 by 340.
  hit->raycastTarget = true;
  auto* button = hit->gameObject()->AddComponent<Button>();
  // The listener holds a Ref and tests it, so a tap that comes after the bottle is gone does
  // nothing.
  Ref<BottleController> owner(bottle);
  button->onClick.AddListener([owner] {
    if (owner) owner->OnClickBottle();
  });
  bottle->Button = hit->gameObject();

  // The stream hangs from the mouth in the overlay, upright whatever the tilt, in the bottles' scale.
  GameObject* holder = Box(overlay, "Stream", {}, {1, 1});
  Image* fall = Picture(holder, "WaterFall", nullptr, {}, {BottleController::kStreamWidth, 100});
  // The pivot is in the middle of the top edge, so a longer stream grows downwards while its upper
  // end stays at the holder.
  UI::RectOf(fall)->pivot = {0.5f, 1};
  fall->type = Image::Type::Filled;
  fall->fillMethod = Image::FillMethod::Vertical;
  fall->fillOrigin = 1;
  // The holder is switched off rather than the image, so ParentWaterFall is what has to be
  // activated for the stream to appear.
  holder->SetActive(false);
  bottle->ParentWaterFall = UI::RectOf(holder);
  bottle->WaterFall = fall;
  return bottle;
}

// ---- the screen ----

void MakeTopBar(GameObject* go, GameWaterSort* game) {
  // The listeners of both bars capture a plain pointer to the controller. That holds because the
  // buttons are children of the controller's own object and go when it goes; a button placed
  // elsewhere would need a Ref.
  UI::MakeRoundButton(go, "ButtonHome", UI::Icon("common/icons/home.svg", 64), kViolet, {70, -80}, UI::Anchor::TopLeft)
      ->onClick.AddListener([game] { game->OnButtonClose(); });
  UI::MakeRoundButton(go, "ButtonSetting", UI::Icon("common/icons/settings.svg", 64), kViolet, {-70, -80},
                      UI::Anchor::TopRight)
      ->onClick.AddListener([game] { game->OnButtonSetting(); });
  UI::MakeRoundButton(go, "ButtonReset", Art("restart.svg", 64), kAccentDark, {-180, -80}, UI::Anchor::TopRight)
      ->onClick.AddListener([game] { game->OnButtonReset(); });

  game->TextLevel = UI::MakeNamedLabel(go, "TextLevel", "LEVEL 1", {-40, -80}, {300, 64}, Style::TitleSize - 8,
                                       Style::TextOnDark, true, TextAlign::MiddleCenter, UI::Anchor::Top);
  // The smaller label of boards with three rows, whose top row stands higher.
  Text* level2 = UI::MakeNamedLabel(go, "TextLevel2", "LEVEL 1", {-40, -80}, {260, 44}, Style::HeaderSize - 10,
                                    Style::TextOnDarkSoft, true, TextAlign::MiddleCenter, UI::Anchor::Top);
  // Both level labels stand at the same height near the top, so just one of them should be on at a
  // time; the large one is on at first.
  level2->gameObject()->SetActive(false);
  game->TextLevel2 = level2;
  game->TextTutorial = UI::MakeNamedLabel(go, "TextTutorial", "", {0, -172}, {640, 64}, Style::BodySize,
                                          Style::TextOnDark, true, TextAlign::MiddleCenter, UI::Anchor::Top);
}

void MakeBottomBar(GameObject* go, GameWaterSort* game) {
  // Above the banner space at the bottom.
  const float y = Style::BannerSpace + 62;
  Button* undo = UI::MakePillButton(go, "ButtonUndo", "UNDO", kAccentDark, {-150, y}, {250, 92}, UI::Anchor::Bottom);
  undo->onClick.AddListener([game] { game->OnButtonUndo(); });
  // The label moves 14 to the right to make room for the icon at -78. The result of Find is used
  // untested, so the pill button must have a child named "Label".
  UI::RectOf(undo->gameObject()->transform()->Find("Label"))->anchoredPosition = {14, 0};
  Picture(undo->gameObject(), "Icon", Art("undo.svg", 64), {-78, 0}, {44, 44});
  GameObject* badge = Box(undo->gameObject(), "Badge", {112, 34}, {46, 46});
  Picture(badge, "Disc", Style::CircleSprite(), {}, {46, 46}, Style::Danger);
  // The "5" is only a first text, equal to kStartUndos, until the controller writes the stored
  // count.
  game->TextUndo = UI::MakeNamedLabel(badge, "TextUndo", "5", {}, {46, 46}, Style::SmallSize + 2, Style::TextOnDark, true);
  // The video icon covers the same 46 by 46 disc as the number, so it stays off while there is a
  // count to show.
  Image* watch = Picture(badge, "WatchUndo", Art("video.svg", 48), {}, {46, 46});
  watch->gameObject()->SetActive(false);
  game->WatchUndo = watch->gameObject();

  Button* add = UI::MakePillButton(go, "ButtonThemBinh", "BOTTLE", Style::Success, {150, y}, {250, 92},
                                   UI::Anchor::Bottom);
  add->onClick.AddListener([game] { game->OnButtonThemBinh(); });
  UI::RectOf(add->gameObject()->transform()->Find("Label"))->anchoredPosition = {14, 0};
  Picture(add->gameObject(), "Icon", Art("add_bottle.svg", 64), {-78, 0}, {48, 48});
  // Unlike the undo badge, this icon is not handed to the controller and is on from the start, as
  // the extra bottle is paid for with a video.
  Picture(add->gameObject(), "Video", Art("video.svg", 48), {112, 34}, {42, 42});
  game->ButtonThemBinh = add->gameObject();
}

GameWaterSort* MakeGame(GameObject* safe, ResultWaterSort* popup) {
  GameObject* go = UI::MakeStretched(safe, "GameWaterSort");
  auto* game = go->AddComponent<GameWaterSort>();
  game->ResultController = popup;
  // The list number is 4 minus the units the source keeps: ListSizeDepth4 belongs to a source
  // poured empty, ListSizeDepth1 to one that keeps three. Within a list the index is the number of
  // units the target already holds.
  game->ListSizeDepth4 = FallLengths(0);
  game->ListSizeDepth3 = FallLengths(1);
  game->ListSizeDepth2 = FallLengths(2);
  game->ListSizeDepth1 = FallLengths(3);

  GameObject* board = Box(go, "ObjectBottles", {0, kBoardY}, {10, 10});
  // The overlay has the same place and size as the board, so a position means the same in both. It
  // is a separate object made after the board, so that streams, hand and firework are kept apart
  // from the bottles, which are added later.
  GameObject* overlay = Box(go, "BoardOverlay", {0, kBoardY}, {10, 10});
  game->ObjectBottles = board->transform();
  Ref<GameObject> overlayRef(overlay);
  // Bottles are built when the controller asks for them, long after this function has returned, so
  // the overlay is captured as a Ref. If it is gone the result is null, and a caller has to allow
  // for that.
  game->BottlePrefabs = [overlayRef](GameObject* parent) -> BottleController* {
    return overlayRef ? MakeBottle(parent, overlayRef.get()) : nullptr;
  };

  // The picture is 120 tall with its centre 130 up, so its lower edge is 70 above this object.
  // With the object 100 above a bottle's centre that makes 170, which is 10 clear of a glass with
  // a half height of 160 at scale 1.
  GameObject* hand = Box(overlay, "HandTutorial", {}, {96, 120});
  // The fingertip rests just above the glass, the hand object itself 100 units over the bottle.
  Image* finger = Picture(hand, "Hand", Art("hand.svg", 120), {0, 130}, {96, 120});
  finger->transform()->SetLocalRotation(180);  // pointing down at the bottle
  hand->SetActive(false);
  game->HandTutorial = hand;

  // The overlay itself sits at -20, so 120 here puts the firework 100 above the middle of the safe
  // area.
  GameObject* fire = Box(overlay, "EffectFireWork", {0, 120}, {10, 10});
  auto* firework = fire->AddComponent<common::BurstEffect>();
  firework->sprite = Style::RoundedSprite();
  firework->colors = {Style::Rgb(0xFACC15), Style::Rgb(0x38BDF8)};
  firework->count = 22;
  firework->distance = 260;
  firework->size = 18;
  firework->bursts = 4;
  firework->scatter = 260;
  game->EffectFireWork = firework;

  MakeTopBar(go, game);
  MakeBottomBar(go, game);
  return game;
}

// Builds the popup complete but switched off. It returns the component so that the controller can
// be given it as ResultController.
ResultWaterSort* MakeResult(GameObject* canvas) {
  auto* popup = PopupFrame::MakePopup<ResultWaterSort>(canvas, "PopupResult");
  popup->ListStringDone = kPraise;
  GameObject* panel = UI::MakePanel(popup->gameObject(), {600, 600}, kPanel);
  PopupFrame::RaiseBlocker(popup->Che.get());
  // The stars stand at x = -130, 0 and 130; the middle one is larger and 20 higher, which makes a
  // shallow arch.
  for (int i = 0; i < 3; ++i)
    Picture(panel, "Star" + std::to_string(i), Art("star.svg", 128), {-130.0f + 130 * i, i == 1 ? 180.0f : 160.0f},
            i == 1 ? Vec2{130, 130} : Vec2{100, 100});
  UI::MakeNamedLabel(panel, "Title", "LEVEL COMPLETE", {0, 60}, {540, 48}, Style::HeaderSize - 6,
                     Style::TextOnDarkSoft, true);
  // The text stays empty here, because ResultWaterSort::Show draws a word from ListStringDone each
  // time the popup opens.
  popup->TextResult =
      UI::MakeNamedLabel(panel, "TextResult", "", {0, -6}, {540, 72}, Style::TitleSize, Style::Rgb(0xFDE047), true);
  // The three listeners capture the popup as a plain pointer, which holds because their buttons
  // are inside the popup's own object.
  UI::MakePillButton(panel, "ButtonNext", "NEXT", Style::Success, {0, -110}, {400, 96})->onClick.AddListener([popup] {
    popup->OnButtonNext();
  });
  UI::MakePillButton(panel, "ButtonReplay", "REPLAY", kAccent, {-105, -220}, {190, 88})->onClick.AddListener([popup] {
    popup->OnButtonReplay();
  });
  UI::MakePillButton(panel, "ButtonHome", "HOME", kViolet, {105, -220}, {190, 88})->onClick.AddListener([popup] {
    popup->OnButtonHome();
  });
  // Switched off last, once the parts are in place; Show brings it up after a finished board.
  popup->gameObject()->SetActive(false);
  return popup;
}

}  // namespace

// Builds the data object, the game canvas and the popup canvas. The level text is not read here
// but in ReadText::Start, whose early execution order puts it before the controller's first level.
void BuildWaterSortScene(Scene&) {
  GameObject* tables = UI::CreateObject("Data");
  auto* data = tables->AddComponent<Data>();
  // A colour id is an index into this list, so changing the order of kColours recolours the
  // levels.
  data->ListColor = kColours;
  data->ListSpriteCube = {Art("glass.svg", 320)};
  tables->AddComponent<ReadText>();

  GameObject* canvas = UI::MakeCanvas(nullptr, "Canvas");
  UI::MakeGradientBackground(canvas, kBackgroundTop, kBackgroundBottom);
  // The background hangs directly on the canvas and can fill the whole screen, while the controls
  // go under the safe-area object.
  GameObject* safe = UI::MakeStretched(canvas, "Safe");
  safe->AddComponent<SafeArea>();

  // The popup has a canvas of its own with order 100, which puts it above the game's canvas.
  GameObject* popups = UI::MakeCanvas(nullptr, "CanvasPopup", 100);
  // The result popup has to exist before the game, because MakeGame stores the pointer to it in
  // the controller.
  ResultWaterSort* result = MakeResult(popups);
  MakeGame(safe, result);
}

}  // namespace twelve
