// The tile-match scene and all of its scene data: layout, art, colours and texts.
#include "games/tilematch/scene/MorvixScene.h"

#include <string>

#include "games/common/scene/PopupFrame.h"
#include "games/tilematch/rules/DataGame.h"
#include "games/tilematch/rules/LevelInfo.h"
#include "games/tilematch/rules/Progress.h"
#include "games/tilematch/rules/TileMatch.h"
#include "games/tilematch/scene/AdditionButton.h"
#include "games/tilematch/scene/CanvasHelper.h"
#include "games/tilematch/scene/DATA_RESOURCES.h"
#include "games/tilematch/scene/DialogFreeGift.h"
#include "games/tilematch/scene/DialogLevels.h"
#include "games/tilematch/scene/DialogManager.h"
#include "games/tilematch/scene/DialogPause.h"
#include "games/tilematch/scene/FlashEfffect.h"
#include "games/tilematch/scene/GameLayer.h"
#include "games/tilematch/scene/GameMorvix.h"
#include "games/tilematch/scene/Hand.h"
#include "games/tilematch/scene/LevelController.h"
#include "games/tilematch/scene/Lose.h"
#include "games/tilematch/scene/PlayController.h"
#include "games/tilematch/scene/RemoteConfigMorvix.h"
#include "games/tilematch/scene/TileItem.h"
#include "games/tilematch/scene/UiPlay.h"
#include "games/tilematch/scene/Win.h"
#include "games/tilematch/scene/WinEffect.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Placement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve {

using namespace tilematch;

namespace {

// Builds the tile-match scene in code. BuildMorvixScene makes one canvas for play and one for
// popups, adds the controllers and fills their fields with what the helpers above it return. Some
// helpers run once during the build (HUD, tray, boosters, result popups); those for tiles, layers
// and the levels and pause dialogs are handed over as functions to be called later. Click handlers
// that act on an object hold it in a Ref and test it first, so a tap after the object is gone does
// nothing.
constexpr Color kTop = Style::Rgb(0x0E7490);
constexpr Color kBottom = Style::Rgb(0x134E4A);
constexpr Color kAccent = Style::Rgb(0x14B8A6);
constexpr Color kAccentDark = Style::Rgb(0x0F766E);
constexpr Color kCard = Style::Rgb(0x115E59);
constexpr Color kTrayFill = Style::Rgb(0x7C2D12, 0.85f);
constexpr Color kUndoColour = Style::Rgb(0x6366F1);
constexpr Color kHelpColour = Style::Rgb(0xF59E0B);
constexpr Color kRefreshColour = Style::Rgb(0xEC4899);
constexpr Color kBadge = Style::Rgb(0xEF4444);
constexpr Color kDim = Style::Rgb(0xCCFBF1);

// Board and tray share one scale, so a tile keeps its size on its way to the tray. 118 board units a
// cell: seven cells across fit the 720-unit screen at 0.8.
constexpr float kBoardScale = 0.8f;
constexpr float kBoardY = 118;     // the board's middle, from the safe area's middle
constexpr float kTrayY = -314;  // clear of the boosters' stock badges below
// The boosters' row, 130 units tall, sits just above the banner space at the bottom of the screen.
constexpr float kBoostersY = -640 + Style::BannerSpace + 63;
// Less than the 118-unit cell, so neighbours in a row stand 6 board units apart, 4.8 on screen.
constexpr float kTileSize = 112;
constexpr float kIconSize = 80;

SpritePtr Art(const std::string& file, float size) { return UI::Icon("tilematch/" + file, size); }

// Every button of the scene takes the press effect and plays the tile click once: through the effect,
// or (`playsClick` false) through its own handler.
Button* Pressable(Button* b, AdditionButton::EffectType effect = AdditionButton::EffectType::NORMAL,
                  bool playsClick = true) {
  // Each call adds another AdditionButton, so a button passes through here once. The same button
  // comes back, which lets callers chain onClick onto the call.
  auto* press = b->gameObject()->AddComponent<AdditionButton>();
  press->effectType = effect;
  press->playsClick = playsClick;
  return b;
}

Button* NamedButton(GameObject* parent, const std::string& name, const std::string& label, Color accent, Vec2 at,
                    Vec2 size = {360, 92}) {
  return Pressable(UI::MakePillButton(parent, name, label, accent, at, size));
}

Button* RoundButton(GameObject* parent, const std::string& name, SpritePtr icon, Color accent, float size = 88,
                    bool playsClick = true) {
  return Pressable(UI::MakeRoundButton(parent, name, std::move(icon), accent, {}, UI::Anchor::Centre, size),
                   AdditionButton::EffectType::NORMAL, playsClick);
}

Text* Label(GameObject* parent, const std::string& text, Vec2 at, Vec2 size, float fontSize, Color colour,
            bool bold = false) {
  return UI::MakeLabel(parent, text, at, size, fontSize, colour, bold);
}

// A button with a video mark before its label.
Button* VideoButton(GameObject* parent, const std::string& name, const std::string& label, Color accent, Vec2 at) {
  Button* b = NamedButton(parent, name, label, accent, at);
  // The label moves 26 to the right to make room for the mark, which covers x -132 to -88. It is
  // found by the name Label, so that child name has to stay.
  UI::RectOf(b->gameObject()->transform()->Find("Label"))->anchoredPosition = {26, 0};
  UI::MakeImage(b->gameObject(), "Video", Art("video.svg", 48), {-110, 0}, {44, 44});
  return b;
}

// ---- the tile and layer templates ----

TileItem* MakeTile(GameObject* layer) {
  // Makes a bare tile. GameLayer::SetTiles calls its maker through GoGameTile, then sets the
  // position and hands the icon number to SetInfo, so neither is filled in here.
  GameObject* go = UI::CreateObject("Tile(Clone)", layer);
  UI::RectOf(go)->sizeDelta = {kTileSize, kTileSize};
  auto* tile = go->AddComponent<TileItem>();
  Image* face = go->AddComponent<Image>();
  face->sprite = Art("tile.svg", kTileSize);
  // The face spans the whole tile and takes the taps; the State image below measures 1 by 1 and
  // serves only as the button's target.
  face->raycastTarget = true;
  tile->ImageFace = face;
  Image* icon = UI::MakeImage(go, "Icon", nullptr, {0, 4}, {kIconSize, kIconSize});
  tile->ImageIcon = icon;
  GameObject* blur = UI::CreateObject("ImageBlur", go);
  blur->SetActive(false);
  tile->ImageBlur = blur;
  // The button's own look stays clear: a blocked tile shows its shade instead of a faded face.
  Image* state = UI::MakeImage(go, "State", nullptr, {}, {1, 1}, Color::Clear());
  auto* button = go->AddComponent<Button>();
  button->targetGraphic = state;
  tile->Button = button;
  Ref<TileItem> self(tile);
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
  return tile;
}

GameLayer* MakeLayer(GameObject* board) {
  // GoGameTile is left empty here; it has to be set on the layer before SetTiles, which otherwise
  // stops at the first tile.
  GameObject* go = UI::CreateObject("GameLayer(Clone)", board);
  UI::RectOf(go)->sizeDelta = {10, 10};
  return go->AddComponent<GameLayer>();
}

// ---- the HUD, board and tray ----

void MakeStars(GameObject* bar, UiPlay* ui) {
  ui->SpStarW = Art("star_off.svg", 64);
  ui->SpStarY = Art("star_on.svg", 64);
  const float width = 420;
  for (int i = 0; i < 3; ++i) {
    // A threshold is a share of the bar measured from its left end: 0.5 gives -210 + 210 = 0, the
    // middle, and 1 gives 210, the right end. The width has to match the 420 of the Progress
    // object in MakeHud.
    const float x = -width / 2 + width * kStarThresholds[i];
    Image* star = UI::MakeImage(bar, "Star" + std::to_string(i + 1), ui->SpStarW, {x, 0}, {52, 52});
    ui->ImageStars[static_cast<size_t>(i)] = star;
  }
}

void MakeHud(GameObject* safe, GameMorvix* root, PlayController* play, UiPlay*& outUi) {
  GameObject* go = UI::MakeStretched(safe, "UiPlay");
  auto* ui = go->AddComponent<UiPlay>();
  ui->playController = play;
  // Handed back through a reference: BuildMorvixScene passes it on to PlayController, takes the
  // level label from it and gives it to MakeBoosters, which stores the stock texts in it.
  outUi = ui;

  // The back and settings handlers play the click themselves.
  Button* back = RoundButton(go, "ButtonBack", Art("back.svg", 48), Color(1, 1, 1, 0.2f), 88, false);
  // The anchor is a corner or edge of the parent and the offset counts from there: {0, 1} with
  // {70, -70} is 70 in from the top left.
  UI::Pin(UI::RectOf(back->gameObject()), {0, 1}, {70, -70});
  Ref<GameMorvix> r(root);
  back->onClick.AddListener([r] {
    if (r) r->OnButtonBack();
  });
  Button* settings =
      RoundButton(go, "ButtonSetting", UI::Icon("common/icons/settings.svg", 64), Color(1, 1, 1, 0.2f), 88, false);
  UI::Pin(UI::RectOf(settings->gameObject()), {1, 1}, {-170, -70});
  settings->onClick.AddListener([r] {
    if (r) r->OnButtonSetting();
  });
  Button* pause = RoundButton(go, "ButtonPause", Art("pause.svg", 48), Color(1, 1, 1, 0.2f));
  UI::Pin(UI::RectOf(pause->gameObject()), {1, 1}, {-70, -70});
  pause->onClick.AddListener([] {
    // The manager is looked up at the tap, as GameMorvix::Awake is what fills this static. Without
    // a manager or a dialog, no dialog opens.
    if (GameMorvix::DialogManager)
      if (DialogPause* d = GameMorvix::DialogManager->GetDialogPause()) d->Show();
  });

  // The text is a starting value that LevelController::LoadLevel overwrites. The label sits 40
  // left of centre, with two buttons on its right and one on its left.
  Text* level = Label(go, "LEVEL 1", {}, {300, 64}, Style::TitleSize - 8, Style::TextOnDark, true);
  level->gameObject()->name = "TextLevel";
  UI::Pin(UI::RectOf(level->gameObject()), {0.5f, 1}, {-40, -70});
  ui->TextLevel = level;

  GameObject* bar = UI::MakeObject(go, "Progress", {}, {420, 60});
  UI::Pin(UI::RectOf(bar), {0.5f, 1}, {0, -158});
  Image* track = UI::MakeImage(bar, "Track", Style::PillSprite(26), {}, {420, 26}, Color(0, 0, 0, 0.3f));
  track->type = Image::Type::Sliced;
  track->preserveAspect = false;
  Image* fill = UI::MakeImage(bar, "ImageProgress", Style::PillSprite(18), {}, {410, 18}, Style::Rgb(0xFACC15));
  fill->preserveAspect = false;
  // Progress shows by cutting the picture at fillAmount, from 0 for none to 1 for the whole bar,
  // so the rect keeps its size. At 410 by 18 it leaves a rim of 5 at the ends and 4 above and
  // below inside the track.
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  ui->ImageProgress = fill;
  // Stars come last so that they draw over the track and the fill.
  MakeStars(bar, ui);
}

GameObject* MakeTray(GameObject* safe) {
  GameObject* frame = UI::MakePanel(safe, {690, 128}, kTrayFill);
  frame->name = "Tray";
  UI::RectOf(frame)->anchoredPosition = {0, kTrayY};
  // The slots lie at kSlotY inside a scaled object, so the object moves the opposite way by the
  // scaled amount and they end up centred on the frame. With kSlotY 100 it would stand at -314 -
  // 80 = -394, and the slots at -394 + 80 = -314.
  GameObject* tray = UI::MakeObject(safe, "PickedBoard", {0, kTrayY - kSlotY * kBoardScale}, {10, 10});
  tray->transform()->localScale = {kBoardScale, kBoardScale, 1};
  for (int i = 0; i < kTraySlots; ++i)
    UI::MakeImage(tray, "Slot" + std::to_string(i), Art("slot.svg", kTileSize), {SlotX(i), kSlotY},
                      {kTileSize, kTileSize});
  return tray;
}

// One booster: a round button with its icon, its name under it and the stock in a red badge.
Button* MakeBooster(GameObject* row, const std::string& name, const std::string& caption, const char* icon,
                    Color colour, float x, Ref<Text>& stock) {
  Button* b = RoundButton(row, name, Art(icon, 64), colour, 104);
  UI::RectOf(b)->anchoredPosition = {x, 10};
  Label(b->gameObject(), caption, {0, -66}, {180, 28}, Style::SmallSize, Style::TextOnDark, true);
  Image* badge = UI::MakeImage(b->gameObject(), "Badge", Style::CircleSprite(), {38, 38}, {44, 44}, kBadge);
  Text* count = Label(badge->gameObject(), "5", {}, {44, 40}, Style::SmallSize + 2, Style::TextOnDark, true);
  count->gameObject()->name = "Count";
  stock = count;
  return b;
}

void MakeBoosters(GameObject* safe, PlayController* play, UiPlay* ui) {
  GameObject* row = UI::MakeObject(safe, "Boosters", {0, kBoostersY}, {720, 130});
  Ref<PlayController> p(play);
  MakeBooster(row, "ButtonRedo", "UNDO", "undo.svg", kUndoColour, -200, ui->TextRedo)->onClick.AddListener([p] {
    if (p) p->Undo();
  });
  MakeBooster(row, "ButtonHelp", "HELP", "help.svg", kHelpColour, 0, ui->TextHelp)->onClick.AddListener([p] {
    if (p) p->Help();
  });
  MakeBooster(row, "ButtonRefresh", "SHUFFLE", "shuffle.svg", kRefreshColour, 200, ui->TextRefresh)
      ->onClick.AddListener([p] {
        if (p) p->RefreshBoard(true);
      });
  play->Boosters = row;

  GameObject* tut = UI::MakePanel(safe, {600, 96}, kCard);
  tut->name = "TextTut";
  // The banner takes the same place as the booster row and, made later, covers it when both are
  // active. PlayController gets both, which lets it switch between them.
  UI::RectOf(tut)->anchoredPosition = {0, kBoostersY};
  Label(tut, "Tap the lit tiles: match three", {}, {560, 80}, Style::BodySize, Style::TextOnDark, true);
  tut->SetActive(false);
  play->TextTut = tut;
}

// ---- the popups ----

template <class P>
P* Framed(GameObject* canvas, const std::string& name, Vec2 panelSize) {
  // P has to offer BackgroundBlur, _blurColor, Panel and Che. The popup comes back inactive, and
  // its maker goes on filling the panel while it is hidden.
  P* popup = PopupFrame::MakePopup<P>(canvas, name);
  GameObject* go = popup->gameObject();
  popup->BackgroundBlur = go->transform()->Find("Backdrop")->gameObject()->template GetComponent<Image>();
  popup->_blurColor = popup->BackgroundBlur->color;
  GameObject* panel = UI::MakePanel(go, panelSize, kCard);
  panel->name = "Group";
  popup->Panel = panel;
  PopupFrame::RaiseBlocker(popup->Che.get());
  go->SetActive(false);
  return popup;
}

Button* CloseButton(GameObject* panel, Vec2 panelSize) {
  Button* close = RoundButton(panel, "ButtonClose", UI::Icon("common/icons/close.svg", 48), Style::Danger, 76);
  // The centre lies 30 in from the panel's corner: for 600 by 620 it is (270, 280), and the
  // 76-unit circle reaches 8 past both edges.
  UI::RectOf(close)->anchoredPosition = {panelSize.x / 2 - 30, panelSize.y / 2 - 30};
  return close;
}

// A shine sweeping across a pill button under its label, clipped to the pill's straight middle so it
// never shows past the round ends.
void AddShine(Button* button) {
  GameObject* go = button->gameObject();
  const Vec2 size = UI::RectOf(go)->sizeDelta;
  // The round ends are each half the height wide, so the clip loses one height in all: 360 by 92
  // leaves 268 by 92. The button's size has to be set before this.
  GameObject* clip = UI::MakeObject(go, "Shine", {}, {size.x - size.y, size.y});
  // Put behind the label, which then stays readable over the shine.
  clip->transform()->SetAsFirstSibling();
  clip->AddComponent<RectMask2D>();
  // Starts outside the clip: at x 360 for a 360-unit button, while the clip ends at 134.
  // FlashEfffect::Start places it again for the first sweep.
  Image* flash = UI::MakeImage(clip, "Flash", Art("shine.svg", 128), {size.x, 0}, {size.y * 0.7f, size.y});
  flash->raycastTarget = false;
  auto* shine = clip->AddComponent<FlashEfffect>();
  // Gives Sweep its width, since it shares the clip's rect. It can be clear because RectMask2D
  // cuts by the rectangle and not by the picture.
  Image* area = clip->AddComponent<Image>();
  area->color = Color::Clear();
  area->raycastTarget = false;
  shine->Image = area;
  shine->Flash = flash;
}

Win* MakeWin(GameObject* canvas, PlayController* play) {
  auto* win = Framed<Win>(canvas, "Win", {600, 660});
  GameObject* panel = win->Panel.get();
  win->playController = play;
  Label(panel, "LEVEL CLEARED", {0, 250}, {540, 70}, Style::TitleSize, Style::Rgb(0xFACC15), true);
  const char* animals[] = {"animal_cat.svg", "animal_bear.svg", "animal_bunny.svg"};
  for (int i = 0; i < 3; ++i) {
    Image* a = UI::MakeImage(panel, "Animal" + std::to_string(i), Art(animals[i], 150), {-170.0f + 170 * i, 90},
                                 {140, 140});
    win->ImagesAnimal.push_back(a->gameObject());
  }
  Label(panel, "Every tile matched!", {0, -30}, {540, 40}, Style::BodySize, kDim);
  Ref<Win> w(win);
  Button* next = NamedButton(panel, "ButtonNext", "NEXT LEVEL", Style::Success, {0, -130});
  AddShine(next);
  next->onClick.AddListener([w] {
    if (w) w->OnButtonNext();
  });
  NamedButton(panel, "ButtonHome", "HOME", kAccentDark, {0, -240})->onClick.AddListener([w] {
    if (w) w->OnButtonHome();
  });
  return win;
}

Lose* MakeLose(GameObject* canvas, PlayController* play) {
  auto* lose = Framed<Lose>(canvas, "Lose", {600, 760});
  GameObject* panel = lose->Panel.get();
  lose->playController = play;
  Label(panel, "TRAY FULL", {0, 300}, {540, 70}, Style::TitleSize, Style::TextOnDark, true);
  UI::MakeImage(panel, "Art", Art("tray_full.svg", 200), {0, 170}, {240, 168});
  Label(panel, "Watch a video to take three tiles back", {0, 50}, {540, 40}, Style::BodySize, kDim);
  Ref<Lose> l(lose);
  // This only asks for the video. The revive itself arrives at Lose::ReceiveReward through
  // RewardReceivers, so calling Revive from here would give it away unpaid.
  VideoButton(panel, "ButtonRevive", "REVIVE", Style::Rgb(0xDB2777), {0, -50})->onClick.AddListener([l] {
    if (l) l->OnButtonRevive();
  });
  NamedButton(panel, "ButtonReplay", "REPLAY", Style::Warning, {0, -160})->onClick.AddListener([l] {
    if (l) l->OnButtonReplay();
  });
  NamedButton(panel, "ButtonHome", "HOME", kAccentDark, {0, -270})->onClick.AddListener([l] {
    if (l) l->OnButtonHome();
  });
  return lose;
}

DialogFreeGift* MakeFreeGift(GameObject* canvas) {
  const Vec2 size{600, 620};
  auto* gift = Framed<DialogFreeGift>(canvas, "DialogFreeGift", size);
  GameObject* panel = gift->Panel.get();
  Label(panel, "FREE BOOSTERS", {0, 230}, {480, 64}, Style::TitleSize - 8, Style::TextOnDark, true);
  UI::MakeImage(panel, "Gift", Art("gift.svg", 160), {0, 80}, {170, 170});
  Label(panel, "Watch a video: +2 undo, help and shuffle", {0, -50}, {540, 40}, Style::BodySize, kDim);
  Ref<DialogFreeGift> g(gift);
  VideoButton(panel, "ButtonWatch", "WATCH", Style::Rgb(0xDB2777), {0, -170})->onClick.AddListener([g] {
    if (g) g->OnButtonWatch();
  });
  CloseButton(panel, size)->onClick.AddListener([g] {
    if (g) g->OnButtonClose();
  });
  return gift;
}

LevelItem* MakeLevelItem(GameObject* grid, DialogLevels* owner, int i) {
  // Fills rows of four from the top left. Item 6 gets column 2 and row 1, so x is -195 + 260 = 65
  // and y is 260 - 130 = 130.
  const int col = i % 4, row = i / 4;
  GameObject* go = UI::MakeObject(grid, "LevelItem" + std::to_string(i), {-195.0f + 130 * col, 260.0f - 130 * row}, {116, 116});
  auto* item = go->AddComponent<LevelItem>();
  item->owner = owner;
  Image* face = go->AddComponent<Image>();
  face->sprite = Style::RoundedSprite();
  face->type = Image::Type::Sliced;
  face->color = kAccent;
  face->raycastTarget = true;
  // The current level shows in yellow, pulsing.
  Image* current = UI::MakeImage(go, "GoCurrent", Style::RoundedSprite(), {}, {116, 116}, Style::Rgb(0xFACC15));
  current->type = Image::Type::Sliced;
  current->preserveAspect = false;
  // Goes below the label, tick and lock, yet stays above the face: the face belongs to the parent,
  // which draws before its children.
  current->transform()->SetAsFirstSibling();
  item->GoCurrent = current->gameObject();
  Text* label = Label(go, "1", {0, 6}, {110, 56}, Style::HeaderSize, Style::TextOnDark, true);
  label->gameObject()->name = "TextLevel";
  item->TextLevel = label;
  item->GoDone = UI::MakeImage(go, "GoDone", Art("check.svg", 48), {36, -36}, {40, 40})->gameObject();
  // Spans the item and is made after the label and tick, so it darkens both when active; its own
  // padlock, a child, shows undimmed.
  Image* lock = UI::MakeImage(go, "GoLock", Style::RoundedSprite(), {}, {116, 116}, Color(0, 0, 0, 0.4f));
  lock->type = Image::Type::Sliced;
  lock->preserveAspect = false;
  UI::MakeImage(lock->gameObject(), "Lock", Art("lock.svg", 48), {36, -36}, {40, 40});
  item->GoLock = lock->gameObject();
  auto* button = go->AddComponent<Button>();
  item->Button = button;
  Pressable(button);
  Ref<LevelItem> self(item);
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
  return item;
}

DialogLevels* MakeDialogLevels(GameObject* parent) {
  const Vec2 size{640, 980};
  auto* dialog = Framed<DialogLevels>(parent, "DialogLevels", size);
  GameObject* panel = dialog->Panel.get();
  dialog->TextChapter = Label(panel, "CHAPTER 1", {0, 420}, {460, 64}, Style::TitleSize - 8, Style::TextOnDark, true);
  dialog->TextLevel = Label(panel, "LEVEL 1", {0, 362}, {460, 40}, Style::BodySize, kDim, true);
  GameObject* grid = UI::MakeObject(panel, "Levels", {0, -10}, {600, 700});
  for (int i = 0; i < kLevelsPerChapter; ++i) dialog->levelItems.push_back(MakeLevelItem(grid, dialog, i));
  Ref<DialogLevels> d(dialog);
  Button* prev = RoundButton(panel, "ButtonBack", Art("back.svg", 48), kAccentDark, 88);
  UI::RectOf(prev)->anchoredPosition = {-200, -420};
  // A CanvasGroup acts on the circle and its icon together, so the dialog can fade both at once.
  dialog->ButtonBack = prev->gameObject()->AddComponent<CanvasGroup>();
  prev->onClick.AddListener([d] {
    if (d) d->OnButtonBack();
  });
  Button* next = RoundButton(panel, "ButtonNext", Art("back.svg", 48), kAccentDark, 88);
  UI::RectOf(next)->anchoredPosition = {200, -420};
  // The forward arrow is the back arrow turned half round. Only the Icon child turns, found by
  // that name.
  UI::RectOf(next->gameObject()->transform()->Find("Icon"))->SetLocalRotation(180);
  dialog->ButtonNext = next->gameObject()->AddComponent<CanvasGroup>();
  next->onClick.AddListener([d] {
    if (d) d->OnButtonNext();
  });
  CloseButton(panel, size)->onClick.AddListener([d] {
    if (d) d->Hide();
  });
  return dialog;
}

// One switch row of the pause dialog: its name and an on/off switch.
Button* SwitchRow(GameObject* panel, const std::string& name, const std::string& caption, float y,
                  Ref<GameObject>& on, Ref<GameObject>& off) {
  Label(panel, caption, {-110, y}, {300, 50}, Style::ButtonSize, Style::TextOnDark, true)->alignment =
      TextAlign::MiddleLeft;
  GameObject* go = UI::MakeObject(panel, name, {170, y}, {130, 70});
  // An invisible surface over the whole 130 by 70 switch takes the taps, so they count whichever
  // picture is showing.
  Image* hit = go->AddComponent<Image>();
  hit->color = Color::Clear();
  hit->raycastTarget = true;
  // Both pictures lie on the same spot and start active; the dialog receives them through on and
  // off and has to keep one of them hidden.
  on = UI::MakeImage(go, "On", UI::Icon("common/icons/switch_on.svg", 128), {}, {120, 64})->gameObject();
  off = UI::MakeImage(go, "Off", UI::Icon("common/icons/switch_off.svg", 128), {}, {120, 64})->gameObject();
  return Pressable(go->AddComponent<Button>());
}

DialogPause* MakeDialogPause(GameObject* parent) {
  const Vec2 size{620, 980};
  auto* dialog = Framed<DialogPause>(parent, "DialogPause", size);
  GameObject* panel = dialog->Panel.get();
  Ref<DialogPause> d(dialog);
  Label(panel, "PAUSED", {0, 420}, {460, 64}, Style::TitleSize, Style::TextOnDark, true);
  SwitchRow(panel, "ButtonSound", "SOUND", 300, dialog->GoSoundOn, dialog->GoSoundOff)->onClick.AddListener([d] {
    if (d) d->OnButtonSound();
  });
  SwitchRow(panel, "ButtonVibrate", "VIBRATE", 210, dialog->GoVibOn, dialog->GoVibOff)->onClick.AddListener([d] {
    if (d) d->OnButtonVibrate();
  });
  SwitchRow(panel, "ButtonDarkMode", "DARK MODE", 120, dialog->DarkModeOn, dialog->DarkModeOff)
      ->onClick.AddListener([d] {
        if (d) d->OnButtonDarkMode();
      });
  Label(panel, "LANGUAGE", {-110, 30}, {300, 50}, Style::ButtonSize, Style::TextOnDark, true)->alignment =
      TextAlign::MiddleLeft;
  Button* lang = NamedButton(panel, "ButtonLANG", "ENGLISH", kAccentDark, {150, 30}, {220, 70});
  dialog->CurrentLANG = lang->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<Text>();
  lang->onClick.AddListener([d] {
    if (d) d->OnButtonLANG();
  });
  NamedButton(panel, "ButtonReplay", "REPLAY", Style::Warning, {0, -90})->onClick.AddListener([d] {
    if (d) d->OnButtonReplay();
  });
  // Object names and labels part ways here: ButtonResume reads LEVELS and calls OnButtonResume,
  // while ButtonPause reads CONTINUE and just hides the dialog.
  NamedButton(panel, "ButtonResume", "LEVELS", Style::Success, {0, -200})->onClick.AddListener([d] {
    if (d) d->OnButtonResume();
  });
  NamedButton(panel, "ButtonRate", "RATE US", kUndoColour, {0, -310})->onClick.AddListener([d] {
    if (d) d->OnButtonRate();
  });
  NamedButton(panel, "ButtonPause", "CONTINUE", kAccent, {0, -420})->onClick.AddListener([d] {
    if (d) d->Hide();
  });
  CloseButton(panel, size)->onClick.AddListener([d] {
    if (d) d->Hide();
  });

  // The language chooser covers the panel; a tap on it (outside a language) closes it.
  GameObject* chooser = UI::MakePanel(panel, {560, 900}, Style::Rgb(0x042F2E));
  // Made after the other parts of the panel, so it draws over them, the close button included. As
  // a child of the panel it also vanishes with it.
  chooser->name = "GoChooseLANG";
  Image* hit = chooser->AddComponent<Image>();
  hit->color = Color::Clear();
  hit->raycastTarget = true;
  // A tap anywhere on the chooser closes it: it clicks, but the whole panel does not shrink.
  Pressable(chooser->AddComponent<Button>(), AdditionButton::EffectType::NOEFF)->onClick.AddListener([d] {
    if (d) d->HideChooser();
  });
  for (int i = 0; i < static_cast<int>(TextData::LANGUAGE.size()); ++i) {
    std::string name = TextData::LANGUAGE[static_cast<size_t>(i)];
    std::string upper;
    // Raises ASCII letters only, 'a' (97) to 'A' (65); other bytes, such as those of accented
    // letters in UTF-8, pass through unchanged.
    for (char c : name) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    // Rows are 84 apart and 72 high. The chooser reaches down to -450: a tenth button ends at
    // -412, but an eleventh would be centred at -460, outside it.
    Button* b = NamedButton(chooser, "Lang" + name, upper, kAccentDark, {0, 380.0f - 84 * i}, {360, 72});
    // The index is captured by value, so each button keeps its own place in TextData::LANGUAGE.
    b->onClick.AddListener([d, i] {
      if (d) d->SetLang(i);
    });
  }
  dialog->GoChooseLANG = chooser;
  chooser->SetActive(false);
  return dialog;
}

}  // namespace

void BuildMorvixScene(Scene&) {
  GameObject* canvas = UI::MakeCanvas(nullptr, "Canvas");
  UI::MakeGradientBackground(canvas, kTop, kBottom);
  GameObject* safe = UI::MakeStretched(canvas, "Safe");
  canvas->AddComponent<CanvasHelper>()->SafeAreaTransform = UI::RectOf(safe);

  GameObject* popups = UI::MakeCanvas(nullptr, "CanvasPopup", 100);
  popups->AddComponent<CanvasHelper>();

  GameObject* rootGo = UI::MakeStretched(safe, "GameMorvix");
  auto* root = rootGo->AddComponent<GameMorvix>();
  rootGo->AddComponent<RemoteConfigMorvix>();
  GameObject* dialogs = UI::MakeStretched(popups, "Dialogs");
  GameObject* managerGo = UI::MakeStretched(rootGo, "DialogManager");
  auto* manager = managerGo->AddComponent<DialogManager>();
  manager->ParentDialog = dialogs;
  // The makers are stored, not called, so neither dialog is built here, unlike the win, lose and
  // gift popups at the end.
  manager->LevelsPrefab = MakeDialogLevels;
  manager->PausePrefab = MakeDialogPause;

  GameObject* playGo = UI::MakeStretched(safe, "PlayController");
  auto* play = playGo->AddComponent<PlayController>();
  auto* levels = playGo->AddComponent<LevelController>();
  levels->playController = play;
  play->levelController = levels;
  // Loaded in number order, so SpritesIcon[n] holds the file numbered n, from 0 to ICON_COUNT - 1.
  for (int i = 0; i < DATA_RESOURCES::ICON_COUNT; ++i)
    play->SpritesIcon.push_back(UI::Icon(
        DATA_RESOURCES::ICON_PREFIX + std::to_string(i) + DATA_RESOURCES::ICON_SUFFIX, kIconSize));
  play->GoGameLayer = MakeLayer;
  play->GoGameTile = MakeTile;

  UiPlay* ui = nullptr;
  // Has to run before the lines that read ui, here and in MakeBoosters; until then it is null.
  MakeHud(safe, root, play, ui);
  play->uiPlay = ui;
  levels->TextLevel = ui->TextLevel;

  // The board's origin stands one scaled cell above kBoardY: with 118-unit cells, 118 + 118 * 0.8
  // = 212.4. Parts under Safe draw in the order they are made, so the tray lies over the board and
  // the hand, made last, over both.
  GameObject* board = UI::MakeObject(safe, "GameBoard", {0, kBoardY + kCell * kBoardScale}, {10, 10});
  board->transform()->localScale = {kBoardScale, kBoardScale, 1};
  play->GameBoard = board;
  play->PickedBoard = MakeTray(safe);
  MakeBoosters(safe, play, ui);

  GameObject* effect = UI::MakeObject(safe, "WinEffect", {0, kBoardY}, {10, 10});
  auto* burst = effect->AddComponent<WinEffect>();
  burst->star = Art("star_on.svg", 64);
  effect->SetActive(false);
  play->WinEffect = effect;

  GameObject* handGo = UI::MakeObject(safe, "Hand", {}, {96, 96});
  auto* hand = handGo->AddComponent<Hand>();
  hand->SpNormal = Art("hand.svg", 96);
  hand->SpClick = Art("hand_click.svg", 96);
  // The fingertip sits on the tile; the picture hangs below and to the right of it.
  Image* handImage = UI::MakeImage(handGo, "ImageHand", hand->SpNormal, {30, -40}, {96, 96});
  hand->ImageHand = handImage;
  handGo->SetActive(false);
  play->hand = hand;

  play->win = MakeWin(popups, play);
  play->lose = MakeLose(popups, play);
  DialogFreeGift* gift = MakeFreeGift(popups);
  play->freeGift = gift;
  // PlayController holds the same dialog; this link is the one GameMorvix pays the video reward
  // through. Without it a finished video would give nothing.
  root->FreeGift = gift;
}

}  // namespace twelve
