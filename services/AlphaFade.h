// The linear alpha fade the overlays share: a value tween whose steps call "ChangeAlpha" and whose end
// calls the given operation on the receiving object's components.
#pragma once

#include "platform/tween/Motion.h"

namespace twelve {

class GameObject;

// Stops `running` first, so a fade in one direction never fights one in the other.
void FadeAlpha(Motion& running, GameObject* tweened, GameObject* receiver, float from, float to, float seconds,
               const char* completeOp);

}  // namespace twelve
