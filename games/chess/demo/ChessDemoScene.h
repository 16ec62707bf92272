// The developer scene "ChessDemo": the native engine's demo board, drawn top-down with the chess game's
// piece art, the engine's buttons and its two settings fields.
#pragma once

#include "platform/core/Scene.h"

namespace twelve::chess::demo {

void BuildChessDemoScene(Scene& scene);

}  // namespace twelve::chess::demo

namespace twelve {
using chess::demo::BuildChessDemoScene;
}  // namespace twelve
