// The match harness's shared folder as a scene component: it polls the folder's files each frame (by
// their modification times) and raises the manager and player updates.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "games/chess/versus/VersusFolder.h"

namespace twelve::chess::devtools {

class VersusCommunication : public Component {
 public:
  // Under the working directory unless absolute.
  std::string folder = chess::VersusFolder::folderName;

  // Before the players (their start and their frames), so they find the folder open and see this frame's
  // changes.
  int ExecutionOrder() const override { return -10; }
  void Start() override;
  void Update() override;

  // Null until the component has started.
  chess::VersusFolder* Files() const { return files_.get(); }

 private:
  std::unique_ptr<chess::VersusFolder> files_;
};

}  // namespace twelve::chess::devtools
