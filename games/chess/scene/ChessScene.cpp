// The chess scene and its scene data: layout, colours, themes, the computer levels and the texts.
#include "games/chess/scene/ChessScene.h"

#include <string>

#include "games/chess/driver/ChessGameManager.h"
#include "games/chess/driver/EngineAssets.h"
#include "games/chess/scene/AddComponentToObject.h"
#include "games/chess/scene/ChessGameController.h"
#include "games/chess/scene/ChessHomeController.h"
#include "games/chess/scene/ChessPaletteInput.h"
#include "games/chess/scene/ChessPopups.h"
#include "games/chess/scene/ChessSoundManager.h"
#include "games/chess/scene/Localize.h"
#include "games/chess/scene/LocalizeColor.h"
#include "games/chess/scene/LocalizeImage.h"
#include "games/chess/scene/PopupGameOption.h"
#include "games/chess/scene/PopupLoadCachedGame.h"
#include "games/chess/scene/PopupMatchInfo.h"
#include "games/chess/scene/PopupNotice.h"
#include "games/chess/scene/PopupPlayCreatedPuzzle.h"
#include "games/chess/scene/PopupPuzzleOption.h"
#include "games/chess/scene/PopupPuzzleResult.h"
#include "games/chess/scene/PopupSetting.h"
#include "games/chess/scene/PopupSelectPuzzle.h"
#include "games/chess/scene/SaveController.h"
#include "games/chess/scene/ScaleInOut.h"
#include "games/common/scene/BurstEffect.h"
#include "games/chess/scene/UIController.h"
#include "games/common/scene/PopupFrame.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Image.h"
#include "platform/ui/Placement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve {

using namespace chess;

namespace {

// Builds the whole chess scene in code: the canvases, the controllers, the menu, the game screen
// and the popups. The Make functions create objects under a parent, bind the buttons to methods
// through lambdas and return the component, which BuildChessScene stores in the controllers that
// use it. The order of its calls counts, because later steps read what earlier ones stored, such
// as the game screen or the puzzle browser. The lambdas hold plain pointers to components of this
// scene, so those components must live as long as the buttons do.
constexpr Color kIndigo = Style::Rgb(0x4F46E5);
constexpr Color kViolet = Style::Rgb(0x7C3AED);
constexpr Color kAmber = Style::Rgb(0xF59E0B);
constexpr Color kTeal = Style::Rgb(0x14B8A6);
constexpr Color kRose = Style::Rgb(0xF43F5E);
constexpr int kPuzzleNameLimit = 24;  // characters: the list row shows about this many
constexpr Color kSlate = Style::Rgb(0x334155);
constexpr Color kPanel = Style::Rgb(0x1E1B4B, 0.85f);
constexpr Color kPaletteLight = Style::Rgb(0xCBD5E1);  // behind the dark pieces of the editor's palette
constexpr float kBoardSize = 656;  // 82 units a square
// That is a rim of (680 - 656) / 2 = 12 units on each side. MakePuzzles sizes its panel from this
// value so that it covers the rim as well.
constexpr float kBoardFramed = 680;  // with the board sprite's rim
// Everything stays above the banner space (the lowest 115 units of the 1280).
constexpr float kButtonsY = -468;

// The text colours of each theme, by colour id: the screens' titles and the result line.
enum ThemeText { kTitleText = 0, kResultText = 1 };
std::vector<Colors> ThemeTextColours() {
  // Each row is one theme and is indexed by ThemeText: first the titles, then the result line. A
  // new text id needs a colour in all the rows, at the place of its enum value.
  return {
      {{Style::TextOnDark, kAmber}},
      {{Style::Rgb(0xD9F99D), Style::Rgb(0xF9A8D4)}},
      {{Style::Rgb(0xFDE7C6), Style::Rgb(0xFACC15)}},
  };
}

Text* ThemedText(Text* text, ThemeText id) {
  // The LocalizeColor carries the id that picks the text's colour from the theme's row. Returning
  // the text lets the call wrap around Label where the text is made.
  text->gameObject()->AddComponent<LocalizeColor>()->ID = id;
  return text;
}

// The native levels: skill rises from 0 at level 3 to 20 at level 20; the thinking time from 40 ms to
// the bridge's 150 ms cap.
std::vector<BotLevel> BotLevels() {
  // The vector is indexed by the level itself, hence the one extra entry. Levels 0 to 2 are never
  // filled here and keep their default values.
  std::vector<BotLevel> levels(ChessHomeController::kLastLevel + 1);
  // Integer arithmetic, so the multiplication has to come before the division. Level 10 gets skill
  // 7 * 20 / 17 = 8 and 40 + 7 * 110 / 17 = 85 ms, level 20 gets 20 and 150 ms; computing 20 / 17
  // first would give 1 and cap the skill at 17.
  for (int level = 3; level <= ChessHomeController::kLastLevel; level++)
    levels[level] = {(level - 3) * 20 / 17, 40 + (level - 3) * 110 / 17};
  return levels;
}

Button* IconButton(GameObject* parent, const std::string& name, const std::string& icon, Color accent, Vec2 at) {
  return UI::MakeRoundButton(parent, name, UI::Icon(icon, 48), accent, at);
}

Text* Label(GameObject* parent, const std::string& text, Vec2 at, Vec2 size, float fontSize, Color colour,
            bool bold = false) {
  return UI::MakeLabel(parent, text, at, size, fontSize, colour, bold);
}

GameObject* Panel(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color fill) {
  GameObject* go = UI::MakePanel(parent, size, fill);
  // MakePanel takes neither a name nor a position, so both are set on the finished object.
  go->name = name;
  UI::RectOf(go)->anchoredPosition = at;
  return go;
}

// ---- the popups ----

Image* Backdrop(const PopupFrame::Parts& parts) {
  // The backdrop is found by its object name, so this depends on PopupFrame calling it "Backdrop".
  // If it is not found the result is null, and ChessPopupFade::Step then leaves the backdrop out.
  Transform* backdrop = parts.root->transform()->Find("Backdrop");
  return backdrop ? backdrop->gameObject()->GetComponent<Image>() : nullptr;
}

// A popup's frame with its panel: the backdrop, the fade and the panel, hidden until shown.
template <class P>
P* FramedPanel(GameObject* popups, const std::string& name, Vec2 size) {
  PopupFrame::Parts parts = PopupFrame::Make(popups, name);
  // P can be any component with a `fade` member of this form. ChessPopup and ChessResultPopup have
  // no common popup base, and the template serves both.
  auto* popup = parts.root->AddComponent<P>();
  popup->fade.Group = parts.group;
  popup->fade.Background = Backdrop(parts);
  popup->fade.Panel = Panel(parts.root, "Panel", {}, size, Style::PanelFill);
  PopupFrame::RaiseBlocker(parts.che);
  parts.root->SetActive(false);
  return popup;
}

// The same with a heading at the panel's top (a result popup has none: each result panel brings its own).
template <class P>
P* PopupWithPanel(GameObject* popups, const std::string& name, Vec2 size, const std::string& heading,
                  Text** title = nullptr) {
  auto* popup = FramedPanel<P>(popups, name, size);
  // The heading's place follows from the panel's size: a panel of 560 by 400 gets it at y = 200 -
  // 60 = 140, 520 wide.
  Text* t = Label(popup->fade.Panel.get(), heading, {0, size.y / 2 - 60}, {size.x - 40, 70}, Style::HeaderSize,
                  Style::TextOnLight, true);
  t->gameObject()->name = "Title";
  // Handed out for the popups whose heading changes or moves later: the question, the notice and
  // the puzzle browser.
  if (title) *title = t;
  return popup;
}

// The round close button of a popup's panel.
template <class P>
void CloseButton(GameObject* panel, const std::string& name, P* popup, Vec2 at) {
  // The pointer keeps its own type P in the listener. Hide is not virtual in ChessPopup, so
  // calling it through a base pointer would miss a Hide that P declares itself.
  IconButton(panel, name, "common/icons/close.svg", kRose, at)->onClick.AddListener([popup] { popup->Hide(); });
}

PopupConfirm* MakeConfirm(GameObject* popups) {
  Text* title = nullptr;
  // The heading and the question start empty, because PopupConfirm::Ask writes both before it
  // opens the popup.
  auto* popup = PopupWithPanel<PopupConfirm>(popups, "PopupConfirm", {560, 400}, "", &title);
  GameObject* panel = popup->fade.Panel.get();
  popup->title = title;
  popup->content = Label(panel, "", {0, 20}, {480, 120}, Style::BodySize, Style::TextOnLight);
  UI::MakePillButton(panel, "ButtonYes", "YES", kTeal, {-120, -120}, {200, 84})->onClick.AddListener([popup] {
    popup->OnButtonYes();
  });
  UI::MakePillButton(panel, "ButtonNo", "NO", kRose, {120, -120}, {200, 84})->onClick.AddListener([popup] {
    popup->OnButtonNo();
  });
  return popup;
}

PopupChosePromote* MakePromote(GameObject* popups, ChessGameController* game) {
  auto* popup = PopupWithPanel<PopupChosePromote>(popups, "PopupChosePromote", {600, 320}, "PROMOTE");
  GameObject* panel = popup->fade.Panel.get();
  for (int i = 0; i < 4; i++) {
    // The four buttons carry the codes 2 to 5 and stand at x = -210, -70, 70 and 210. The code is
    // copied into the listener, since the loop variable is gone by the time of a tap.
    int code = i + 2;
    Button* b = UI::MakePillButton(panel, "Promote" + std::to_string(code), "", kIndigo, {-210 + i * 140.0f, -30}, {120, 120});
    Image* img = UI::MakeImage(b->gameObject(), "Piece", nullptr, {}, {96, 96});
    img->preserveAspect = true;
    // The index in `choices` decides the piece: PopupChosePromote::Show gives 0 to 3 the sprites
    // of knight, bishop, rook and queen. The image has no sprite until then, because the colour is
    // known only at the promotion.
    popup->choices.push_back(img);
    b->onClick.AddListener([popup, code] { popup->OnSelectPiece(code); });
  }
  popup->onChosen = [game](int from, int to, int code) { game->PromotionMove(from, to, code); };
  return popup;
}

// ---- the scrolled lists ----

struct ScrollView {
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

// A rounded well in the panel with a masked view inside it whose content hangs from its top edge and
// scrolls up and down; rows reaching past the view's edges are cut there, which shows that there is more.
ScrollView MakeScrollView(GameObject* panel, const std::string& name, Vec2 at, Vec2 size) {
  GameObject* well = UI::MakeObject(panel, name, at, size);
  Image* fill = well->AddComponent<Image>();
  fill->sprite = Style::RoundedSprite();
  fill->type = Image::Type::Sliced;
  fill->color = Style::Rgb(0xE0E7FF);  // also takes the drags that start between rows
  ScrollView out;
  out.scroll = well->AddComponent<ScrollRect>();
  out.scroll->horizontal = false;
  // Inset from the well's round corners, so a cut row ends inside the well.
  GameObject* view = UI::CreateObject("Viewport", well);
  UI::StretchInside(UI::RectOf(view), 0, 0, 12, 12);
  view->AddComponent<RectMask2D>();
  out.scroll->viewport = Ref<RectTransform>(UI::RectOf(view));
  GameObject* content = UI::CreateObject("Content", view);
  out.content = UI::RectOf(content);
  // Anchors and pivot on the top edge make the content grow downwards as rows are added, which is
  // what the negative offsets of ListRows::Y count on. The anchors also span the view's width, so
  // a sizeDelta of 0 across means just as wide as the view.
  out.content->anchorMin = {0, 1};
  out.content->anchorMax = {1, 1};
  out.content->pivot = {0.5f, 1};
  // The height of a list without rows, the same value that ListRows::Rebuild arrives at for a
  // count of 0.
  out.content->sizeDelta = {0, ListRows::kMargin};
  out.scroll->content = Ref<RectTransform>(out.content);
  return out;
}

// A list row: a rounded card, 100 high, hung from the content's top edge at its place, carrying its row
// component `Item`; a tap on the card calls the item's OnButtonClick.
template <class Item>
Item* RowCard(GameObject* row, float width, Color fill) {
  RectTransform* rt = UI::RectOf(row);
  // With anchor and pivot at the top, the y that ListRows::Rebuild sets is the card's upper edge.
  // Row 0 runs from -20 to -120 and row 1 starts at -140, which leaves a gap of 20.
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {width, ListRows::kPitch - ListRows::kMargin};
  // The card's image is what takes the tap. BotLevelItem::Refresh relies on this and disables the
  // Image of a locked row, so the row's own button stays silent.
  Image* card = row->AddComponent<Image>();
  card->sprite = Style::RoundedSprite();
  card->type = Image::Type::Sliced;
  card->color = fill;
  auto* item = row->AddComponent<Item>();
  auto* button = row->AddComponent<Button>();
  button->targetGraphic = Ref<Graphic>(card);
  // The item and the button sit on the same object, so the plain pointer is valid for as long as
  // the button can be tapped.
  button->onClick.AddListener([item] { item->OnButtonClick(); });
  return item;
}

Text* RowText(GameObject* row, const std::string& name, Vec2 at, Vec2 size, float fontSize, Color colour, bool bold,
              TextAlign align) {
  // Made with an empty text, since the popup writes the record's values into the row after the
  // prefab has built it.
  return UI::MakeNamedLabel(row, name, "", at, size, fontSize, colour, bold, align);
}

// The round accent at a row's right end that says a tap opens it.
void RowGo(GameObject* row, float x, Color accent) {
  Image* dot = UI::MakeImage(row, "Go", Style::CircleSprite(), {x, 0}, {64, 64}, accent);
  UI::MakeImage(dot->gameObject(), "Icon", UI::Icon("common/icons/play.svg", 40), {3, 0}, {30, 30});
}

// The rows answer through the menu's instance.
PopupSelectBotLevel* MakeLevels(GameObject* popups) {
  auto* popup = PopupWithPanel<PopupSelectBotLevel>(popups, "PopupSelectBotLevel", {640, 1000}, "SELECT LEVEL");
  GameObject* panel = popup->fade.Panel.get();
  CloseButton(panel, "ButtonClose", popup, {270, 450});
  // White, black, random: ids 0, 1, 2; the chosen one wears an amber ring.
  const char* names[] = {"WHITE", "BLACK", "RANDOM"};
  // Indexed by the colour id and not from left to right: white stands on the left, black on the
  // right and random, id 2, in the middle.
  const float xs[] = {-195, 195, 0};
  for (int c = 0; c < 3; c++) {
    // The ring is 16 larger than the button both ways, so 8 units of amber show all round. It is
    // made before the button and therefore lies under it.
    Image* ring = UI::MakeImage(panel, std::string("Selected") + names[c], Style::PillSprite(104), {xs[c], 340}, {186, 104}, kAmber);
    ring->type = Image::Type::Sliced;
    // The position in this list is the colour id, which OnButtonSelected compares with the chosen
    // colour to leave one ring showing.
    popup->selectedColors.push_back(ring->gameObject());
    UI::MakePillButton(panel, std::string("Colour") + names[c], names[c], kSlate, {xs[c], 340}, {170, 88})->onClick.AddListener([popup, c] {
      popup->OnButtonSelected(c);
    });
  }
  // Five and a half rows show: the cut one says there is more.
  ScrollView list = MakeScrollView(panel, "LevelList", {0, -80}, {600, 680});
  popup->scroll = list.scroll;
  popup->content = list.content;
  // The builder runs once per row when ShowLevels first fills the list, long after this function
  // has returned. It captures nothing, so it cannot refer to a local that is gone.
  popup->itemBase = Prefab{"BotLevelItem", [](GameObject* row) {
    auto* item = RowCard<BotLevelItem>(row, 560, kIndigo);
    item->levelName = RowText(row, "Name", {-30, 0}, {400, 70}, Style::ButtonSize, Style::TextOnDark, true, TextAlign::MiddleCenter);
    RowGo(row, 225, kTeal);
    // The lock covers the row; it is a button of its own that says why the level cannot be played.
    GameObject* lock = UI::MakeStretched(row, "Locked");
    // Made after the name and the go mark, so the cover lies over both of them and its own button
    // gets the tap while the level is locked.
    Image* cover = lock->AddComponent<Image>();
    cover->sprite = Style::RoundedSprite();
    cover->type = Image::Type::Sliced;
    cover->color = Style::Rgb(0x94A3B8);
    auto* lockButton = lock->AddComponent<Button>();
    lockButton->targetGraphic = Ref<Graphic>(cover);
    lockButton->onClick.AddListener([item] { item->OnButtonLocked(); });
    UI::MakeImage(lock, "LockIcon", UI::Icon("chess/icons/lock.svg", 64), {-90, 0}, {56, 56});
    UI::MakeNamedLabel(lock, "LockText", "LOCKED", {30, 0}, {200, 60}, Style::ButtonSize, Style::TextOnDark, true);
    // Kept by the item so that Refresh can switch the cover off when the level opens, and on again
    // for a lower unlocked level.
    item->locked = lock;
  }};
  popup->pColor = 0;
  return popup;
}

// One result's panel: a badge with its picture, the title and a line under it, hidden until shown.
GameObject* ResultEntry(GameObject* panel, const std::string& name, const char* icon, const char* title,
                        const char* line, Color accent, float top) {
  GameObject* entry = UI::MakeStretched(panel, name);
  // `top` is the height of the badge's centre, and the texts hang from it. With 215 the title is
  // at 110 and the line at 50, which keeps both clear of the buttons below.
  Image* badge = UI::MakeImage(entry, "Badge", Style::CircleSprite(), {0, top}, {130, 130}, accent);
  UI::MakeImage(badge->gameObject(), "Icon", UI::Icon(icon, 96), {}, {84, 84});
  UI::MakeNamedLabel(entry, "Title", title, {0, top - 105}, {540, 80}, Style::TitleSize, Style::TextOnLight, true);
  UI::MakeNamedLabel(entry, "Line", line, {0, top - 165}, {540, 50}, Style::BodySize, Style::TextOnLight, false);
  // The entries of a popup lie on the same spot, so they all start hidden and the popup switches
  // on the one that fits.
  entry->SetActive(false);
  return entry;
}

PopupResultChess* MakeResult(GameObject* popups, ChessGameController* game, ChessHomeController* home) {
  auto* popup = FramedPanel<PopupResultChess>(popups, "PopupResultChess", {600, 640});
  GameObject* panel = popup->fade.Panel.get();
  // One panel per result, in the order the popup indexes them.
  struct Entry {
    const char* icon;
    const char* title;
    const char* line;
    Color accent;
  } entries[] = {
      {"chess/ui/draw.svg", "DRAW", "Nobody could win this one", kAmber},
      {"chess/ui/win.svg", "YOU WIN", "Well played!", kTeal},
      {"chess/ui/lose.svg", "YOU LOSE", "The computer won this time", kRose},
      {"chess/ui/win.svg", "WHITE WINS", "White gave checkmate", kTeal},
      {"chess/ui/win.svg", "BLACK WINS", "Black gave checkmate", kViolet},
  };
  // k is the entry number that PopupResultChess::Show works out from the mode and the result.
  // Entry 3, for example, is a win for White between two players, so a row moved in the table
  // would show the wrong text.
  for (size_t k = 0; k < std::size(entries); k++)
    popup->resultList.push_back(ResultEntry(panel, "Result" + std::to_string(k), entries[k].icon, entries[k].title,
                                            entries[k].line, entries[k].accent, 215));
  popup->btnNext = UI::MakePillButton(panel, "ButtonNext", "NEXT", kTeal, {0, -40}, {420, 90});
  popup->btnNext->onClick.AddListener([popup] { popup->OnButtonNextLevel(); });
  // Functions instead of stored values: the mode and the level are read at the moment a result is
  // shown, so they belong to the match that has just ended.
  popup->modeOf = [game] { return game->match.Mode(); };
  popup->botLevelOf = [home] { return home->currentBotLevel; };
  popup->onNext = [home] { home->OnButtonNextBotLevel(); };
  // This Hide is the one of ChessResultPopup, so playing again also sets the "Rate" preference,
  // just as the menu button below does.
  UI::MakePillButton(panel, "ButtonRestart", "PLAY AGAIN", kIndigo, {0, -145}, {420, 90})->onClick.AddListener([popup, game] {
    popup->Hide();
    game->Restart();
  });
  UI::MakePillButton(panel, "ButtonMenu", "MENU", kViolet, {0, -250}, {420, 90})->onClick.AddListener([popup, home] {
    popup->Hide();
    home->BackToHome();
  });
  return popup;
}

// The end of a puzzle: solved or failed, then the same puzzle again or the next one of the chapter.
PopupPuzzleResult* MakePuzzleResult(GameObject* popups, PopupSelectPuzzle* browser) {
  auto* popup = FramedPanel<PopupPuzzleResult>(popups, "PopupPuzzleResult", {600, 560});
  GameObject* panel = popup->fade.Panel.get();
  // The browser has to exist before this popup is made, which is why BuildChessScene calls
  // MakePuzzles first.
  popup->browser = browser;
  popup->win = ResultEntry(panel, "PuzzleSolved", "chess/ui/win.svg", "PUZZLE SOLVED", "Checkmate!", kTeal, 175);
  popup->lose = ResultEntry(panel, "PuzzleFailed", "chess/ui/lose.svg", "PUZZLE FAILED", "No mate within the moves", kRose, 175);
  UI::MakePillButton(panel, "ButtonPuzzleNext", "NEXT PUZZLE", kTeal, {0, -95}, {420, 90})->onClick.AddListener([popup] {
    popup->OnButtonNext();
  });
  UI::MakePillButton(panel, "ButtonPuzzleRestart", "TRY AGAIN", kIndigo, {0, -200}, {420, 90})->onClick.AddListener([popup] {
    popup->OnButtonReStart();
  });
  return popup;
}

// The in-game options: the same four actions on the two-player panel and on the one for the other modes.
PopupGameOption* MakeOptions(GameObject* popups, ChessGameController* game, ChessHomeController* home) {
  auto* popup = PopupWithPanel<PopupGameOption>(popups, "PopupGameOption", {600, 560}, "OPTIONS");
  GameObject* panel = popup->fade.Panel.get();
  // Run twice, for two panels that fill the same place and have buttons of the same names. Looking
  // a button up by name is therefore clear only within one of the panels.
  auto makeOptions = [&](const std::string& name) {
    GameObject* options = UI::MakeStretched(panel, name);
    struct Row {
      const char* name;
      const char* label;
      Color colour;
      std::function<void()> action;
    } rows[] = {
        {"ButtonHome", "MENU", kViolet, [popup] { popup->OnButtonBackToHome(); }},
        {"ButtonRestartGame", "RESTART", kIndigo, [popup] { popup->OnButtonRestart(); }},
        {"ButtonCopyFen", "COPY FEN", kTeal, [game] { game->CopyFEN(); }},
        {"ButtonCopyPgn", "COPY PGN", kTeal, [game] { game->CopyPGN(); }},
    };
    // The four buttons stand at y = 110, 10, -90 and -190. At 84 high and 100 apart they leave 16
    // between them.
    float y = 110;
    for (auto& row : rows) {
      // Copied because the table ends with this call, while the button's listener goes on using
      // the action.
      auto action = row.action;
      UI::MakePillButton(options, row.name, row.label, row.colour, {0, y}, {440, 84})->onClick.AddListener([popup, action] {
        popup->Hide();
        action();
      });
      y -= 100;
    }
    return options;
  };
  // Both sets are built at full size over each other and neither is hidden here, so the popup has
  // to choose one when it opens.
  popup->pveOption = makeOptions("PveOption");
  popup->pvpOption = makeOptions("PvpOption");
  CloseButton(panel, "ButtonClose", popup, {240, 220});
  return popup;
}

// Sound and haptic switches, then the three theme cards, each a small board of its theme.
PopupSetting* MakeSetting(GameObject* popups) {
  auto* popup = PopupWithPanel<PopupSetting>(popups, "PopupSetting", {620, 760}, "SETTINGS");
  GameObject* panel = popup->fade.Panel.get();
  CloseButton(panel, "ButtonSettingClose", popup, {250, 320});
  struct Switch {
    const char* name;
    const char* label;
    const char* icon;
    // Points at the popup's own pair of marks, so the images made in the loop are stored straight
    // into soundOpt or hapticOpt. ShowSwitch expects [0] to be the off mark and [1] the on mark.
    std::array<Ref<GameObject>, 2>* marks;
    void (PopupSetting::*toggle)();
  } switches[] = {{"ButtonSound", "Sound", "common/icons/sound.svg", &popup->soundOpt, &PopupSetting::OnButtonSound},
                  {"ButtonHaptic", "Haptic", "common/icons/vibration.svg", &popup->hapticOpt, &PopupSetting::OnButtonHaptic}};
  float y = 180;
  for (auto& sw : switches) {
    Button* row = UI::MakePillButton(panel, sw.name, "", kSlate, {0, y}, {520, 96});
    UI::MakeImage(row->gameObject(), "Icon", UI::Icon(sw.icon, 56), {-205, 0}, {56, 56});
    UI::MakeNamedLabel(row->gameObject(), "Label", sw.label, {-60, 0}, {200, 60}, Style::BodySize + 6, Style::TextOnDark,
                       true, TextAlign::MiddleLeft);
    (*sw.marks)[0] = UI::MakeImage(row->gameObject(), "Off", UI::Icon("common/icons/switch_off.svg", 96), {175, 0}, {110, 60})->gameObject();
    (*sw.marks)[1] = UI::MakeImage(row->gameObject(), "On", UI::Icon("common/icons/switch_on.svg", 96), {175, 0}, {110, 60})->gameObject();
    // The member pointer is copied into the listener, because the table of switches is gone once
    // this function returns.
    auto toggle = sw.toggle;
    row->onClick.AddListener([popup, toggle] { (popup->*toggle)(); });
    y -= 116;
  }
  Label(panel, "BOARD", {0, -60}, {520, 50}, Style::BodySize + 4, Style::TextOnLight, true);
  // These words are the cards' labels and also the folder names in the sprite paths, such as
  // "Image/Wood/board". Changing one for display alone would break the lookup of that theme's
  // preview.
  const char* names[] = {"Default", "Flat", "Wood"};
  for (int theme = 0; theme < Localize::kThemeCount; theme++) {
    // The cards stand at x = -185, 0 and 185. Each is 170 wide, which leaves 15 between
    // neighbours.
    float x = -185 + theme * 185.0f;
    Button* card = UI::MakePillButton(panel, std::string("Theme") + names[theme], "", kSlate, {x, -200}, {170, 210});
    // MakePillButton gives the card a pill's shape, which does not suit a face higher than it is
    // wide, so the sprite is exchanged for the rounded one.
    if (Image* face = card->gameObject()->GetComponent<Image>()) face->sprite = Style::RoundedSprite();
    // The mark of the theme in use: the card turns amber and a tick sits in its corner.
    Image* frame = UI::MakeImage(card->gameObject(), "Selected", Style::RoundedSprite(), {}, {170, 210}, kAmber);
    // The frame has the card's full size and is made before the board, the king and the label, so
    // it colours the card from behind without covering them.
    frame->type = Image::Type::Sliced;
    GameObject* mark = frame->gameObject();
    // A fixed theme's board, not a themed one: each card shows its own theme.
    UI::MakeImage(card->gameObject(), "Preview", Localize::LoadSprite(std::string("Image/") + names[theme] + "/board"),
                  {0, 10}, {110, 110});
    UI::MakeImage(card->gameObject(), "PreviewKing", Localize::LoadSprite(std::string("Image/") + names[theme] + "/wk"),
                  {0, 10}, {64, 64});
    UI::MakeNamedLabel(card->gameObject(), "Label", names[theme], {0, -75}, {160, 44}, Style::BodySize, Style::TextOnDark, true);
    // A child of the frame, so that one SetActive on the mark shows or hides the amber face and
    // the tick together.
    UI::MakeImage(mark, "Tick", UI::Icon("chess/ui/selected.svg", 64), {63, 83}, {40, 40});
    // Added in theme order: the place in this list is the same number that the card passes to
    // OnSelectedTheme.
    popup->themeSelecteds.push_back(mark);
    card->onClick.AddListener([popup, theme] { popup->OnSelectedTheme(theme); });
  }
  return popup;
}

PopupNotice* MakeNotice(GameObject* popups) {
  Text* title = nullptr;
  auto* popup = PopupWithPanel<PopupNotice>(popups, "PopupNotice", {560, 420}, "", &title);
  GameObject* panel = popup->fade.Panel.get();
  // Title and text are made empty and kept by the popup, since one notice popup serves different
  // messages, such as the one for a locked level.
  popup->tittleTxt = title;
  popup->contentTxt = Label(panel, "", {0, 20}, {480, 150}, Style::BodySize, Style::TextOnLight);
  UI::MakePillButton(panel, "ButtonNoticeOk", "OK", kTeal, {0, -130}, {240, 84})->onClick.AddListener([popup] {
    popup->Hide();
  });
  return popup;
}

// Wins, draws and losses: for two players White's and Black's wins, against the computer the player's.
PopupMatchInfo* MakeMatchInfo(GameObject* popups) {
  auto* popup = PopupWithPanel<PopupMatchInfo>(popups, "PopupMatchInfo", {560, 560}, "MATCH INFO");
  GameObject* panel = popup->fade.Panel.get();
  CloseButton(panel, "ButtonMatchInfoClose", popup, {230, 230});
  // In these four lists index 0 is for two players and index 1 for a game against the computer, so
  // the words and pictures must keep the same order.
  popup->winStr = {"WHITE WON", "WON"};
  popup->loseStr = {"BLACK WON", "LOST"};
  popup->winSprites = {Localize::LoadSprite("Image/Default/wk"), UI::Icon("chess/ui/win.svg", 64)};
  popup->loseSprites = {Localize::LoadSprite("Image/Default/bk"), UI::Icon("chess/ui/lose.svg", 64)};
  // The loop below fills this list by field number in the order 1, 0, 2, so it needs all three
  // places beforehand.
  popup->countTxt.resize(3);
  // Rows top to bottom: wins (field 1), draws (field 0), losses (field 2).
  struct Row {
    int field;
    Color colour;
  } rows[] = {{1, Style::Rgb(0x16A34A)}, {0, Style::Rgb(0x6366F1)}, {2, Style::Rgb(0xDC2626)}};
  float y = 100;
  for (auto& row : rows) {
    GameObject* bar = Panel(panel, "Count" + std::to_string(row.field), {0, y}, {460, 104}, row.colour);
    // Only the draw row gets its picture here, and "DRAWS" is the final name for that row alone.
    // The win and loss rows hand their icon and name to the popup, because both depend on the
    // mode.
    Image* icon = UI::MakeImage(bar, "Icon", row.field == 0 ? UI::Icon("chess/ui/draw.svg", 64) : nullptr, {-175, 0}, {72, 72});
    Text* name = UI::MakeNamedLabel(bar, "Name", "DRAWS", {-20, 0}, {220, 60}, Style::BodySize + 4, Style::TextOnDark,
                                    true, TextAlign::MiddleLeft);
    if (row.field == 1) popup->winIcon = icon, popup->winText = name;
    if (row.field == 2) popup->loseIcon = icon, popup->loseText = name;
    popup->countTxt[row.field] = UI::MakeNamedLabel(bar, "Value", "0", {170, 0}, {110, 70}, Style::HeaderSize,
                                                    Style::TextOnDark, true);
    // The bars are 104 high and 124 apart, at y = 100, -24 and -148.
    y -= 124;
  }
  return popup;
}

PopupLoadCachedGame* MakeLoadCachedGame(GameObject* popups) {
  auto* popup = PopupWithPanel<PopupLoadCachedGame>(popups, "PopupLoadCachedGame", {560, 420}, "CONTINUE?");
  GameObject* panel = popup->fade.Panel.get();
  Label(panel, "Your last game against the computer is not finished. Do you want to continue it?", {0, 20},
        {480, 150}, Style::BodySize, Style::TextOnLight);
  UI::MakePillButton(panel, "ButtonResumeYes", "YES", kTeal, {-120, -130}, {200, 84})->onClick.AddListener([popup] {
    popup->OnButtonYes();
  });
  UI::MakePillButton(panel, "ButtonResumeNo", "NO", kRose, {120, -130}, {200, 84})->onClick.AddListener([popup] {
    popup->OnButtonNo();
  });
  return popup;
}

// The browser opens over the puzzle screen: its panel is wide and tall enough to hide the whole board
// (`board`), which is then not drawn.
PopupSelectPuzzle* MakePuzzles(GameObject* popups, ChessGameController* game, GameObject* board) {
  Text* title = nullptr;
  auto* popup = PopupWithPanel<PopupSelectPuzzle>(popups, "PopupSelectPuzzle", {kBoardFramed + 12, 1000}, "Mate in 2 move", &title);
  popup->puzzleTypeTxt = title;
  popup->game = game;
  // The group lets the popup stop the board from being drawn while its objects stay active.
  // Without a board the field stays empty.
  if (board) popup->coveredBehind = board->AddComponent<CanvasGroup>();
  GameObject* panel = popup->fade.Panel.get();
  // The title moves from y = 440, where PopupWithPanel put it, down to the row of the chapter
  // buttons. At 380 wide it ends at 190 either side, clear of the buttons, whose inner edges are
  // at 260 - 44 = 216.
  UI::RectOf(title)->anchoredPosition = {0, 350};
  UI::RectOf(title)->sizeDelta = {380, 70};
  CloseButton(panel, "ButtonClose", popup, {290, 450});
  UI::MakePillButton(panel, "ButtonChapterBack", "<", kViolet, {-260, 350}, {88, 88})->onClick.AddListener([popup] {
    popup->OnButtonBack();
  });
  UI::MakePillButton(panel, "ButtonChapterNext", ">", kViolet, {260, 350}, {88, 88})->onClick.AddListener([popup] {
    popup->OnButtonNext();
  });
  ScrollView grid = MakeScrollView(panel, "PuzzleGrid", {0, -90}, {620, 760});
  popup->content = grid.content;
  // A numbered pill, 62 high to fit the grid's rows of 70, with a green tick once solved.
  popup->puzzleItem = Prefab{"PuzzleItem", [](GameObject* button) {
    // The builder sets the size and the anchor but no position: the place in the grid is left to
    // the code that makes the copies.
    RectTransform* rt = UI::RectOf(button);
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {148, 62};
    Image* pill = button->AddComponent<Image>();
    pill->sprite = Style::PillSprite(62);
    pill->type = Image::Type::Sliced;
    pill->color = kIndigo;
    auto* item = button->AddComponent<PuzzleItem>();
    auto* b = button->AddComponent<Button>();
    b->targetGraphic = Ref<Graphic>(pill);
    b->onClick.AddListener([item] { item->OnButtonPuzzleLevel(); });
    // The number is moved 8 to the left to make room for the tick, which sits at the pill's right
    // end.
    item->txt = UI::MakeNamedLabel(button, "Number", "", {-8, 0}, {100, 50}, Style::ButtonSize, Style::TextOnDark, true);
    Image* tick = UI::MakeImage(button, "Solved", Style::CircleSprite(), {52, 0}, {36, 36}, Style::Success);
    UI::MakeNamedLabel(tick->gameObject(), "Tick", "\u2713", {0, 0}, {36, 36}, 24, Style::TextOnDark, true);
    item->solved = tick->gameObject();
  }};
  return popup;
}

// A list popup: its title, the close button and the scrolled well, with the text shown while it is empty.
template <class P>
P* MakeList(GameObject* popups, const std::string& name, const std::string& heading, const std::string& emptyText,
            ScrollView& list) {
  // `name` goes into several object names: "History" gives PopupHistory, HistoryList and
  // HistoryEmpty. P has to offer `fade`, `content` and `empty`.
  auto* popup = PopupWithPanel<P>(popups, "Popup" + name, {640, 1000}, heading);
  GameObject* panel = popup->fade.Panel.get();
  CloseButton(panel, "ButtonClose", popup, {270, 450});
  // Six and a half rows show: the cut one says there is more.
  list = MakeScrollView(panel, name + "List", {0, -20}, {600, 800});
  popup->content = list.content;
  // The text hangs from the well and not from the content. ListRows::Rebuild destroys all children
  // of the content, and the text would go with the rows at the first opening.
  popup->empty = Label(list.scroll->gameObject(), emptyText, {0, 340}, {520, 60}, Style::BodySize, Style::TextOnLight);
  popup->empty->gameObject()->name = name + "Empty";
  return popup;
}

PopupHistory* MakeHistory(GameObject* popups) {
  ScrollView list;
  auto* popup = MakeList<PopupHistory>(popups, "History", "HISTORY", "No finished games yet", list);
  popup->itemBase = Prefab{"HistoryItem", [](GameObject* row) {
    auto* item = RowCard<HistoryItem>(row, 560, Style::PanelFill);
    item->resultTxt = RowText(row, "Result", {-175, 0}, {170, 70}, Style::ButtonSize, Style::TextOnLight, true, TextAlign::MiddleLeft);
    item->dateTxt = RowText(row, "Date", {45, 0}, {270, 60}, Style::BodySize, Style::TextOnLight, false, TextAlign::MiddleRight);
    // The date has to stay on a single line, since a card's height is fixed and does not follow
    // its text.
    item->dateTxt->wrap = false;
    RowGo(row, 225, kViolet);
  }};
  return popup;
}

PopupMyPuzzle* MakeMyPuzzles(GameObject* popups) {
  ScrollView list;
  auto* popup = MakeList<PopupMyPuzzle>(popups, "MyPuzzle", "MY PUZZLES", "No saved puzzles yet", list);
  popup->puzzleItemBase = Prefab{"MyPuzzleItem", [](GameObject* row) {
    auto* item = RowCard<MyPuzzleItem>(row, 560, Style::PanelFill);
    // Name and date share the card as two lines, 16 above and 24 below its middle. Both are 440
    // wide from x = -260 to 180, which ends before the go mark begins at 193.
    item->nameTxt = RowText(row, "Name", {-40, 16}, {440, 46}, Style::ButtonSize, Style::TextOnLight, true, TextAlign::MiddleLeft);
    item->dateTxt = RowText(row, "Date", {-40, -24}, {440, 32}, Style::SmallSize, Style::Rgb(0x64748B), false, TextAlign::MiddleLeft);
    item->nameTxt->wrap = item->dateTxt->wrap = false;
    RowGo(row, 225, kIndigo);
  }};
  return popup;
}

PopupSavePuzzle* MakeSavePuzzle(GameObject* popups, ChessGameController* game) {
  auto* popup = PopupWithPanel<PopupSavePuzzle>(popups, "PopupSavePuzzle", {600, 460}, "SAVE PUZZLE");
  GameObject* panel = popup->fade.Panel.get();
  Label(panel, "Name", {0, 70}, {520, 44}, Style::BodySize, Style::TextOnLight);
  GameObject* box = Panel(panel, "SaveName", {0, 0}, {520, 84}, Style::Rgb(0xE0E7FF));
  auto* field = box->AddComponent<InputField>();
  field->characterLimit = kPuzzleNameLimit;
  // The typed text and the hint lie on the same spot in the box. The field is given both, one as
  // its text and the other as its placeholder.
  Text* shown = Label(box, "", {0, 0}, {480, 60}, Style::BodySize, Style::TextOnLight, true);
  Text* hint = Label(box, "My puzzle", {0, 0}, {480, 60}, Style::BodySize, Style::Rgb(0x94A3B8));
  field->textComponent = shown;
  field->placeholder = hint;
  popup->saveName = field;
  UI::MakePillButton(panel, "ButtonSave", "SAVE", kTeal, {-130, -130}, {220, 84})->onClick.AddListener([popup, game] {
    // The name is read from the field before the popup starts to close, and SavePuzzle receives it
    // exactly as it was typed.
    std::string typed = popup->saveName ? popup->saveName->text() : "";
    popup->Hide();
    game->SavePuzzle(typed);
  });
  UI::MakePillButton(panel, "ButtonCancel", "CANCEL", kRose, {130, -130}, {220, 84})->onClick.AddListener([popup] {
    popup->Hide();
  });
  return popup;
}

// The editor's play choices, or, for a position that cannot be played, why not.
PopupPlayCreatedPuzzle* MakePlayCreated(GameObject* popups, ChessGameController* game, ChessHomeController* home) {
  auto* popup = PopupWithPanel<PopupPlayCreatedPuzzle>(popups, "PopupPlayCreatedPuzzle", {600, 440}, "PLAY PUZZLE");
  popup->game = game;
  popup->home = home;
  GameObject* panel = popup->fade.Panel.get();
  // This group and the one for an unplayable position both fill the panel, and neither is hidden
  // here, so the popup has to show one and hide the other.
  GameObject* canPlay = UI::MakeStretched(panel, "CanPlay");
  popup->canPlayUI = canPlay;
  UI::MakePillButton(canPlay, "ButtonPlaySingle", "VS COMPUTER", kIndigo, {0, 30}, {420, 88})->onClick.AddListener([popup] {
    popup->OnButtonPlaySingle();
  });
  UI::MakePillButton(canPlay, "ButtonPlay2P", "TWO PLAYERS", kTeal, {0, -90}, {420, 88})->onClick.AddListener([popup] {
    popup->OnButtonPlay2P();
  });
  GameObject* cantPlay = UI::MakeStretched(panel, "CantPlay");
  popup->cantPlayUI = cantPlay;
  Label(cantPlay, "This position cannot be played. Each side needs one king and a legal move, and the side not to move may not be in check.",
        {0, 20}, {500, 170}, Style::BodySize, Style::TextOnLight);
  UI::MakePillButton(cantPlay, "ButtonCantPlayOk", "OK", kTeal, {0, -130}, {240, 84})->onClick.AddListener([popup] {
    popup->Hide();
  });
  // Made on the panel itself and not in one of the two groups, so it can be reached whichever of
  // them is showing.
  CloseButton(panel, "ButtonClose", popup, {250, 170});
  return popup;
}

// The side to move and the four castling rights of the editor's position, one switch a row.
PopupPuzzleOption* MakePuzzleOption(GameObject* popups, ChessGameController* game) {
  auto* popup = PopupWithPanel<PopupPuzzleOption>(popups, "PopupPuzzleOption", {600, 800}, "POSITION");
  popup->game = game;
  GameObject* panel = popup->fade.Panel.get();
  CloseButton(panel, "ButtonPuzzleOptionClose", popup, {250, 350});
  Button* first = UI::MakePillButton(panel, "SwitchBlack", "", kSlate, {0, 210}, {520, 96});
  UI::MakeNamedLabel(first->gameObject(), "Label", "First move", {-85, 0}, {300, 60}, Style::BodySize + 4, Style::TextOnDark,
                     true, TextAlign::MiddleLeft);
  // The side's colour on a pill of its own: [0] Black, [1] White.
  struct Side {
    const char* name;
    Color fill, text;
  } sides[] = {{"BLACK", Style::Rgb(0x0F172A), Style::TextOnDark}, {"WHITE", Style::Rgb(0xF8FAFC), Style::TextOnLight}};
  for (int i = 0; i < 2; i++) {
    Image* pill = UI::MakeImage(first->gameObject(), std::string("First") + sides[i].name, Style::PillSprite(64), {160, 0},
                                {160, 64}, sides[i].fill);
    pill->type = Image::Type::Sliced;
    UI::MakeNamedLabel(pill->gameObject(), "Label", sides[i].name, {}, {150, 56}, Style::BodySize, sides[i].text, true);
    // The order makes White the "on" side of the switch, matching the off and on places that the
    // castling marks below use.
    popup->moveFirst[i] = pill->gameObject();
  }
  first->onClick.AddListener([popup] { popup->OnButtonMove1st(); });
  struct Right {
    const char* name;
    const char* label;
    // Points into the popup, so that the loop can store the two marks of a right directly in its
    // field and bind the toggle beside it.
    std::array<Ref<GameObject>, 2>* marks;
    void (PopupPuzzleOption::*toggle)();
  } rights[] = {{"SwitchWK", "White 0-0", &popup->wcKS, &PopupPuzzleOption::OnButtonWKS},
                {"SwitchWQ", "White 0-0-0", &popup->wcQS, &PopupPuzzleOption::OnButtonWQS},
                {"SwitchBK", "Black 0-0", &popup->bcKS, &PopupPuzzleOption::OnButtonBKS},
                {"SwitchBQ", "Black 0-0-0", &popup->bcQS, &PopupPuzzleOption::OnButtonBQS}};
  // Continues the spacing of the first-move row at 210: the four rights follow at 94, -22, -138
  // and -254, each 116 below the last.
  float y = 94;
  for (auto& right : rights) {
    Button* row = UI::MakePillButton(panel, right.name, "", kSlate, {0, y}, {520, 96});
    UI::MakeNamedLabel(row->gameObject(), "Label", right.label, {-85, 0}, {300, 60}, Style::BodySize + 4, Style::TextOnDark,
                       true, TextAlign::MiddleLeft);
    (*right.marks)[0] = UI::MakeImage(row->gameObject(), "Off", UI::Icon("common/icons/switch_off.svg", 96), {175, 0}, {110, 60})->gameObject();
    (*right.marks)[1] = UI::MakeImage(row->gameObject(), "On", UI::Icon("common/icons/switch_on.svg", 96), {175, 0}, {110, 60})->gameObject();
    auto toggle = right.toggle;
    row->onClick.AddListener([popup, toggle] { (popup->*toggle)(); });
    y -= 116;
  }
  Label(panel, "A right whose king or rook is not at home is dropped.", {0, -350}, {520, 40}, Style::SmallSize,
        Style::Rgb(0x64748B));
  // The two marks of each switch have just been made on the same spot, so the popup is given a
  // first state here instead of waiting for a position to be loaded.
  popup->SetInfo(false, false, false, false, false);
  return popup;
}

// ---- the game screen ----

void MakePlayerPanel(GameObject* parent, const std::string& name, float y, UIController::PlayerInfo& info) {
  GameObject* panel = Panel(parent, name, {0, y}, {660, 88}, kPanel);
  info.Group = panel->AddComponent<CanvasGroup>();
  // The contents turn as one inside the panel's frame, which stays as it is.
  GameObject* facing = UI::MakeStretched(panel, "Facing");
  info.facing = facing;
  // From here on `panel` means the turning part, so the avatar, the name and the tray below all
  // become its children and the background does not turn.
  panel = facing;
  // The ring is 80 wide and the avatar 64, so 8 units of amber show around it. It has to be made
  // first to lie behind the avatar.
  Image* ring = UI::MakeImage(panel, "Active", Style::CircleSprite(), {-284, 0}, {80, 80}, kAmber);
  info.activeAva = ring;
  info.avatar = UI::MakeImage(panel, "Avatar", nullptr, {-284, 0}, {64, 64});
  info.avatar->preserveAspect = true;
  info.avatar->gameObject()->AddComponent<ScaleInOut>();
  info.nameTxt = Label(panel, "", {-150, 0}, {170, 50}, Style::BodySize, Style::TextOnDark, true);
  GameObject* tray = UI::CreateObject("Tray", panel);
  // The tray runs from x = -10 to 310. The name beside it ends at -65, and the panel's own edge is
  // at 330.
  UI::RectOf(tray)->sizeDelta = {320, 50};
  UI::RectOf(tray)->anchoredPosition = {150, 0};
  info.tray = tray;
}

// The editor's palettes, switches and buttons, over the places the match's panels take.
void MakeEditor(GameObject* screen, ChessGameController* game, UIController* ui) {
  GameObject* editor = UI::MakeStretched(screen, "CreateButtons");
  ui->createUI = editor;
  std::vector<std::pair<Ref<Button>, char>> brushes;
  // The brush buttons need this function in their listeners before it can be written, since it has
  // to know all the buttons. They share the pointer now, and the function is put into it once the
  // last brush is added.
  auto refresh = std::make_shared<std::function<void()>>();
  auto brushButton = [&](const std::string& name, char brush, Vec2 at, const std::string& label) {
    // Small letters are the dark pieces and get the light background. Capitals come before 'a' in
    // ASCII and get the slate one, and 'x', the eraser, has to be excluded by name because it is a
    // small letter too.
    Button* b = UI::MakePillButton(editor, name, label, brush >= 'a' && brush != 'x' ? kPaletteLight : kSlate, at, {88, 80});
    if (brush != 'x') {
      // A tap chooses the brush; a drag carries the palette's piece straight onto a square.
      Image* img = UI::MakeImage(b->gameObject(), "Piece", game->PieceSprite(brush), {}, {64, 64});
      img->preserveAspect = true;
      // The picture must not take the touch itself: the button under it carries both the click
      // listener and the ChessPaletteInput.
      img->raycastTarget = false;
      int index = ChessGameController::PaletteIndex(brush);
      // The controller gets the picture under the same index that the tile's input will send with
      // a press, so the two must come from one PaletteIndex call.
      game->SetPalettePiece(index, img);
      auto* input = b->gameObject()->AddComponent<ChessPaletteInput>();
      input->controller = game;
      input->index = index;
    }
    brushes.push_back({b, brush});
    b->onClick.AddListener([game, brush, refresh] {
      // A tap on the brush already in use sets it to 0, which means none. The colours are
      // refreshed after the change, since refresh compares against the controller's current brush.
      game->SetBrush(game->Brush() == brush ? 0 : brush);
      (*refresh)();
    });
  };
  const char* black = "kqrbnp";
  const char* white = "KQRBNP";
  for (int i = 0; i < 6; i++) {
    // Six tiles stand 94 apart from x = -280 to 190. The seventh place, -280 + 6 * 94 = 284, is
    // taken by the eraser in the upper row and by the clear button in the lower one.
    brushButton(std::string("PaletteB") + black[i], black[i], {-280 + i * 94.0f, 468}, "");
    brushButton(std::string("PaletteW") + white[i], white[i], {-280 + i * 94.0f, -306}, "");
  }
  brushButton("Eraser", 'x', {284, 468}, "DEL");
  UI::MakePillButton(editor, "ButtonClearBoard", "CLR", kRose, {284, -306}, {88, 80})->onClick.AddListener([game] {
    game->ClearPuzzle();
  });
  *refresh = [game, brushes] {
    // The list was copied when it was complete, so the buttons made above are all in it. All of
    // them are recoloured after a tap, because the brush chosen before has to lose its amber as
    // well.
    for (auto& [button, brush] : brushes)
      if (button)
        if (Image* img = button->gameObject()->GetComponent<Image>())
          img->color = game->Brush() == brush ? kAmber : (brush >= 'a' && brush != 'x' ? kPaletteLight : kSlate);
  };

  // The play, save and load buttons, and the option popup with the side to move and the castling rights.
  struct Action {
    const char* name;
    const char* label;
    Color colour;
    // A pointer to the method lets one loop bind four different handlers to the buttons.
    void (UIController::*action)();
  } actions[] = {{"ButtonPlayPuzzle", "PLAY", kTeal, &UIController::OnButtonPlayCreatedPuzzle},
                 {"ButtonSavePuzzle", "SAVE", kIndigo, &UIController::OnButtonSavePuzzle},
                 {"ButtonLoadPuzzle", "LOAD", kViolet, &UIController::OnButtonLoadPuzzle},
                 {"ButtonPuzzleOption", "OPTIONS", kAmber, &UIController::OnButtonPuzzleOption}};
  for (int i = 0; i < 4; i++) {
    // The buttons stand at x = -255, -85, 85 and 255. The watch buttons use the same four places,
    // as the two rows do not show together.
    Button* b = UI::MakePillButton(editor, actions[i].name, actions[i].label, actions[i].colour, {-255 + i * 170.0f, kButtonsY}, {150, 80});
    if (Text* label = b->gameObject()->GetComponentInChildren<Text>()) {
      // Longer words such as "OPTIONS" shrink to fit the 150 wide button. The maximum keeps short
      // ones from growing beyond the size of other buttons' labels.
      label->bestFit = true;
      label->maxSize = Style::ButtonSize;
    }
    auto action = actions[i].action;
    b->onClick.AddListener([ui, action] { (ui->*action)(); });
  }
  editor->SetActive(false);
}

// The top bars, between the two pairs of round buttons (their inner edges at 152 either side): the title
// and the result line, or in two-player games player 2's undo, turned to face them.
void MakeTopBars(GameObject* screen, ChessGameController* game, UIController* ui) {
  // At 290 wide the bar ends at 145 either side, 7 short of the round buttons.
  GameObject* pve = UI::MakeObject(screen, "PveTopUI", {0, 574}, {290, 96});
  ui->pveTopUI = pve;
  ui->titleTxt = ThemedText(Label(pve, "CHESS", {0, 20}, {290, 56}, Style::HeaderSize, Style::TextOnDark, true), kTitleText);
  ui->resultTxt = ThemedText(Label(pve, "", {0, -26}, {290, 40}, Style::BodySize, kAmber, true), kResultText);
  GameObject* pvp = UI::MakeObject(screen, "PvpTopUI", {0, 574}, {290, 96});
  ui->pvpTopUI = pvp;
  ui->btnUndo2 = UI::MakePillButton(pvp, "ButtonUndo2", "UNDO", kIndigo, {}, {200, 80});
  ui->btnUndo2->onClick.AddListener([game] { game->OnButtonUndoMove(); });
  // The pill looks the same either way up; it is turned back so that it is drawn upright (a turned pill's
  // plain middle does not take the dimming of a button that takes no taps), and only its label faces
  // player 2.
  ui->btnUndo2->transform()->SetLocalRotation(180);
  if (Text* label = ui->btnUndo2->gameObject()->GetComponentInChildren<Text>()) label->transform()->SetLocalRotation(180);
  // Both bars have the same place, so the two-player one starts hidden and the title bar is what
  // shows first.
  pvp->SetActive(false);
}

void MakeGameScreen(GameObject* safe, ChessGameController* game, ChessHomeController* home, UIController* ui) {
  GameObject* screen = UI::MakeStretched(safe, "GameChess");
  ui->screen = screen;
  IconButton(screen, "ButtonOptions", "common/icons/home.svg", kViolet, {-300, 574})->onClick.AddListener([ui] {
    ui->OnButtonGameOption();
  });
  ui->btnInfo = IconButton(screen, "ButtonInfo", "chess/ui/info.svg", kTeal, {-196, 574});
  ui->btnInfo->onClick.AddListener([ui] { ui->OnButtonMatchInfo(); });
  // A puzzle has no counts to show: its browser's button takes the same place.
  ui->btnPuzzleSelect = IconButton(screen, "ButtonPuzzleSelect", "chess/ui/puzzles.svg", kTeal, {-196, 574});
  ui->btnPuzzleSelect->onClick.AddListener([ui] { ui->OnButtonPuzzle(); });
  ui->btnPuzzleSelect->gameObject()->SetActive(false);
  IconButton(screen, "ButtonTheme", "chess/ui/palette.svg", kAmber, {196, 574})->onClick.AddListener([home] {
    // popupSetting is still empty while this screen is built, since BuildChessScene makes the
    // popups later. It is therefore read and checked at the tap and not captured here.
    if (home->popupSetting) home->popupSetting->Show();
  });
  IconButton(screen, "ButtonSetting", "common/icons/settings.svg", kIndigo, {300, 574})->onClick.AddListener([home] {
    home->OnButtonSetting();
  });
  MakeTopBars(screen, game, ui);
  MakePlayerPanel(screen, "Player2", 468, ui->player2UI);
  // Centred at y = 80, the framed board reaches from -260 to 420. The player panels, 88 high at
  // 468 and -306, begin at 424 and -262, so there is hardly any room for a larger board or panel.
  game->BuildBoard(screen, kBoardSize, {0, 80});
  MakePlayerPanel(screen, "Player1", -306, ui->player1UI);

  GameObject* view = Panel(screen, "MoveList", {0, -392}, {660, 60}, kPanel);
  // The list of moves can become wider than the bar, and the mask cuts off what reaches past its
  // edges.
  view->AddComponent<RectMask2D>();
  GameObject* content = UI::CreateObject("Content", view);
  RectTransform* rt = UI::RectOf(content);
  // Anchor and pivot are at the left middle, so the content grows to the right from the bar's left
  // edge as its width increases from 0.
  rt->anchorMin = rt->anchorMax = {0, 0.5f};
  rt->pivot = {0, 0.5f};
  rt->sizeDelta = {0, 56};
  ui->notationContent = content;
  // Has to equal the width given to the MoveList panel above, as the controller takes the view's
  // width from here.
  ui->notationViewWidth = 660;
  ui->FENText = Label(screen, "", {0, -600}, {660, 24}, Style::SmallSize - 4, Style::TextOnDarkSoft);
  ui->FENText->gameObject()->SetActive(false);  // a developer's label, kept for tools
  // The trace strip: a thin muted line in the gap between the buttons (88 high) and the banner space.
  ui->debugText = UI::MakeNamedLabel(screen, "DebugText", "", {0, kButtonsY - 50.5f}, {680, 13}, 11,
                                     Style::Rgb(0xC7D2FE, 0.6f), false);
  ui->debugText->mono = true;
  // The strip is 13 high and centred at -518.5, so it fills the gap from -512 to -525, where the
  // banner space begins (-640 + 115). A second line would reach into that space.
  ui->debugText->wrap = false;

  GameObject* play = UI::MakeStretched(screen, "PlayButtons");
  ui->playUI = play;
  ui->btnUndo1 = UI::MakePillButton(play, "ButtonUndo", "UNDO", kIndigo, {-240, kButtonsY}, {200, 80});
  ui->btnUndo1->onClick.AddListener([game] { game->OnButtonUndoMove(); });
  ui->btnHint = UI::MakePillButton(play, "ButtonHint", "HINT", kAmber, {0, kButtonsY}, {200, 80});
  ui->btnHint->onClick.AddListener([game] { game->OnButtonHelp(); });
  ui->btnRestart = UI::MakePillButton(play, "ButtonRestart", "RESTART", kTeal, {240, kButtonsY}, {200, 80});
  // Restart goes through the home controller, unlike the result popup's button, which calls the
  // game's Restart directly.
  ui->btnRestart->onClick.AddListener([home] { home->OnButtonRestart(); });

  GameObject* watch = UI::MakeStretched(screen, "WatchButtons");
  ui->watchUI = watch;
  UI::MakePillButton(watch, "ButtonWatchBack", "<", kIndigo, {-255, kButtonsY}, {150, 80})->onClick.AddListener([game] {
    game->WatchBack();
  });
  Button* autoButton = UI::MakePillButton(watch, "ButtonAutoWatch", "PLAY", kTeal, {-85, kButtonsY}, {150, 80});
  // The label is kept because its word changes with the state of the playback, and so does the
  // speed button's below.
  ui->autoTxt = autoButton->gameObject()->GetComponentInChildren<Text>();
  autoButton->onClick.AddListener([game] { game->OnButtonAutoWatch(); });
  Button* speed = UI::MakePillButton(watch, "ButtonSpeedUp", "x1", kAmber, {85, kButtonsY}, {150, 80});
  ui->speedTxt = speed->gameObject()->GetComponentInChildren<Text>();
  speed->onClick.AddListener([game] { game->OnButtonSpeedUp(); });
  UI::MakePillButton(watch, "ButtonWatchNext", ">", kIndigo, {255, kButtonsY}, {150, 80})->onClick.AddListener([game] {
    game->WatchNext();
  });
  // The play, watch and editor buttons use the same strip of the screen. The play group is the one
  // left active, so it is what shows unless the mode switches groups.
  watch->SetActive(false);
  MakeEditor(screen, game, ui);
  // The screen is switched off once complete, while the menu made later stays on, so the scene
  // starts with the menu.
  screen->SetActive(false);
}

// Sparks over the board, in the theme's accents, a few bursts in a row.
common::BurstEffect* MakeCongratulation(GameObject* screen) {
  // Placed at the same centre as the board. It is made after the rest of the screen, so the sparks
  // are drawn over the pieces.
  GameObject* go = UI::MakeObject(screen, "CongratFX", {0, 80}, {10, 10});
  auto* fx = go->AddComponent<common::BurstEffect>();
  fx->colors = {kAmber, kTeal};
  fx->count = 18;
  fx->distance = 260;
  fx->size = 26;
  fx->bursts = 4;
  fx->scatter = 220;
  return fx;
}

void MakeMenu(GameObject* safe, ChessHomeController* home) {
  GameObject* menu = UI::MakeStretched(safe, "HomeChess");
  home->homeScreen = menu;
  home->Group = menu->AddComponent<CanvasGroup>();
  Image* backdrop = menu->AddComponent<Image>();
  home->background = backdrop;
  backdrop->color = Style::Rgb(0x1E1B4B);
  // The backdrop fills the menu and takes touches, so a tap between the menu's buttons does not
  // reach what lies behind it.
  backdrop->raycastTarget = true;
  IconButton(menu, "ButtonBack", "common/icons/home.svg", kViolet, {-300, 574})->onClick.AddListener([home] {
    home->OnButtonBack();
  });
  IconButton(menu, "ButtonSetting", "common/icons/settings.svg", kIndigo, {300, 574})->onClick.AddListener([home] {
    home->OnButtonSetting();
  });
  IconButton(menu, "ButtonMenuTheme", "chess/ui/palette.svg", kAmber, {196, 574})->onClick.AddListener([home] {
    // As on the game screen, the popup does not exist yet when the menu is built, so it is looked
    // up at the tap.
    if (home->popupSetting) home->popupSetting->Show();
  });
  // The store's review prompt, when the player asks for it.
  IconButton(menu, "ButtonRate", "chess/ui/star.svg", kTeal, {-196, 574})->onClick.AddListener([home] { home->ShowRate(); });
  UI::MakeImage(menu, "Logo", UI::Icon("chess/Default/wk.svg", 256), {-70, 350}, {200, 200});
  UI::MakeImage(menu, "LogoQueen", UI::Icon("chess/Default/bq.svg", 256), {70, 340}, {180, 180});
  ThemedText(Label(menu, "CHESS", {0, 190}, {600, 110}, Style::TitleSize + 20, Style::TextOnDark, true), kTitleText);
  UI::MakePillButton(menu, "ButtonPlayWithBot", "PLAY VS COMPUTER", kIndigo, {0, 40}, {440, 96})->onClick.AddListener([home] {
    home->OnButtonPlayWithBot(kStartFen);
  });
  UI::MakePillButton(menu, "Button2P", "TWO PLAYERS", kTeal, {0, -80}, {440, 96})->onClick.AddListener([home] {
    home->OnButton2P(kStartFen);
  });
  UI::MakePillButton(menu, "ButtonHistory", "HISTORY", kViolet, {0, -320}, {440, 96})->onClick.AddListener([home] {
    home->OnButtonHistory();
  });
  UI::MakePillButton(menu, "ButtonCreatePuzzle", "CREATE PUZZLE", kRose, {0, -440}, {440, 96})->onClick.AddListener([home] {
    home->OnButtonCreatePuzzle();
  });
  // Made last but shown in the middle: the five buttons stand 120 apart from 40 down to -440, and
  // this one takes -200, above the history button.
  UI::MakePillButton(menu, "ButtonPuzzle", "PUZZLES", kAmber, {0, -200}, {440, 96})->onClick.AddListener([home] {
    home->OnButtonPuzzle();
  });
}

}  // namespace

void BuildChessScene(Scene&) {
  ChessSoundManager::RegisterSounds();
  GameObject* canvas = UI::CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  UI::MakeGradientBackground(canvas, Style::Rgb(0x1E1B4B), Style::Rgb(0x4C1D95));
  GameObject* safe = UI::MakeStretched(canvas, "Safe");
  safe->AddComponent<SafeArea>();
  GameObject* popups = UI::CreateObject("CanvasPopup");
  // The popups have a canvas of their own with a high sorting order, so they lie over the menu and
  // the game screen whatever order those are built in.
  popups->AddComponent<Canvas>()->sortingOrder = 100;

  GameObject* systems = UI::CreateObject("ChessSystems", canvas);
  // First, so that everything built below starts in the stored theme.
  systems->AddComponent<Localize>()->ListColors = ThemeTextColours();
  systems->AddComponent<SaveController>();
  systems->AddComponent<ChessSoundManager>();
  auto* manager = systems->AddComponent<ChessGameManager>();

  GameObject* controllerObject = UI::CreateObject("ChessGameController", safe);
  auto* game = controllerObject->AddComponent<ChessGameController>();
  auto* ui = controllerObject->AddComponent<UIController>();
  auto* home = controllerObject->AddComponent<ChessHomeController>();
  // The controllers are linked to each other before any screen is made, because the functions
  // below already call the game for sprites and for the board.
  game->lowEloAI = manager;
  game->ui = ui;
  game->home = home;
  home->game = game;
  home->botLevels = BotLevels();
  // The opening book's text is fetched once and handed to the settings of all the levels, instead
  // of being loaded again for each.
  auto book = EngineAssets::BookText();
  for (int level = 0; level < AISettings::numLevels; level++)
    home->listLowEloSettings.push_back(std::make_unique<AISettings>(AISettings::ForLevel(level, book)));
  // Asked whenever the engine side needs to know, so it follows the match: false before a match
  // has started, then true if the game uses its low-Elo player or has fallen back to the managed
  // one.
  manager->matchLink.usesManagedEngine = [game] { return game->match.Started() && (game->useLowEloAI || game->ManagedFallback()); };
  manager->debugTextSink = [ui](const std::string& line) { ui->AppendDebugText(line); };
  // The way back from the engine: a move it has found arrives at the game through this callback,
  // so the manager needs no pointer to the controller.
  manager->matchLink.onMoveFromAI = [game](int from, int to, int promotion) { game->OnMoveFromAI(from, to, promotion); };
  ui->pieceSprite = [game](char c) { return game->PieceSprite(c); };
  // Piece letters as in FEN: the human is shown as a white pawn and the computer as a black king.
  ui->humanAvatar = game->PieceSprite('P');
  ui->computerAvatar = game->PieceSprite('k');
  ui->onSelectPly = [game](int ply) { game->LoadPastMove(ply); };

  ui->game = game;
  ui->home = home;
  ui->popupGameOption = MakeOptions(popups, game, home);
  MakeGameScreen(safe, game, home, ui);
  // The avatars were made without a sprite in MakePlayerPanel, so they get their LocalizeImage
  // here and do not depend on the pass over themed art at the end.
  for (UIController::PlayerInfo* info : {&ui->player1UI, &ui->player2UI})
    if (info->avatar) info->avatar->gameObject()->AddComponent<LocalizeImage>();
  // Needs ui->screen, which MakeGameScreen has just set; called earlier it would have no parent to
  // attach to.
  home->congratFX = MakeCongratulation(ui->screen.get());
  // Made after the game screen under the same parent, so the menu lies over it while both are
  // active.
  MakeMenu(safe, home);
  game->popupResult = MakeResult(popups, game, home);
  game->popupChosePromote = MakePromote(popups, game);
  home->popupSelectBotLevel = MakeLevels(popups);
  home->popupConfirm = MakeConfirm(popups);
  home->popupNotice = MakeNotice(popups);
  home->popupMatchInfo = MakeMatchInfo(popups);
  home->popupLoadCachedGame = MakeLoadCachedGame(popups);
  home->popupSetting = MakeSetting(popups);
  // The board is looked up by its object name on the finished screen. If it is not there, null
  // goes on to MakePuzzles, which then leaves the board as it is.
  Transform* board = ui->screen ? ui->screen->transform()->Find("ChessBoard") : nullptr;
  game->popupSelectPuzzle = MakePuzzles(popups, game, board ? board->gameObject() : nullptr);
  home->popupHistory = MakeHistory(popups);
  home->popupMyPuzzle = MakeMyPuzzles(popups);
  home->popupPlayCreated = MakePlayCreated(popups, game, home);
  home->popupSavePuzzle = MakeSavePuzzle(popups, game);
  ui->popupPuzzleOption = MakePuzzleOption(popups, game);
  // From here the interface controller is given the same popup objects the other two hold, not
  // copies of them. These lines must stay below the ones that make the popups, or they would store
  // empty references.
  ui->popupChosePromote = game->popupChosePromote;
  ui->popupResult = game->popupResult;
  // Takes the browser stored a few lines above, so that the next-puzzle button works on the same
  // list the player chose from.
  ui->popupPuzzleResult = MakePuzzleResult(popups, game->popupSelectPuzzle.get());
  ui->popupMatchInfo = home->popupMatchInfo;
  ui->popupMyPuzzle = home->popupMyPuzzle;
  ui->popupPlayCreatedPuzzle = home->popupPlayCreated;
  ui->popupSavePuzzle = home->popupSavePuzzle;
  // The menu's and the game screen's art made with a theme's pieces follows later theme changes.
  AddComponentToObject::AddLocalizeImageComponent(safe);
}

}  // namespace twelve
