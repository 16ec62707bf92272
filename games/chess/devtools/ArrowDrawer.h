// Arrows drawn on the engine board with the secondary mouse button: press on a square, release on another;
// held left shift picks the second colour; a primary press clears them.
#pragma once

#include <vector>

#include "games/chess/devtools/BoardUI.h"
#include "platform/core/Object.h"
#include "platform/gfx/Camera.h"

namespace twelve::chess::devtools {

class ArrowDrawer : public Component {
 public:
  Color arrowColA{0.96f, 0.62f, 0.04f, 0.85f};
  Color arrowColB{0.13f, 0.77f, 0.37f, 0.85f};
  float lineWidth = 0.15f;
  float headSize = 0.2f;
  std::vector<Ref<GameObject>> activeArrows;
  Ref<BoardUI> boardUI;
  Ref<Camera> cam;
  bool isDrawing = false;
  Coord startCoord;

  void Start() override;
  void Update() override;

  // An arrow between two square centres, in front of those already drawn.
  void CreateArrow(Coord from, Coord to, Color colour);
  void ClearArrows();
};

}  // namespace twelve::chess::devtools
