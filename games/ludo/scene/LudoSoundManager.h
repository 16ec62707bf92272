// Ludo's sound player, kept for the whole run: one source, so each effect cuts off the one before.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve::ludo {

class LudoSoundManager : public Component {
 public:
  static Ref<LudoSoundManager> instance;
  Ref<AudioSource> sfxAudioSource;

  void Awake() override;
  void OnDestroy() override;
  void PlaySFX(const std::shared_ptr<AudioClip>& clip);
  // The clip of a registered ludo sound.
  static std::shared_ptr<AudioClip> Clip(const std::string& name);
  static void Play(const std::string& name);
  int Played() const { return played_; }

 private:
  int played_ = 0;
};

}  // namespace twelve::ludo
