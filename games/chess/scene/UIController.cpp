// The chess screen's panels, trays and move list (see UIController.h).
#include "games/chess/scene/UIController.h"

#include <algorithm>
#include <cmath>

#include "games/chess/scene/ChessGameController.h"
#include "games/chess/scene/ChessHomeController.h"
#include "games/chess/scene/ChessPopups.h"
#include "games/chess/scene/LocalizeImage.h"
#include "games/chess/scene/PopupGameOption.h"
#include "games/chess/scene/PopupMatchInfo.h"
#include "games/chess/scene/PopupPlayCreatedPuzzle.h"
#include "games/chess/scene/PopupPuzzleOption.h"
#include "games/chess/scene/PopupSelectPuzzle.h"
#include "games/chess/scene/SaveController.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "shell/UiBits.h"

namespace twelve::chess {

// Drives the chess screen: player panels and clocks, trays of taken pieces, the move strip, the
// panels of each mode and the buttons that open popups. currentTimeCount is one running clock
// shared by both players: ActivePlayerUI loads it with a side's time, Update adds to it and
// StopTimeCount stores it back, so a turn has to be stopped before the other side is made active.
// Tray icons and move rows are made when first needed, then reused or hidden on later redraws.
// Moves and modes are handed in by the caller; this code shows them and reports a tapped move
// through onSelectPly.
Ref<UIController> UIController::Instance;

namespace {
constexpr float kRowWidth = 250;
constexpr float kCellHeight = 44;
constexpr float kIconSize = 34;
constexpr float kIconStep = 15;
constexpr float kGroupGap = 30;
constexpr Color kCell = Style::Rgb(0x312E81);
constexpr Color kCellFocus = Style::Rgb(0xF59E0B);
}  // namespace

void UIController::Awake() {
  if (!Instance) Instance = this;
}

void UIController::Update() {
  // The clock counts game time, while the restart pulse below counts unscaled time and so goes on
  // when the game's time is stopped.
  if (timeCountActive) currentTimeCount += Time::deltaTime();
  if (restartPulsing_ && btnRestart) {
    restartPulseTime_ += Time::unscaledDeltaTime();
    // phase runs from 0 to 2 and the scale rises in the first half and falls in the second: 0.5
    // and 1.5 give the same size, halfway to kRestartPulse. A full pulse thus lasts twice
    // kRestartPulseSeconds.
    float phase = std::fmod(restartPulseTime_ / kRestartPulseSeconds, 2.0f);
    float s = 1 + (kRestartPulse - 1) * (phase <= 1 ? phase : 2 - phase);
    btnRestart->transform()->localScale = {s, s, 1};
  }
}

void UIController::InitPlayerInfo(const std::string& player1Name, const std::string& player2Name, bool computerSide) {
  p1TimeCount = p2TimeCount = currentTimeCount = 0;
  if (player1UI.nameTxt) player1UI.nameTxt->text = player1Name;
  if (player2UI.nameTxt) player2UI.nameTxt->text = player2Name;
  if (player1UI.avatar) player1UI.avatar->sprite = humanAvatar;
  if (player2UI.avatar) player2UI.avatar->sprite = computerSide ? computerAvatar : humanAvatar;
  // The avatars are pieces: in the theme in use, whichever it was when the scene was made.
  for (PlayerInfo* info : {&player1UI, &player2UI})
    if (LocalizeImage* themed = info->avatar ? info->avatar->gameObject()->GetComponent<LocalizeImage>() : nullptr)
      themed->UpdateLocale();
  // Marks player 1 as the side to move without starting the clock. The times were zeroed above, so
  // the running count is loaded as 0.
  ActivePlayerUI(true, false);
}

void UIController::ActivePlayerUI(bool player1, bool countTime) {
  // Overwrites the running count, so time that StopTimeCount has not stored yet is lost here.
  currentTimeCount = player1 ? p1TimeCount : p2TimeCount;
  for (auto [info, on] : {std::pair{&player1UI, player1}, std::pair{&player2UI, !player1}}) {
    if (info->Group) info->Group->alpha = on ? 1.0f : 0.3f;
    if (info->activeAva) info->activeAva->gameObject()->SetActive(on);
    // The side that waits has its avatar's pulse set back to full size.
    if (!on && info->avatar) info->avatar->transform()->localScale = {1, 1, 1};
  }
  // countTime can only start the clock; false leaves it running or stopped as it was.
  if (countTime) timeCountActive = true;
}

// player1 has to name the side last made active, since the running count is stored as that
// player's time.
void UIController::StopTimeCount(bool player1) {
  timeCountActive = false;
  (player1 ? p1TimeCount : p2TimeCount) = currentTimeCount;
}

void UIController::SetDebugText(const std::string& text) {
  debugText_.clear();
  AppendDebugText(text);
}

void UIController::AppendDebugText(const std::string& text) {
  debugText_ += text;
  // Drops the oldest bytes from the front, so a long session keeps the newest part of the trace
  // within the limit.
  if (debugText_.size() > kDebugTextLimit) debugText_.erase(0, debugText_.size() - kDebugTextLimit);
  if (debugText) debugText->text = DebugLabelText(debugText_);
}

// Walks the trace from its end, putting each line before those already gathered, until the label
// is full or the trace runs out. Empty lines are left out: "a\n\nb\n" is shown as "a | b".
std::string UIController::DebugLabelText(const std::string& trace) {
  std::string shown;
  size_t end = trace.size();
  while (end > 0 && shown.size() < kDebugLabelChars) {
    size_t start = trace.rfind('\n', end - 1);
    start = start == std::string::npos ? 0 : start + 1;
    std::string line = trace.substr(start, end - start);
    if (!line.empty()) shown = shown.empty() ? line : line + " | " + shown;
    // Steps back over the line break before this line; a start of 0 means the first line has been
    // taken and ends the loop.
    end = start > 0 ? start - 1 : 0;
  }
  if (shown.size() <= kDebugLabelChars) return shown;
  // Leaves room for the three dots: if the limit were 100 and 130 bytes had been gathered, 33
  // would be cut and the last 97 kept.
  size_t cut = shown.size() - (kDebugLabelChars - 3);
  // Never start inside a character of more than one byte.
  while (cut < shown.size() && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) cut++;
  return "..." + shown.substr(cut);
}

// The scale is set back in both cases: a new pulse starts from the resting size, and a stopped one
// does not leave the button at the size of its last frame.
void UIController::PulseRestart(bool on) {
  restartPulsing_ = on;
  restartPulseTime_ = 0;
  if (btnRestart) btnRestart->transform()->localScale = {1, 1, 1};
}

// Each object is switched on or off from the mode alone, so the outcome does not depend on which
// mode was shown before. A panel added here needs both cases set in the same way.
void UIController::SettingUIByGameMode(ChessGameMode mode) {
  bool play = mode == ChessGameMode::PVE || mode == ChessGameMode::PVP || mode == ChessGameMode::PUZZLE;
  if (screen) screen->SetActive(mode != ChessGameMode::NONE);
  if (playUI) playUI->SetActive(play);
  if (watchUI) watchUI->SetActive(mode == ChessGameMode::WATCH);
  bool editor = mode == ChessGameMode::CREATE_PUZZLE;
  if (createUI) createUI->SetActive(editor);
  for (PlayerInfo* info : {&player1UI, &player2UI})
    if (info->Group) info->Group->gameObject()->SetActive(!editor);
  // The content's parent is switched, so the strip around the moves disappears in the editor along
  // with them.
  if (notationContent && notationContent->transform()->parent())
    notationContent->transform()->parent()->gameObject()->SetActive(!editor);
  bool pvp = mode == ChessGameMode::PVP;
  if (btnHint) btnHint->gameObject()->SetActive(!pvp);
  if (pveTopUI) pveTopUI->SetActive(!pvp);
  if (pvpTopUI) pvpTopUI->SetActive(pvp);
  // Player 2 reads their panel and their bar from the far side of the table.
  for (GameObject* across : {player2UI.facing.get(), pvpTopUI.get()})
    if (across) across->transform()->SetLocalRotation(pvp ? 180.0f : 0.0f);
  bool puzzle = mode == ChessGameMode::PUZZLE;
  if (btnUndo1) btnUndo1->gameObject()->SetActive(!puzzle);
  if (btnPuzzleSelect) btnPuzzleSelect->gameObject()->SetActive(puzzle);
  // The counts exist for matches against the computer and between two players only; the puzzle button
  // takes the match-info button's place in a puzzle.
  if (btnInfo) btnInfo->gameObject()->SetActive(mode == ChessGameMode::PVE || mode == ChessGameMode::PVP);
}

// Makes one undo button usable and the other not; SetupEatedUI disables both until this is called.
void UIController::SetUndoSide(bool player1) {
  if (btnUndo1) btnUndo1->interactable = player1;
  if (btnUndo2) btnUndo2->interactable = !player1;
}

void UIController::ShowPromote(int current, int target, bool isBlack) {
  if (popupChosePromote) popupChosePromote->Show(current, target, isBlack, pieceSprite);
}

void UIController::SetupEatedUI(bool player1White) {
  for (Button* undo : {btnUndo1.get(), btnUndo2.get()})
    if (undo) undo->interactable = false;
  // The empty braces stand for zero counts, so ShowTrays hides the icons left from an earlier
  // game.
  ShowTrays({}, player1White);
}

void UIController::SetAutoPlay(bool on) {
  if (autoTxt) autoTxt->text = on ? "PAUSE" : "PLAY";
}

void UIController::SetSpeedUpBtn(int speed) {
  // Speeds -1, 0 and 1 show "x1", "x2" and "x4"; the clamp keeps anything outside that range at
  // the nearest of these.
  if (speedTxt) speedTxt->text = "x" + std::to_string(1 << std::clamp(speed + 1, 0, 2));
}

void UIController::OnButtonGameOption() {
  if (popupGameOption && game) popupGameOption->Show(game->match.Mode());
}

void UIController::OnButtonMatchInfo() {
  SaveController* save = SaveController::Instance.get();
  ChessGameMode mode = game ? game->match.Mode() : ChessGameMode::NONE;
  if (!save || !popupMatchInfo || (mode != ChessGameMode::PVE && mode != ChessGameMode::PVP)) return;
  if (mode == ChessGameMode::PVP) {
    popupMatchInfo->Show(SaveController::RepairStats(save->p2pStats), 0);
    return;
  }
  // A damaged or short stored list must not be read past its end.
  int level = std::clamp(home ? home->currentBotLevel : 0, 0, SaveController::kStatsEntries - 1);
  size_t at = static_cast<size_t>(level);
  // A level past the end of the stored list passes an empty string, which RepairStats turns into
  // "0|0|0".
  popupMatchInfo->Show(SaveController::RepairStats(at < save->botMatchStats.size() ? save->botMatchStats[at] : ""), 1);
}

void UIController::OnButtonPuzzle() {
  if (game && game->popupSelectPuzzle) game->popupSelectPuzzle->Show();
}

void UIController::OnButtonPlayCreatedPuzzle() {
  if (popupPlayCreatedPuzzle && game) popupPlayCreatedPuzzle->Show(game->CheckValidPuzzle());
}

void UIController::OnButtonSavePuzzle() {
  if (!game) return;
  // Checked before the popup opens, so the player is told at once and never gets to enter a name
  // for an empty position.
  if (game->CheckNullPuzzle()) {
    if (home) home->ShowNotice("Null puzzle!", "You can not save a null puzzle.");
    return;
  }
  SaveController* save = SaveController::Instance.get();
  // The suggested name takes its number from the saved count: with three puzzles saved it is
  // "My_Puzzle_3".
  if (popupSavePuzzle && save) popupSavePuzzle->Show("My_Puzzle_" + std::to_string(save->savedPuzzleCount));
}

void UIController::OnButtonLoadPuzzle() {
  if (popupMyPuzzle) popupMyPuzzle->Show();
}

void UIController::OnButtonPuzzleOption() {
  if (popupPuzzleOption) popupPuzzleOption->Show();
}

// The label is the only place the name is kept here, so a missing label gives an empty name.
std::string UIController::PlayerName(bool player1) const {
  const PlayerInfo& info = player1 ? player1UI : player2UI;
  return info.nameTxt ? info.nameTxt->text : "";
}

// Redraws both trays from the counts trays[side][id], where id runs pawn, knight, bishop, rook,
// queen. Icons are taken from the side's pool from the left, the pool grows when it runs short,
// and those not used are hidden.
void UIController::ShowTrays(const std::array<std::array<int, 5>, 2>& trays, bool player1White) {
  for (int side = 0; side < 2; side++) {
    GameObject* tray = (side == 0 ? player1UI : player2UI).tray.get();
    if (!tray) continue;
    // Player 1's tray holds the pieces taken from the other colour.
    bool blackPieces = side == 0 ? player1White : !player1White;
    auto& icons = trayIcons_[side];
    size_t used = 0;
    float x = 0;
    bool anyBefore = false;
    for (int id = 0; id < 5; id++) {
      int count = trays[side][id];
      // Two pawns and a rook: the pawns start at 0 and 15, x is then 30, and the gap puts the rook
      // at 60. An empty group adds nothing, and neither does the first group that holds pieces.
      if (count > 0 && anyBefore) x += kGroupGap;
      for (int k = 0; k < count; k++) {
        if (used == icons.size()) {
          Image* img = UiBits::MakeImage(tray, "Eated", nullptr, {}, {kIconSize, kIconSize});
          img->gameObject()->AddComponent<LocalizeImage>();  // follows a theme change at once
          img->preserveAspect = true;
          icons.push_back(img);
        }
        Image* img = icons[used++].get();
        if (!img) continue;
        const char letters[] = "pnbrq";
        // pieceSprite is asked for black pieces in lower case and white ones in upper case: 'n' -
        // 'a' + 'A' is 'N'.
        char letter = blackPieces ? letters[id] : static_cast<char>(letters[id] - 'a' + 'A');
        img->sprite = pieceSprite ? pieceSprite(letter) : nullptr;
        UI::RectOf(img)->anchorMin = UI::RectOf(img)->anchorMax = {0, 0.5f};
        UI::RectOf(img)->anchoredPosition = {x + kIconSize / 2, 0};
        img->gameObject()->SetActive(true);
        x += kIconStep;
      }
      // The icons of a group overlap, 15 apart; the next group starts 15 past the group's last icon, plus
      // a gap of 30 between two groups that hold pieces.
      if (count > 0) anyBefore = true;
    }
    // The pool may be larger than this position needs, after an undo or in a new game.
    for (size_t i = used; i < icons.size(); i++)
      if (icons[i]) icons[i]->gameObject()->SetActive(false);
  }
}

// Brings the strip in line with the match in passes: make missing rows, number and show the ones
// in use, hide every cell, then fill one cell per move. Reused rows still carry the text and
// listeners of the last redraw, which the later passes replace.
void UIController::ShowNotation(const ChessMatch& match) {
  GameObject* content = notationContent.get();
  if (!content) return;
  const auto& notes = match.Notations();
  // The row count comes from the cell of the last move, so it follows the match's own layout
  // instead of assuming that two moves always fill a row.
  int rows = notes.empty() ? 0 : match.NotationCell(static_cast<int>(notes.size()) - 1).first + 1;
  // Rows are made once and kept; the ones beyond the game are hidden.
  while (static_cast<int>(rows_.size()) < rows) {
    int i = static_cast<int>(rows_.size());
    GameObject* row = UI::CreateObject("Row" + std::to_string(i), content);
    RectTransform* rt = UI::RectOf(row);
    rt->anchorMin = rt->anchorMax = {0, 0.5f};
    rt->sizeDelta = {kRowWidth, 50};
    // Row i is centred half a row width past its left edge: row 2 sits at 2 * 250 + 125 = 625.
    rt->anchoredPosition = {i * kRowWidth + kRowWidth / 2, 0};
    UI::MakeLabel(row, "", {-100, 0}, {50, 40}, Style::SmallSize, Style::TextOnDarkSoft, true)->gameObject()->name = "Number";
    for (int col = 0; col < 2; col++) {
      Button* cell = UI::MakeButton(row, "", kCell, {100, 44});
      cell->gameObject()->name = col == 0 ? "White" : "Black";
      // The button keeps the minimum touch height (the strip's mask trims it); the pill it shows fits
      // inside the strip, so no cell is drawn cut at its top and bottom.
      Image* hit = cell->gameObject()->GetComponent<Image>();
      hit->color = Color(0, 0, 0, 0);
      Image* face = UI::MakeImage(cell->gameObject(), "Face", Style::PillSprite(kCellHeight), {}, {96, kCellHeight}, kCell);
      face->type = Image::Type::Sliced;
      face->preserveAspect = false;
      // The pill is made after the button's label, so it has to be moved to the front of the child
      // order to be drawn behind the text.
      face->transform()->SetAsFirstSibling();
      cell->targetGraphic = Ref<Graphic>(face);
      if (Text* label = cell->gameObject()->GetComponentInChildren<Text>()) {
        label->fontSize = Style::SmallSize + 2;
        label->bestFit = true;
        label->maxSize = Style::SmallSize + 2;
      }
      // The columns are centred at -25 and 75, so the 100-wide buttons meet at 25 and the second
      // ends at 125, the right edge of the row.
      UI::RectOf(cell)->anchoredPosition = {-25 + col * 100.0f, 0};
    }
    rows_.push_back(row);
  }
  // The index of the move that led to the position on the board. With CurrentIndex at 0 it is -1,
  // which matches no cell, so nothing is highlighted.
  int shownPly = match.CurrentIndex() - 1;
  for (int i = 0; i < static_cast<int>(rows_.size()); i++) {
    GameObject* row = rows_[i].get();
    if (!row) continue;
    row->SetActive(i < rows);
    if (i >= rows) continue;
    if (Text* number = row->transform()->Find("Number") ? row->transform()->Find("Number")->gameObject()->GetComponent<Text>() : nullptr)
      number->text = std::to_string(i + 1) + ".";
  }
  // All cells are hidden first because a row in use may have only one move; its other cell would
  // otherwise keep a move from an earlier redraw.
  for (auto& row : rows_)
    for (const char* name : {"White", "Black"})
      if (row && row->transform()->Find(name)) row->transform()->Find(name)->gameObject()->SetActive(false);
  for (int ply = 0; ply < static_cast<int>(notes.size()); ply++) {
    auto [r, col] = match.NotationCell(ply);
    if (r >= static_cast<int>(rows_.size()) || !rows_[r]) continue;
    Transform* t = rows_[r]->transform()->Find(col == 0 ? "White" : "Black");
    if (!t) continue;
    GameObject* cellObject = t->gameObject();
    cellObject->SetActive(true);
    Button* cell = cellObject->GetComponent<Button>();
    if (Text* label = cellObject->GetComponentInChildren<Text>()) label->text = notes[ply];
    if (Transform* face = cellObject->transform()->Find("Face"))
      if (Image* img = face->gameObject()->GetComponent<Image>()) img->color = ply == shownPly ? kCellFocus : kCell;
    // Cells outlive a redraw, so without this each ShowNotation would add another listener and one
    // tap would be reported several times.
    cell->onClick.RemoveAllListeners();
    // ply is captured by value, and ply + 1 counts moves the way CurrentIndex does: the first cell
    // reports 1, the position after the first move.
    cell->onClick.AddListener([this, ply] {
      if (onSelectPly) onSelectPly(ply + 1);
    });
  }
  // The newest row stays in view.
  float width = rows * kRowWidth;
  // In a view 600 wide, three rows give 600 - 750 - 10 = -160 and the strip moves left; two rows
  // give 90, which is capped at 0 so that a short game stays at the left edge.
  UI::RectOf(content)->anchoredPosition = {std::min(0.0f, notationViewWidth - width - 10), 0};
}

void UIController::SetResult(const std::string& text) {
  if (resultTxt) resultTxt->text = text;
}

}  // namespace twelve::chess
