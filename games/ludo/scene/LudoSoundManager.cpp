/*
 * Plays ludo's effects through one shared audio source. The first manager to wake claims the
 * instance, registers the recipes and adds the source; a later duplicate destroys itself. The
 * static Play looks a clip up by name and passes it to PlaySFX, and does nothing when no manager
 * exists.
 */
#include "games/ludo/scene/LudoSoundManager.h"

#include "games/ludo/scene/LudoSounds.h"
#include "platform/core/GameObject.h"

namespace twelve::ludo {

Ref<LudoSoundManager> LudoSoundManager::instance;

void LudoSoundManager::Awake() {
  if (instance && instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  if (!gameObject()->parent()) DontDestroyOnLoad(gameObject());
  LudoSounds::Register();
  auto* source = gameObject()->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->loop = false;
  sfxAudioSource = source;
}

void LudoSoundManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void LudoSoundManager::PlaySFX(const std::shared_ptr<AudioClip>& clip) {
  AudioSource* source = sfxAudioSource.get();
  if (!source || !clip) return;
  // Counts only the requests that had both a source and a clip.
  ++played_;
  source->clip = clip;
  source->Play();
}

std::shared_ptr<AudioClip> LudoSoundManager::Clip(const std::string& name) {
  LudoSounds::Register();
  return AudioClip::FromRecipe(name);
}

void LudoSoundManager::Play(const std::string& name) {
  if (LudoSoundManager* m = instance.get()) m->PlaySFX(Clip(name));
}

}  // namespace twelve::ludo
