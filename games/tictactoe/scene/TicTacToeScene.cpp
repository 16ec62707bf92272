// The tic-tac-toe scene and all of its scene data: layout, art, colours and texts.
#include "games/tictactoe/scene/TicTacToeScene.h"

#include <string>

#include "games/common/scene/DifficultyChooserView.h"
#include "games/common/scene/DifficultyTargets.h"
#include "games/common/scene/PopupFrame.h"
#include "games/common/scene/PopupSelectDiffiCulty.h"
#include "games/tictactoe/rules/BoardConfig.h"
#include "games/tictactoe/scene/BoardController.h"
#include "games/common/scene/BurstEffect.h"
#include "games/tictactoe/scene/CellController.h"
#include "games/tictactoe/scene/MapTicTacToe.h"
#include "games/tictactoe/scene/ResultTicTacToe.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagedScroller.h"
#include "platform/ui/Placement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve {

using tictactoe::BoardController;
using common::BurstEffect;
using tictactoe::CellController;
using tictactoe::MapTicTacToe;
using tictactoe::ResultTicTacToe;
using tictactoe::kArtCount;

namespace {

constexpr Color kAccent = Style::Rgb(0xF43F5E);
constexpr Color kAccentDark = Style::Rgb(0xBE123C);
constexpr Color kIndigo = Style::Rgb(0x4F46E5);
constexpr Color kViolet = Style::Rgb(0x7C3AED);
constexpr Color kO = Style::Rgb(0x22D3EE);
constexpr Color kX = Style::Rgb(0xF43F5E);
constexpr Color kCardDark = Style::Rgb(0x312E81);
constexpr float kBoardSize = 672;  // the board art, with 16 units of rim round the 640-unit grid
constexpr float kGrid = 640;
// The shell shows its banner over the bottom of every game scene: the menu and the board keep their
// controls above the lowest `Style::BannerSpace` units.
const char* const kBoardArt[kArtCount] = {"tictactoe/board0.svg", "tictactoe/board1.svg", "tictactoe/board2.svg",
                                          "tictactoe/board3.svg"};

// Adds the game's art folder, so callers pass bare file names; shared icons go through UI::Icon
// with their full path.
SpritePtr Art(const std::string& file, float size) { return UI::Icon("tictactoe/" + file, size); }

// A moving sheen across a button, clipped to it.
GameObject* Shine(Button* button) {
  button->gameObject()->AddComponent<RectMask2D>();
  SpritePtr strip = Sprite::Polygon({{24, 0}, {60, 0}, {36, 96}, {0, 96}}, {60, 96});
  // The start at -250 matches the one MapTicTacToe::OnEnable sets. The buttons are 440 wide and
  // the strip 60, so at 250 to either side its centre is 220 + 30 from the middle and the strip is
  // just outside the mask.
  Image* img = UI::MakeImage(button->gameObject(), "Shine", strip, {-250, 0}, {60, 96}, Color(1, 1, 1, 0.28f));
  img->preserveAspect = false;
  // First among the siblings, so the sheen is drawn beneath the button's label.
  img->transform()->SetAsFirstSibling();
  return img->gameObject();
}

// ---- the cell template ----

CellController* MakeCell(GameObject* parent) {
  GameObject* go = UI::CreateObject("Cell(Clone)", parent);
  auto* cell = go->AddComponent<CellController>();
  // The cell's own rect and both marks are resized later by CellController::SetSize, so the 100 x
  // 100 given to the marks below is only a starting value.
  cell->Rect = UI::RectOf(go);
  // "Empty" takes the touches of an empty cell; the marks take them once placed (their parent is the
  // cell either way).
  Image* empty = UI::MakeImage(go, "Empty", nullptr, {}, {}, Color(1, 1, 1, 0.0f));
  UI::RectOf(empty)->StretchToParent();
  // The image is fully transparent, yet it must stay a raycast target: it is what a finger hits on
  // a free cell. placeMove switches it off and the mark takes over.
  empty->raycastTarget = true;
  cell->Empty = empty->gameObject();
  Image* o = UI::MakeImage(go, "o", Art("mark_o.svg", 128), {}, {100, 100});
  o->raycastTarget = true;
  // Both marks start hidden, which agrees with SoHuu being 0 and the label reading "0".
  o->gameObject()->SetActive(false);
  cell->ImageO = o->gameObject();
  Image* x = UI::MakeImage(go, "x", Art("mark_x.svg", 128), {}, {100, 100});
  x->raycastTarget = true;
  x->gameObject()->SetActive(false);
  cell->ImageX = x->gameObject();
  Text* state = UI::MakeNamedLabel(go, "State", "0", {}, {40, 40}, 20, Style::TextOnDark);
  state->gameObject()->SetActive(false);  // the state in words, for tools; never drawn
  cell->State = state;
  return cell;
}

// ---- the board ----

// One side's badge: a card that dims while the other side moves, with its mark that pulses.
void MakeTurnBadge(GameObject* parent, const std::string& name, Vec2 at, const char* mark, Color tone,
                   Ref<CanvasGroup>& group, Ref<GameObject>& pulse, Ref<Text>& label) {
  GameObject* card = UI::MakePanel(parent, {300, 120}, kCardDark);
  card->name = name;
  UI::RectOf(card)->anchoredPosition = at;
  // The group sits on the card itself, so a single alpha dims the ring, the mark and the label
  // together.
  group = card->AddComponent<CanvasGroup>();
  Image* ring =
      UI::MakeImage(card, "Ring", Style::CircleSprite(), {-90, 0}, {92, 92}, Color(tone.r, tone.g, tone.b, 0.25f));
  Image* img = UI::MakeImage(ring->gameObject(), "Mark", Art(mark, 96), {}, {72, 72});
  // Only the mark is handed out for pulsing, so the ring behind it keeps its size.
  pulse = img->gameObject();
  // Left empty here; the caller stores the label in the board, which has to supply the player's
  // name.
  label = UI::MakeLabel(card, "", {50, 0}, {170, 60}, Style::BodySize, Style::TextOnDark, true);
}

void MakeBoard(GameObject* safe, MapTicTacToe* map, ResultTicTacToe* popup) {
  GameObject* go = UI::MakeStretched(safe, "GameTicTacToe");
  auto* board = go->AddComponent<BoardController>();
  // The links run both ways: the board needs the popup and the menu needs the board, so the menu
  // and the popup must exist before this function is called.
  board->PopupResult = popup;
  map->GameBoard = board;

  UI::MakeRoundButton(go, "ButtonBack", Art("back.svg", 48), kViolet, {70, -70}, UI::Anchor::TopLeft)
      ->onClick.AddListener([board] { board->OnButtonBack(); });
  Text* caption = UI::MakeLabel(go, "MEDIUM MODE", {}, {440, 60}, Style::HeaderSize, Style::TextOnDark, true);
  UI::Pin(caption->gameObject(), UI::Anchor::Top, {0, -70});
  board->TextDifficult = caption;

  GameObject* xien = UI::MakeObject(go, "XienPanel", {}, {260, 48});
  UI::Pin(xien, UI::Anchor::Top, {0, -140});
  board->XienPanel = xien;
  // One pill for each winning length from 3 to 6, named Xien3 to Xien6. All four lie on the same
  // spot and are built active, so they are only readable when a single one is left showing.
  for (int n = 3; n <= 6; ++n) {
    Image* pill = UI::MakeImage(xien, "Xien" + std::to_string(n), Style::PillSprite(48), {}, {260, 48}, kAccent);
    pill->type = Image::Type::Sliced;
    pill->preserveAspect = false;
    UI::MakeLabel(pill->gameObject(), std::to_string(n) + " IN A ROW", {}, {240, 40}, Style::SmallSize + 2,
                  Style::TextOnDark, true);
  }

  // The badges are 300 wide with centres at 170 on either side, which leaves a gap of 40 between
  // them. The references filled in are the board's own fields, O's first and X's second.
  MakeTurnBadge(go, "IconO", {-170, 410}, "mark_o.svg", kO, board->IconO, board->ScaleO, board->TextPlayer1);
  MakeTurnBadge(go, "IconX", {170, 410}, "mark_x.svg", kX, board->IconX, board->ScaleX, board->TextPlayer2);

  // No sprite yet, because the art depends on the game chosen; the loop below loads one picture
  // for each art index into BoardImage.
  Image* image = UI::MakeImage(go, "ImageBoard", nullptr, {0, -8}, {kBoardSize, kBoardSize});
  image->preserveAspect = false;
  board->ImageBoard = image;
  for (int art = 0; art < kArtCount; ++art) {
    // The pitch is the width of one cell, and the start values are the centre of the top left cell
    // measured from the middle of the grid. A side of 10 would give a pitch of 64, startX -320 +
    // 32 = -288 and startY 288.
    const float pitch = kGrid / tictactoe::ArtSide(art);
    board->BoardImage[art] = UI::Icon(kBoardArt[art], kBoardSize);
    board->sizeChessBox[art] = pitch;
    board->startX[art] = -kGrid / 2 + pitch / 2;
    board->startY[art] = kGrid / 2 - pitch / 2;
  }
  // The board receives the function itself rather than a finished cell, so each call builds a
  // fresh one under the parent it is given.
  board->CellTemplate = MakeCell;

  // Children of the board image, as are the win lines and the spark, so all of their positions are
  // measured from the centre of the board.
  Image* previewO = UI::MakeImage(image->gameObject(), "PreviewO", Art("preview_o.svg", 128), {}, {100, 100});
  Image* previewX = UI::MakeImage(image->gameObject(), "PreviewX", Art("preview_x.svg", 128), {}, {100, 100});
  previewO->gameObject()->SetActive(false);
  previewX->gameObject()->SetActive(false);
  board->ImageO = previewO->gameObject();
  board->ImageX = previewX->gameObject();

  // Both win lines are set up alike; the third value of each tuple points to the board field that
  // receives the finished image.
  for (auto [name, file, slot] : {std::tuple{"LineWinO", "line_o.svg", &board->LineWinO},
                                  std::tuple{"LineWinX", "line_x.svg", &board->LineWinX}}) {
    Image* line = UI::MakeImage(image->gameObject(), name, Art(file, 256), {}, {36, 200});
    // Replaces the square icon passed just above with a tall 32 x 256 sprite that has its own
    // border.
    line->sprite = Sprite::FromFile(std::string("tictactoe/") + file, {32, 256})->WithBorder({14, 14, 14, 14});
    line->preserveAspect = false;
    line->type = Image::Type::Filled;
    // A vertical fill lets the line be drawn gradually along its length by raising fillAmount.
    line->fillMethod = Image::FillMethod::Vertical;
    line->fillOrigin = 1;  // from the top: the end the spark starts from
    line->gameObject()->SetActive(false);
    *slot = line;
  }
  Image* spark = UI::MakeImage(image->gameObject(), "MoveEffect", Art("spark.svg", 128), {}, {96, 96});
  spark->gameObject()->SetActive(false);
  board->MoveEffect = spark->gameObject();
  // The object has no picture of its own; it only marks the place where the burst starts.
  GameObject* sparks = UI::MakeObject(image->gameObject(), "EffectWin", {}, {10, 10});
  auto* effectWin = sparks->AddComponent<BurstEffect>();
  effectWin->sprite = Art("star.svg", 64);
  effectWin->count = 18;
  effectWin->distance = 260;
  effectWin->size = 34;
  board->EffectWin = effectWin;

  // The board art is 672 high and centred at -8, so its lower edge lies at -344. The timer, 56
  // high and centred at -372, begins exactly there; the hint and the undo button follow below it.
  Text* timer = UI::MakeNamedLabel(go, "TextTime", "5", {0, -372}, {200, 56}, Style::TitleSize, Style::Warning, true);
  timer->mono = true;
  timer->gameObject()->SetActive(false);
  board->TextTime = timer;
  Text* hint = UI::MakeNamedLabel(go, "TextTutorial", "Play within the time, or a cell is picked for you", {0, -412},
                                  {640, 32}, Style::SmallSize, Style::TextOnDarkSoft);
  hint->gameObject()->SetActive(false);
  board->TextTutorial = hint;

  Button* undo = UI::MakePillButton(go, "ButtonUndo", "UNDO", kIndigo, {0, -480}, {300, 84});
  // Moves the text to the right to make room for the video icon on the left. The child is looked
  // up by name and used without a check, so the pill button has to keep calling it "Label".
  UI::RectOf(undo->gameObject()->transform()->Find("Label"))->anchoredPosition = {24, 0};
  UI::MakeImage(undo->gameObject(), "Video", Art("video.svg", 48), {-90, 0}, {44, 44});
  undo->onClick.AddListener([board] { board->OnButtonUndo(); });

  // Placed at the same -8 as the board image, so the fireworks are centred on the board.
  GameObject* fire = UI::MakeObject(go, "FireWork", {0, -8}, {10, 10});
  auto* firework = fire->AddComponent<BurstEffect>();
  firework->sprite = Style::RoundedSprite();
  firework->colors = {Style::Rgb(0xFACC15), Style::Rgb(0xF472B6)};
  firework->count = 22;
  firework->distance = 240;
  firework->size = 18;
  firework->bursts = 4;
  firework->scatter = 240;
  board->FireWork = firework;

  // The scene opens on the menu, so the board stays off until a game is started.
  go->SetActive(false);
}

// ---- the menu ----

void MakePage(GameObject* content, int page) {
  // The card reads the same setup table as MapTicTacToe::Create, so the size and winning length
  // shown on a page are those of the game it starts.
  const tictactoe::BoardSetup setup = tictactoe::FreeGameSetup(page);
  // Each page is 720 wide and is placed by its centre: page 0 at 360, page 1 at 1080, page 2 at
  // 1800.
  GameObject* slot = UI::MakeObject(content, "Page" + std::to_string(page), {720.0f * page + 360, 0}, {720, 520});
  RectTransform* rt = UI::RectOf(slot);
  // Anchored to the left edge of the content, because the x values above are counted from there.
  rt->anchorMin = rt->anchorMax = {0, 0.5f};
  GameObject* card = UI::MakePanel(slot, {480, 500}, kCardDark);
  // The picture is chosen by the setup's board index and not by the page number, since the two
  // need not be equal.
  UI::MakeImage(card, "Art", UI::Icon(kBoardArt[setup.Board], 340), {0, 60}, {340, 340});
  const std::string side = std::to_string(setup.cellNumber);
  UI::MakeLabel(card, side + " x " + side, {0, -150}, {440, 56}, Style::HeaderSize, Style::TextOnDark, true);
  UI::MakeLabel(card, std::to_string(setup.numberToWin) + " IN A ROW TO WIN", {0, -200}, {440, 36}, Style::SmallSize,
                Style::TextOnDarkSoft);
}

void MakeMenu(GameObject* safe, MapTicTacToe*& outMap) {
  GameObject* go = UI::MakeStretched(safe, "MenuTicTacToe");
  auto* map = go->AddComponent<MapTicTacToe>();
  // Handed back through the parameter because the board and the difficulty chooser are attached to
  // the menu later.
  outMap = map;

  UI::MakeRoundButton(go, "ButtonBack", Art("back.svg", 48), kViolet, {70, -70}, UI::Anchor::TopLeft)
      ->onClick.AddListener([map] { map->OnButtonBack(); });
  UI::MakeRoundButton(go, "ButtonSetting", UI::Icon("common/icons/settings.svg", 64), kViolet, {-70, -70},
                      UI::Anchor::TopRight)
      ->onClick.AddListener([map] { map->OnButtonSetting(); });
  Image* logo = UI::MakeImage(go, "Logo", UI::Icon("common/icons/tictactoe.svg", 128), {}, {88, 88});
  UI::Pin(logo->gameObject(), UI::Anchor::Top, {0, -70});
  Text* title = UI::MakeLabel(go, "TIC TAC TOE", {}, {600, 70}, Style::TitleSize, Style::TextOnDark, true);
  UI::Pin(title->gameObject(), UI::Anchor::Top, {0, -170});

  GameObject* view = UI::MakeObject(go, "ScrollTicTacToe", {0, 150}, {720, 520});
  view->AddComponent<RectMask2D>();
  view->AddComponent<Image>()->color = Color::Clear();
  auto* scroller = view->AddComponent<PagedScroller>();
  GameObject* content = UI::MakeObject(view, "Content", {}, {720.0f * kArtCount, 520});
  RectTransform* crt = UI::RectOf(content);
  crt->anchorMin = crt->anchorMax = {0, 0.5f};
  // With the pivot on the left edge, the content at x 0 shows page 0, and moving it left by 720
  // brings in the next page.
  crt->pivot = {0, 0.5f};
  for (int p = 0; p < kArtCount; ++p) MakePage(content, p);
  scroller->content = crt;
  scroller->viewport = UI::RectOf(view);
  map->ScrollTicTacToe = scroller;

  // Page dots and arrows.
  GameObject* dots = UI::MakeObject(go, "PageDots", {0, -132}, {160, 24});
  std::vector<Ref<Image>> dotImages;
  // With four pages the dots stand at -54, -18, 18 and 54, evenly spaced about the middle.
  for (int p = 0; p < kArtCount; ++p)
    dotImages.emplace_back(
        UI::MakeImage(dots, "Dot" + std::to_string(p), Style::CircleSprite(), {-54.0f + 36 * p, 0}, {18, 18}));
  // The lambda keeps its own copy of the references, since it outlives this function as a
  // listener, and it tests each dot before colouring it.
  auto paint = [dotImages](int page) {
    for (int p = 0; p < static_cast<int>(dotImages.size()); ++p)
      if (dotImages[p]) dotImages[p]->color = p == page ? Style::TextOnDark : Color(1, 1, 1, 0.35f);
  };
  // The first dot is lit by hand so that the row is right before any page change; after that the
  // scroller's event repaints it, including when MapTicTacToe::Start returns to the last page.
  paint(0);
  scroller->onPageChanged.AddListener(paint);
  Ref<PagedScroller> pager(scroller);
  for (auto [name, x, step] : {std::tuple{"ButtonPrev", -310.0f, -1}, std::tuple{"ButtonNext", 310.0f, 1}}) {
    Button* arrow = UI::MakeRoundButton(go, name, Art("back.svg", 48), Color(1, 1, 1, 0.18f), {x, 150});
    // Both arrows use the same back icon, so the one that steps forward is turned half round.
    if (step > 0) UI::RectOf(arrow->gameObject()->transform()->Find("Icon"))->SetLocalRotation(180);
    arrow->onClick.AddListener([pager, step] {
      // The step is not limited here: on page 0 the left arrow asks for page -1, so the range is
      // left to GoToPage.
      if (pager) pager->GoToPage(pager->currentPage() + step);
    });
  }

  Button* pve = UI::MakePillButton(go, "ButtonPvE", "VS COMPUTER", kAccent, {0, -200}, {440, 96});
  pve->onClick.AddListener([map] { map->OnButtonPvE(); });
  Button* pvp = UI::MakePillButton(go, "ButtonPvP", "TWO PLAYERS", kIndigo, {0, -310}, {440, 96});
  pvp->onClick.AddListener([map] { map->OnButtonPvP(); });
  Button* campaign = UI::MakePillButton(go, "ButtonCampain", "CAMPAIGN", Style::Rgb(0xD97706), {0, -420}, {440, 96});
  campaign->onClick.AddListener([map] { map->OnButtonCampain(); });
  // The order matters: MapTicTacToe::OnEnable gives these strips delays of 2, 3 and 4 seconds, so
  // the sheen passes down the buttons from top to bottom.
  map->EffectButton = {Shine(pve), Shine(pvp), Shine(campaign)};

  // This text only stands until ShowCampaignProgress writes the real level.
  Text* level = UI::MakeLabel(go, "LEVEL 1 / 30", {0, -490}, {440, 34}, Style::SmallSize, Style::TextOnDarkSoft, true);
  map->TextCampain = level;
  Image* track = UI::MakeImage(go, "CampainTrack", Style::PillSprite(14), {0, -518}, {360, 14}, Color(1, 1, 1, 0.2f));
  track->type = Image::Type::Sliced;
  track->preserveAspect = false;
  // Made after the track and at the same centre, so it lies on top. At 346 x 8 inside 360 x 14 it
  // leaves a rim of 7 at the ends and 3 above and below.
  Image* fill = UI::MakeImage(go, "CampainFill", nullptr, {0, -518}, {346, 8}, Style::Warning);
  fill->preserveAspect = false;
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  map->CampainFill = fill;
}

// ---- the popups ----

ResultTicTacToe* MakeResult(GameObject* canvas) {
  auto* popup = PopupFrame::MakePopup<ResultTicTacToe>(canvas, "PopupResult");
  GameObject* go = popup->gameObject();
  GameObject* panel = UI::MakePanel(go, {600, 720}, kCardDark);
  // Che is not assigned in this function, so MakePopup must have filled it in by now.
  PopupFrame::RaiseBlocker(popup->Che.get());
  // The trophy and the shield share one place; SetBoard shows one and hides the other.
  popup->BoardWin = UI::MakeImage(panel, "BoardWin", Art("trophy.svg", 220), {0, 170}, {220, 220})->gameObject();
  popup->BoardLose = UI::MakeImage(panel, "BoardLose", Art("shield.svg", 220), {0, 170}, {220, 220})->gameObject();
  Text* result =
      UI::MakeNamedLabel(panel, "TextResult", "", {0, 10}, {540, 72}, Style::TitleSize, Style::TextOnDark, true);
  popup->TextResult = result;
  Button* next = UI::MakePillButton(panel, "ButtonNext", "NEXT LEVEL", Style::Success, {0, -120}, {400, 96});
  next->onClick.AddListener([popup] { popup->OnButtonNext(); });
  popup->ButtonNext = next->gameObject();
  // Placed exactly where the Next button is, which works because SetButton never shows both.
  Button* replay = UI::MakePillButton(panel, "ButtonReplay", "REPLAY", kAccent, {0, -120}, {400, 96});
  replay->onClick.AddListener([popup] { popup->OnButtonReplay(); });
  popup->ButtonReplay = replay->gameObject();
  Button* home = UI::MakePillButton(panel, "ButtonHome", "HOME", kViolet, {0, -240}, {400, 96});
  home->onClick.AddListener([popup] { popup->OnButtonHome(); });
  // Hidden until ResultTicTacToe::Show brings it up at the end of a game.
  go->SetActive(false);
  return popup;
}

}  // namespace

void BuildTicTacToeScene(Scene&) {
  GameObject* canvas = UI::MakeCanvas(nullptr, "Canvas");
  UI::MakeGradientBackground(canvas, Style::Rgb(0x1E1B4B), Style::Rgb(0x831843));
  GameObject* safe = UI::MakeStretched(canvas, "Safe");
  safe->AddComponent<SafeArea>();

  // The popups get a canvas of their own, outside the safe-area object, so they are laid out apart
  // from the menu and the board.
  GameObject* popups = UI::MakeCanvas(nullptr, "CanvasPopup", 100);

  MapTicTacToe* map = nullptr;
  // The order is fixed by the links: MakeBoard takes both the menu and the popup, and the chooser
  // is stored in the menu, so the menu has to come first.
  MakeMenu(safe, map);
  ResultTicTacToe* result = MakeResult(popups);
  MakeBoard(safe, map, result);
  map->PopupSelect = MakeDifficultyChooser(popups, DifficultyGame::TicTacToe);
}

}  // namespace twelve
