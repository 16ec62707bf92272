// Switches between the stages of a scene (its loading, menu and play stages, say) behind the loading
// screen: the open stage is closed and hidden, the new one shown and opened, then the screen goes.
#pragma once

#include <map>
#include <string>

#include "games/common/scene/BaseController.h"

namespace twelve::tilematch {

class ScreenManager : public BaseController {
 public:
  static constexpr const char* LOAD = "Load";
  static constexpr const char* MAIN = "Main";
  static constexpr const char* PLAY = "Play";

  // Registers `stage` under `name`, replacing a stage of that name. The first one added is the open
  // stage; every later one is hidden until it is shown.
  void AddStage(const std::string& name, StageController* stage);
  // Moves to the named stage behind the scene's loading screen (at once when the scene has none). An
  // unknown name, or a stage since destroyed, is logged and changes nothing; the open stage's own name
  // changes nothing either.
  void ShowStage(const std::string& name);
  // The name of the open stage; empty before any stage was added.
  const std::string& CurrentStage() const { return current_; }

 private:
  void Switch(const std::string& name);
  std::map<std::string, Ref<StageController>> stages_;
  std::string current_;
};

}  // namespace twelve::tilematch
