/*
 * Plays the knife game's sounds and vibration behind the two switches GameManager holds. One-shots
 * leave through OneShotSound at the camera, while the timer tick has its own efxSource so that it
 * can be stopped again. Awake registers the recipes and publishes this object for Sounds().
 */
#include "games/knife/scene/SoundManager.h"

#include "games/common/scene/OneShotSound.h"
#include "games/knife/scene/GameManager.h"
#include "games/knife/scene/KnifeSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/Haptics.h"

namespace twelve::knife {

Ref<SoundManager> SoundManager::instance;

void SoundManager::Awake() {
  if (!instance) instance = this;
  KnifeSounds::Register();
}

void SoundManager::OnDestroy() {
  // Clears the shared reference only if it is this object, so destroying a second manager leaves
  // the first one published.
  if (instance.get() == this) instance = nullptr;
}

SoundManager::Clip SoundManager::Named(const char* name) {
  KnifeSounds::Register();
  return AudioClip::FromRecipe(name);
}

void SoundManager::PlaySingle(const Clip& clip, float vol) {
  if (!GameManager::Sound() || !clip) return;
  ++played_;
  OneShotSound::PlayAtCamera(gameObject(), clip, vol);
}

void SoundManager::PlayTimerSound() {
  if (!GameManager::Sound()) return;
  if (AudioSource* source = efxSource.get()) {
    source->clip = timeSfx;
    source->Play();
  }
}

void SoundManager::StopTimerSound() {
  // The switch is not asked here, so a tick that began before sound was turned off can still be
  // stopped.
  if (AudioSource* source = efxSource.get()) {
    source->Stop();
    source->clip = nullptr;
  }
}

void SoundManager::playVibrate() {
  if (!GameManager::Vibration()) return;
  ++vibrations_;
  Haptics::Pulse(Haptics::kDeviceDefault);
}

}  // namespace twelve::knife
