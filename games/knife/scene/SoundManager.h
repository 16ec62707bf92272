// The knife game's sound player: every knife-game sound at the game's own sound switch (not the
// shell's), the looping tick of the continue offer, and the game's own vibration switch in front of the
// device pulse. It lives with the scene.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class AudioSource;
}

namespace twelve::knife {

class SoundManager : public Component {
 public:
  using Clip = std::shared_ptr<AudioClip>;
  static Ref<SoundManager> instance;

  Ref<AudioSource> efxSource;  // the looping countdown tick only
  Clip btnSfx, timeSfx;

  void Awake() override;
  void OnDestroy() override;

  // A one-shot at the main camera when the game's sound is on and the clip is set.
  void PlaySingle(const Clip& clip, float vol = 1);
  void PlaybtnSfx() { PlaySingle(btnSfx, 1); }
  void PlayTimerSound();
  void StopTimerSound();
  // One default device vibration when the game's vibration is on.
  void playVibrate();

  // How many one-shots and pulses were started (tests).
  int playedCount() const { return played_; }
  int vibrations() const { return vibrations_; }

  // A library clip by name (registering the game's sounds first).
  static Clip Named(const char* name);

 private:
  int played_ = 0, vibrations_ = 0;
};

// The sound player of the open scene, when there is one.
inline SoundManager* Sounds() { return SoundManager::instance.get(); }

}  // namespace twelve::knife
