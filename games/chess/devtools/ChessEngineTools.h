// The developer scene's tab bar: one tool shown at a time (its board objects and its panel), and the
// game tab's clocks following the side to move.
#pragma once

#include <string>
#include <vector>

#include "games/chess/devtools/Clock.h"
#include "games/chess/devtools/GameViewer.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace twelve::chess::devtools {

class ChessEngineTools : public Component {
 public:
  struct Tab {
    std::string name;
    Ref<GameObject> world;  // board objects (may be empty)
    Ref<GameObject> panel;  // UI under the canvas
    Ref<Button> button;
  };
  std::vector<Tab> tabs;
  int selectedTab = 0;
  Color selectedColour;
  Color idleColour;

  Ref<GameViewer> gameViewer;
  Ref<Clock> whiteClock;
  Ref<Clock> blackClock;

  void Start() override;
  void Update() override;
  // Shows one tab and hides the others; an index outside the tabs is ignored.
  void SelectTab(int index);
  int TabIndex(const std::string& name) const;
};

}  // namespace twelve::chess::devtools
