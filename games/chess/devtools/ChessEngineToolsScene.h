// The developer scene "ChessEngineTools": the engine's board view with arrows, the book viewer, the game
// viewer with clocks, the perft counter and the file-based match player, one tab each.
#pragma once

#include "platform/core/Scene.h"

namespace twelve::chess::devtools {

void BuildChessEngineToolsScene(Scene& scene);

}  // namespace twelve::chess::devtools

namespace twelve {
using chess::devtools::BuildChessEngineToolsScene;
}  // namespace twelve
