// One-shots on short-lived child objects at the main camera, so the clacks of a break all sound.
#include "games/carrom/scene/CarromSound.h"

#include "games/carrom/scene/CarromSounds.h"
#include "games/common/scene/OneShotSound.h"
#include "platform/core/GameObject.h"
#include "shell/SoundController.h"

namespace twelve::carrom {

Ref<CarromSound> CarromSound::Instance;

void CarromSound::Awake() {
  if (Instance && Instance.get() != this) {
    Destroy(gameObject());  // a later copy: the first scene's player stays in use
    return;
  }
  Instance = this;
  if (!gameObject()->parent()) DontDestroyOnLoad(gameObject());
  CarromSounds::Register();
  Clip* clips[] = {&SfxBall, &SfxCushion, &SfxCueWeak, &SfxCueStrong, &SfxRack, &SfxButton, &SfxTurn};
  for (size_t i = 0; i < CarromSounds::kNames.size(); ++i) *clips[i] = AudioClip::FromRecipe(CarromSounds::kNames[i]);
}

void CarromSound::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void CarromSound::PlaySingle(const Clip& clip, double Volume) {
  if (!clip) return;
  float volume = static_cast<float>(Volume) * static_cast<float>(SoundController::Sound);
  lastVolume_ = volume;
  ++played_;
  OneShotSound::PlayAtCamera(gameObject(), clip, volume);
}

}  // namespace twelve::carrom
