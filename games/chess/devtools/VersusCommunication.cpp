// Opening the shared folder and polling it.
#include "games/chess/devtools/VersusCommunication.h"

namespace twelve::chess::devtools {

void VersusCommunication::Start() { files_ = std::make_unique<chess::VersusFolder>(folder); }

void VersusCommunication::Update() {
  if (files_) files_->Update();
}

}  // namespace twelve::chess::devtools
