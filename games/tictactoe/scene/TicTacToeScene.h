// Builds the "TicTacToe" scene: the menu with its board pages and campaign, the board with its cells,
// marks, lines and badges, the difficulty chooser and the result popup.
#pragma once

namespace twelve {
class Scene;
void BuildTicTacToeScene(Scene& scene);
}  // namespace twelve
