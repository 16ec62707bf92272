// Tweens described by option tables (TweenOptions.h), with callbacks named by operation (Operations.h) and
// called on every component of the receiving object that declares them. A table tween belongs to its
// object: it stands still while the object is inactive and ends silently when the object is destroyed.
//   TableTween::Run(popup, TableTween::Kind::Value, TweenOptions().Set("from", 0).Set("to", 1)
//       .Set("duration", 0.3).Set("ease", "linear").Set("updateOp", "ChangeAlpha").Set("completeOp", "DoneShow"));
#pragma once

#include "platform/tween/Motion.h"
#include "platform/tween/TweenOptions.h"

namespace twelve {

class GameObject;

class TableTween {
 public:
  enum class Kind {
    Value,           // "from" -> "to" (numbers, vectors or colours); "updateOp" gets the current value
    Move,            // move-to: position to "to"
    MoveRelative,    // move-by: position by "by"
    MoveBack,        // move-from: jumps to "from" at once and goes back to where it was
    Resize,          // scale-to: local scale to "to" (a number scales every axis)
    ResizeRelative,  // scale-by: local scale times "by"
    ResizeBack,      // scale-from: jumps to scale "from" at once and goes back
    Turn,            // rotate-to: to "to" degrees about z (or euler angles), the shorter way round
    TurnRelative,    // rotate-by: by "by" full turns about z (or a vector of turns): 0.04 is 14.4 degrees
    Recolor,         // colour-to: colour to "to", through the accessors of TweenTargets
    Fade,            // fade-to: alpha to "to", through the accessors of TweenTargets
    KickScale,       // punch-scale: local scale kicked by "by", ringing back to where it was (ease ignored)
    KickPosition,    // punch-position: position kicked by "by", ringing back
    Shake,           // position shaken at random within +-"by", calming down to where it was
  };


  // Starts a tween of `object` (counting from the next frame). A table that lacks what the kind needs, or
  // an object that lacks the colour or alpha asked for, logs and starts nothing (the handle is empty).
  // A move, scale, turn, colour or fade tween that starts ends the running one of its kind on the object.
  static Motion Run(GameObject* object, Kind kind, const TweenOptions& options);

  // Stops every tween of `object` (and of its subtree with `includeChildren`) without callbacks.
  static int Stop(GameObject* object, bool includeChildren = false);
};

}  // namespace twelve
