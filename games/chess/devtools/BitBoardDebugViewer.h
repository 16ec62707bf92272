// A developer component that would colour the squares of a bitboard over the engine's board view; it
// holds its settings only and draws nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace twelve::chess {
class ChessGameManager;
}

namespace twelve::chess::devtools {

class BitBoardDebugViewer : public Component {
 public:
  Color colour = Color(1, 0, 0, 0.5f);
  bool show = false;
  bool showCustomBitboard = false;
  uint64_t customBitboard = 0;
  std::vector<Ref<Component>> squareMaterials;
  Ref<ChessGameManager> gameManager;
  uint64_t lastBitboard = 0;
  bool settingsChanged = false;
};

}  // namespace twelve::chess::devtools
