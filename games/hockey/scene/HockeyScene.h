// Builds the "Hockey" scene: the game's menu, the table with its paddles and puck, the in-match buttons,
// the pause and result popups and the difficulty chooser.
#pragma once

namespace twelve {
class Scene;
void BuildHockeyScene(Scene& scene);
}  // namespace twelve
