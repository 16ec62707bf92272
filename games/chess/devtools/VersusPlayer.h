// One engine of a file-based match as a scene component: it announces itself in the shared folder on its
// first frame, answers the manager's turns with a searched move, and shows its log and board.
#pragma once

#include <memory>
#include <string>

#include "games/chess/devtools/BoardUI.h"
#include "games/chess/devtools/VersusCommunication.h"
#include "games/chess/engine/AISettings.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "games/chess/versus/VersusEngine.h"

namespace twelve::chess::devtools {

class VersusPlayer : public Component {
 public:
  std::string playerName = "Engine";
  AISettings aiSettings;
  // 0: the system tick count at the first frame.
  int id = 0;
  Ref<Text> logUI;
  Ref<BoardUI> boardUI;
  // The folder component: the one on this object, else the scene's.
  Ref<VersusCommunication> communication;
  int logUILines = 20;

  ~VersusPlayer() override;

  void Start() override;
  void Update() override;

  const chess::VersusEngine* Player() const { return player_.get(); }

 private:
  void AppendLog(const std::string& line);
  std::unique_ptr<chess::VersusEngine> player_;
  int shownPly_ = -1;
};

}  // namespace twelve::chess::devtools
