// The puzzle browser (see PopupSelectPuzzle.h).
#include "games/chess/scene/PopupSelectPuzzle.h"

#include <algorithm>
#include <charconv>

#include "games/chess/rules/ChessTable.h"
#include "games/chess/scene/ChessGameController.h"
#include "games/chess/scene/ChessHomeController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Assets.h"
#include "platform/store/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace twelve::chess {

namespace {
// Reads a chapter's positions from a text asset on first use, lays out numbered buttons for them
// and starts the chosen one through the game controller. currentType and currentLevel are the
// shared state: the chapter buttons change the first, a successful Start sets the second, and
// restart, next and SaveComplete work from both. EnsureLoaded fetches the solved indices from
// Prefs before a lookup needs them, and a new solve writes the chapter's list back whole. Type 0
// is mate in 2, which is why keys, file names and titles carry type + 2.
std::string CompleteKey(int type) { return "PuzzleComplete" + std::to_string(type + 2); }
}  // namespace

// The item holds no link to its browser: it climbs from its own transform to the nearest ancestor
// that carries one, so the button works only while it sits below the browser in the hierarchy.
void PuzzleItem::OnButtonPuzzleLevel() {
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* browser = t->gameObject()->GetComponent<PopupSelectPuzzle>()) {
      browser->LoadLevel(id);
      return;
    }
}

const std::vector<std::string>& PopupSelectPuzzle::Puzzles(int type) {
  type = std::clamp(type, 0, kChapters - 1);
  if (!loaded_[type]) {
    // Set before the read, so a file that cannot be read is reported once and leaves the chapter
    // empty, instead of being tried again on each call.
    loaded_[type] = true;
    std::string text, path = "chess/puzzles/matein" + std::to_string(type + 2) + ".txt";
    if (!Assets::ReadText(path, text)) Log::Warning("Chess: the puzzles " + path + " cannot be read");
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) {
        // A puzzle's index counts accepted lines only. Solves are stored by that index, so adding
        // or removing a line in the middle of the file moves the stored marks to other puzzles.
        if (ChessTable::FromFen(line)) puzzles_[type].push_back(line);
        else Log::Warning("Chess: a puzzle line that is not a position is left out: " + line.substr(0, 80));
      }
      // The last line needs no line break: with no further '\n' the rest of the text has just been
      // taken as a line.
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  return puzzles_[type];
}

int PopupSelectPuzzle::Amount(int type) {
  if (type < 0 || type >= kChapters) return 0;
  // A scene count of 100 over 80 readable positions offers 80; a negative count offers none.
  return std::clamp(levelAmounts[type], 0, static_cast<int>(Puzzles(type).size()));
}

void PopupSelectPuzzle::EnsureLoaded() {
  if (!completePuzzles.empty()) return;
  for (int t = 0; t < kChapters; t++) {
    // The entry has to exist before LoadComplete runs, since that ignores a type the list does not
    // reach yet.
    completePuzzles.emplace_back();
    LoadComplete(t);
  }
}

// Adds to the chapter's list as it stands, so it expects the fresh entry that EnsureLoaded gives
// it.
void PopupSelectPuzzle::LoadComplete(int type) {
  if (type < 0 || type >= static_cast<int>(completePuzzles.size())) return;
  std::string stored = Prefs::GetString(CompleteKey(type), "");
  size_t start = 0;
  // "3|7|" yields 3, 7 and an empty field after the last bar, which is passed over without a
  // warning; start is then 5, past the size of 4, and the loop ends.
  while (start <= stored.size()) {
    size_t bar = std::min(stored.find('|', start), stored.size());
    const char* first = stored.data() + start;
    const char* last = stored.data() + bar;
    int value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    // Only a whole field that is a number counts; an empty or damaged one is skipped.
    if (first != last && error == std::errc() && end == last) completePuzzles[type].completeList.push_back(value);
    else if (first != last) Log::Warning("Chess: a stored solved puzzle that is not a number is skipped: " + std::string(first, last));
    start = bar + 1;
  }
}

bool PopupSelectPuzzle::IsComplete(int type, int index) {
  EnsureLoaded();
  if (type < 0 || type >= kChapters) return false;
  const auto& list = completePuzzles[type].completeList;
  return std::find(list.begin(), list.end(), index) != list.end();
}

// Shows a chapter on the shared buttons: existing ones are switched on or off and marked again,
// then the missing ones are built. A button's id and number follow from its place in the grid, so
// they hold across chapters and only the solved mark is refreshed.
void PopupSelectPuzzle::InitPuzzleLevel(int type) {
  EnsureLoaded();
  type = std::clamp(type, 0, kChapters - 1);
  int count = Amount(type);
  for (int k = 0; k < static_cast<int>(items.size()); k++) {
    PuzzleItem* item = items[k].get();
    if (!item) continue;
    item->gameObject()->SetActive(k < count);
    if (k < count && item->solved) item->solved->SetActive(IsComplete(type, k));
  }
  for (int k = static_cast<int>(items.size()); k < count && content && puzzleItem; k++) {
    Engine::BeginBatch();
    GameObject* go = UI::CreateObject("Puzzle" + std::to_string(k), content->gameObject());
    puzzleItem.build(go);
    Engine::EndBatch();
    // k = 4 falls in column 1 of row 1: x = 160 * 1 - 160 = 0 and y = -20 - 70 * 1 = -90.
    UI::RectOf(go)->anchoredPosition = {kColumnPitch * (k % 3) - kColumnPitch, -kMargin - kRowPitch * (k / 3)};
    auto* item = go->GetComponent<PuzzleItem>();
    if (!item) continue;
    item->id = k;
    if (item->txt) item->txt->text = std::to_string(k + 1);
    if (item->solved) item->solved->SetActive(IsComplete(type, k));
    items.push_back(item);
  }
  // The last index gives the last row: 100 puzzles end in row 99 / 3 = 33, so the height is 70 *
  // 33 + 90 = 2400. An empty chapter still gets 90, as (0 - 1) / 3 is 0.
  if (content) content->sizeDelta = {content->sizeDelta.x, kRowPitch * ((count - 1) / 3) + 90};
}

void PopupSelectPuzzle::Show() {
  InitPuzzleLevel(currentType);
  ChessPopup::Show();
}

void PopupSelectPuzzle::Show(bool initPuzzle) {
  Show();
  if (initPuzzle) LoadLevelDontHide(0);
}

void PopupSelectPuzzle::LateUpdate() {
  // Drawn again from the first frame of closing, while the panel is still opaque.
  if (coveredBehind) coveredBehind->alpha = IsOpen() && fade.t >= 1 ? 0.0f : 1.0f;
}

// Being disabled while fully open would otherwise leave the board at the alpha of 0 that
// LateUpdate gave it.
void PopupSelectPuzzle::OnDisable() {
  if (coveredBehind) coveredBehind->alpha = 1;
}

void PopupSelectPuzzle::OnButtonNext() {
  // Only types 0 and 1 have a chapter after them, so this guard, like the one in OnButtonBack,
  // depends on kChapters being 3.
  if (currentType != 0 && currentType != 1) return;
  currentType++;
  if (puzzleTypeTxt) puzzleTypeTxt->text = "Mate in " + std::to_string(currentType + 2) + " move";
  InitPuzzleLevel(currentType);
}

void PopupSelectPuzzle::OnButtonBack() {
  if (currentType != 1 && currentType != 2) return;
  currentType--;
  if (puzzleTypeTxt) puzzleTypeTxt->text = "Mate in " + std::to_string(currentType + 2) + " move";
  InitPuzzleLevel(currentType);
}

// Checks the level against the positions read, not against Amount. currentLevel changes only once
// the checks have passed, so a refused level leaves restart and next working from the puzzle
// started before.
bool PopupSelectPuzzle::Start(int level) {
  const auto& list = Puzzles(currentType);
  if (level < 0 || level >= static_cast<int>(list.size()) || !game) {
    Log::Error("Chess: puzzle " + std::to_string(level) + " of mate in " + std::to_string(currentType + 2) + " does not exist");
    return false;
  }
  currentLevel = level;
  if (ChessHomeController::Instance) ChessHomeController::Instance->Hide();
  game->StartPuzzle(list[level], currentType + 2, true);
  return true;
}

void PopupSelectPuzzle::LoadLevel(int level) {
  Hide();
  Start(level);
}

void PopupSelectPuzzle::LoadLevelDontHide(int level) { Start(level); }

bool PopupSelectPuzzle::StartNextLevel() {
  // With 100 puzzles offered, level 98 goes on to 99, and level 99 returns false with nothing
  // started.
  if (currentLevel >= Amount(currentType) - 1) return false;
  return Start(currentLevel + 1);
}

void PopupSelectPuzzle::SaveComplete() {
  // IsComplete also runs EnsureLoaded, so the chapter's list exists by the time it is added to
  // below.
  if (IsComplete(currentType, currentLevel)) return;
  // Sent once a puzzle, on its first solve.
  Sdk::Analytics().LogEvent("Complete_Puzzle_" + std::to_string(currentType) + "_" + std::to_string(currentLevel));
  completePuzzles[currentType].completeList.push_back(currentLevel);
  // The grid may not have been built as far as this puzzle yet; its mark is then set when
  // InitPuzzleLevel makes the button.
  if (currentLevel < static_cast<int>(items.size()) && items[currentLevel] && items[currentLevel]->solved)
    items[currentLevel]->solved->SetActive(true);
  SaveComplete(currentType);
}

void PopupSelectPuzzle::SaveComplete(int type) {
  // Loading first matters: a save made before any lookup would otherwise replace the stored solves
  // with an empty string.
  EnsureLoaded();
  if (type < 0 || type >= kChapters) return;
  std::string stored;
  for (int index : completePuzzles[type].completeList) stored += std::to_string(index) + "|";
  Prefs::SetString(CompleteKey(type), stored);
}

}  // namespace twelve::chess
