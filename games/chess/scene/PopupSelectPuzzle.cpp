// The puzzle list (see PopupSelectPuzzle.h).
#include "games/chess/scene/PopupSelectPuzzle.h"

#include <algorithm>

#include "games/chess/rules/ChessTable.h"
#include "games/chess/scene/ChessGameController.h"
#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Assets.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve::chess {

void PopupSelectPuzzle::Awake() {}

const std::vector<std::string>& PopupSelectPuzzle::Puzzles(int type) {
  type = std::clamp(type, 0, kChapters - 1);
  if (!loaded_[type]) {
    loaded_[type] = true;
    std::string text, path = "chess/puzzles/matein" + std::to_string(type + 2) + ".txt";
    if (!Assets::ReadText(path, text)) Log::Warning("Chess: the puzzles " + path + " cannot be read");
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) {
        if (ChessTable::FromFen(line)) puzzles_[type].push_back(line);
        else Log::Warning("Chess: a puzzle line that is not a position is left out: " + line.substr(0, 80));
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  return puzzles_[type];
}

void PopupSelectPuzzle::ShowList() {
  page = currentLevel / kPerPage;
  Refresh();
  Show();
}

void PopupSelectPuzzle::Refresh() {
  int count = std::min(levelAmounts[currentType], static_cast<int>(Puzzles(currentType).size()));
  int pages = std::max(1, (count + kPerPage - 1) / kPerPage);
  page = std::clamp(page, 0, pages - 1);
  if (title) title->text = "Mate in " + std::to_string(currentType + 2) + " move";
  if (pageText) pageText->text = std::to_string(page + 1) + " / " + std::to_string(pages);
  for (int i = 0; i < static_cast<int>(items.size()); i++) {
    int index = page * kPerPage + i;
    Button* b = items[i].get();
    if (!b) continue;
    b->gameObject()->SetActive(index < count);
    if (Text* label = b->gameObject()->GetComponentInChildren<Text>()) label->text = std::to_string(index + 1);
    bool solved = IsComplete(currentType, index);
    if (Image* img = b->gameObject()->GetComponent<Image>()) img->color = solved ? Style::Rgb(0x22C55E) : Style::Rgb(0x6366F1);
    if (i < static_cast<int>(solvedMarks.size()) && solvedMarks[i]) solvedMarks[i]->gameObject()->SetActive(solved);
  }
}

void PopupSelectPuzzle::OnButtonNext() {
  currentType = (currentType + 1) % kChapters;
  page = 0;
  Refresh();
}

void PopupSelectPuzzle::OnButtonBack() {
  currentType = (currentType + kChapters - 1) % kChapters;
  page = 0;
  Refresh();
}

void PopupSelectPuzzle::OnPage(int delta) {
  page += delta;
  Refresh();
}

void PopupSelectPuzzle::LoadLevel(int index) {
  const auto& list = Puzzles(currentType);
  int count = std::min(levelAmounts[currentType], static_cast<int>(list.size()));
  if (index < 0 || index >= count || !game) return;
  currentLevel = index;
  Hide();
  game->StartPuzzle(list[index], currentType + 2, true);
}

bool PopupSelectPuzzle::StartNextLevel() {
  int count = std::min(levelAmounts[currentType], static_cast<int>(Puzzles(currentType).size()));
  if (currentLevel + 1 >= count) return false;
  LoadLevel(currentLevel + 1);
  return true;
}

bool PopupSelectPuzzle::IsComplete(int type, int index) const {
  std::string solved = Prefs::GetString("PuzzleComplete" + std::to_string(type), "");
  std::string key = std::to_string(index) + "|";
  return solved.rfind(key, 0) == 0 || solved.find("|" + key) != std::string::npos;
}

void PopupSelectPuzzle::SaveComplete() {
  if (IsComplete(currentType, currentLevel)) return;
  std::string name = "PuzzleComplete" + std::to_string(currentType);
  Prefs::SetString(name, Prefs::GetString(name, "") + std::to_string(currentLevel) + "|");
  // Sent once a puzzle, on its first solve.
  Sdk::Analytics().LogEvent("Complete_Puzzle_" + std::to_string(currentType) + "_" + std::to_string(currentLevel));
}

}  // namespace twelve::chess
