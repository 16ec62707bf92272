// Builds the "Chess" scene: the menu with the level list, the board with its player panels, trays, move
// list and buttons, the popups, and the scene data (levels, themes, layout).
#pragma once

namespace twelve {
class Scene;
void BuildChessScene(Scene& scene);
}  // namespace twelve
