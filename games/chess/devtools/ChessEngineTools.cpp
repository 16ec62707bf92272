// Tab switching and the clocks of the game tab.
#include "games/chess/devtools/ChessEngineTools.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace twelve::chess::devtools {

void ChessEngineTools::Start() { SelectTab(selectedTab); }

void ChessEngineTools::SelectTab(int index) {
  if (index < 0 || index >= static_cast<int>(tabs.size())) return;
  selectedTab = index;
  for (int i = 0; i < static_cast<int>(tabs.size()); i++) {
    bool on = i == index;
    if (tabs[i].world) tabs[i].world->SetActive(on);
    if (tabs[i].panel) tabs[i].panel->SetActive(on);
    if (tabs[i].button)
      if (auto* image = tabs[i].button->GetComponent<Image>()) image->color = on ? selectedColour : idleColour;
  }
}

int ChessEngineTools::TabIndex(const std::string& name) const {
  for (int i = 0; i < static_cast<int>(tabs.size()); i++)
    if (tabs[i].name == name) return i;
  return -1;
}

void ChessEngineTools::Update() {
  if (!gameViewer || !gameViewer->Viewer()) return;
  const Board& board = gameViewer->Viewer()->GetBoard();
  // The clocks start with the first move and stop once the game has been played through.
  bool playing = gameViewer->Viewer()->MoveIndex() > 0 &&
                 gameViewer->Viewer()->MoveIndex() < static_cast<int>(gameViewer->Viewer()->GameMoves().size());
  if (whiteClock) whiteClock->isTurnToMove = playing && board.WhiteToMove;
  if (blackClock) blackClock->isTurnToMove = playing && !board.WhiteToMove;
}

}  // namespace twelve::chess::devtools
