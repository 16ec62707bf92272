// The pool sound player: plays the table, control and turn sounds at the shell's sound flag. The first one
// made keeps itself for the whole run; any later one removes itself at creation.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve::pool {

class SoundManagerPool : public Component {
 public:
  using Clip = std::shared_ptr<AudioClip>;
  static Ref<SoundManagerPool> Instance;

  Ref<AudioSource> SfxSource;  // the looping source
  Clip SfxBall, SfxCushion, SfxCueWeak, SfxCueStrong, SfxPocket, SfxRack, SfxRunner, SfxButton, SfxTurn,
      SfxButtonBack, SfxPopup, SfxWin, SfxLose;

  // A one-shot at the main camera at the shell's sound flag (times Volume); an unset clip is skipped.
  void PlaySingle(const Clip& clip);
  void PlaySingle(const Clip& clip, double Volume);
  void PlaySoundButton() { PlaySingle(SfxButton); }
  // Loops the clip on the source at full volume (the volume argument is not used).
  void PlayManyLoop(const Clip& audioClip, float volume);
  void PlayTimerSound() {}
  void StopTimerSound() {}

  // The volume the last one-shot was started at, and how many were started (tests).
  float LastVolume() const { return lastVolume_; }
  int PlayedCount() const { return played_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  float lastVolume_ = -1;
  int played_ = 0;
};

}  // namespace twelve::pool
