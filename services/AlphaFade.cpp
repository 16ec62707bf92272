// The shared alpha fade (see AlphaFade.h).
#include "services/AlphaFade.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TableTween.h"

namespace twelve {

// Starts a linear value tween on `tweened` and leaves its handle in `running`, so the next call
// given the same Motion can stop it; fades in and out of one overlay must therefore share one
// Motion. Both "ChangeAlpha" and `completeOp` go to `receiver`, which may be another object than
// `tweened`.
void FadeAlpha(Motion& running, GameObject* tweened, GameObject* receiver, float from, float to, float seconds,
               const char* completeOp) {
  running.Stop();
  running = TableTween::Run(tweened, TableTween::Kind::Value,
                            TweenOptions()
                                .Set(TweenKey::From, from)
                                .Set(TweenKey::To, to)
                                .Set(TweenKey::Duration, seconds)
                                .Set(TweenKey::EaseName, "linear")
                                .Set(TweenKey::UpdateOp, "ChangeAlpha")
                                .Set(TweenKey::UpdateReceiver, receiver)
                                .Set(TweenKey::CompleteOp, completeOp)
                                .Set(TweenKey::CompleteReceiver, receiver));
}

}  // namespace twelve
