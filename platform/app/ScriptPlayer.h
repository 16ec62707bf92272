// Plays a parsed input script into the frame loop: each frame it injects that frame's input, and after
// the frame has been drawn it takes the screenshots the script asks for.
#pragma once

#include <string>
#include <vector>

#include "platform/app/InputScript.h"
#include "platform/core/Math.h"

namespace twelve {

class ScriptPlayer {
 public:
  void Load(std::vector<ScriptStep> steps);
  void BeforeFrame(float dt);
  void AfterFrame();
  bool Finished() const { return index_ >= steps_.size() && pendingShot_.empty(); }

  // Script positions are pixels of a 720x1280 frame, origin top-left; input wants scene pixels.
  static Vec2 ToScene(float x, float y);

 private:
  void Advance();
  std::vector<ScriptStep> steps_;
  size_t index_ = 0;
  int phase_ = 0;          // progress inside a step that spans frames
  double elapsed_ = 0;     // seconds or frames spent in the current step
  std::string pendingShot_;
};

}  // namespace twelve
