#pragma once

namespace twelve {
class Scene;

// The block puzzle's scene: the board, the tray, the score, the tutorial, the pause and result popups.
void BuildBlockPuzzleScene(Scene& scene);

namespace blockpuzzle {
// Whether the scene carries the guided help mode (off in the game; tests switch it on).
extern bool gHelpModeInScene;
}  // namespace blockpuzzle

}  // namespace twelve
