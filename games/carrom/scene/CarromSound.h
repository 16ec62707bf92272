// The carrom sound player: plays the board's effects at the shell's sound flag. The first one made keeps
// itself for the whole run; any later one removes itself at creation.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve::carrom {

class CarromSound : public Component {
 public:
  using Clip = std::shared_ptr<AudioClip>;
  static Ref<CarromSound> Instance;

  // The clips the board, the shot and the match play; the others the player holds are played by nothing.
  Clip SfxBall, SfxCushion, SfxCueWeak, SfxCueStrong, SfxRack, SfxButton, SfxTurn;

  // A one-shot at the main camera at the shell's sound flag (times Volume); an unset clip is skipped.
  void PlaySingle(const Clip& clip) { PlaySingle(clip, 1.0); }
  void PlaySingle(const Clip& clip, double Volume);
  void PlaySoundButton() { PlaySingle(SfxButton); }

  // The volume the last one-shot was started at, and how many were started (tests).
  float LastVolume() const { return lastVolume_; }
  int PlayedCount() const { return played_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  float lastVolume_ = -1;
  int played_ = 0;
};

}  // namespace twelve::carrom
