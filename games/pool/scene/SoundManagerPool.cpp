// One-shots on short-lived child objects at the main camera, so overlapping clicks of a break all sound.
#include "games/pool/scene/SoundManagerPool.h"

#include "games/pool/scene/PoolSounds.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/Camera.h"
#include "shell/SoundController.h"

namespace twelve::pool {

// Plays the pool sounds, either as one-shots or as one loop. Awake makes the first manager the
// shared Instance and fills its clips by name. Each audible one-shot gets a child object of its
// own, destroyed after the clip ends, while the loop reuses SfxSource and replaces what it played
// before.
Ref<SoundManagerPool> SoundManagerPool::Instance;

void SoundManagerPool::Awake() {
  if (Instance && Instance.get() != this) {
    // A later duplicate: the clips of the first pool scene stay in use.
    Destroy(gameObject());
    // Leaving here keeps a duplicate from taking over Instance or building a second set of clips.
    return;
  }
  Instance = this;
  if (!gameObject()->parent()) DontDestroyOnLoad(gameObject());
  PoolSounds::Register();
  // Clips are paired with PoolSounds::kNames by index, so both lists must keep the same order, and
  // kNames may not outgrow these 13 entries.
  Clip* clips[] = {&SfxBall, &SfxCushion,    &SfxCueWeak, &SfxCueStrong, &SfxPocket, &SfxRack, &SfxRunner,
                   &SfxButton, &SfxTurn, &SfxButtonBack, &SfxPopup,   &SfxWin,       &SfxLose};
  for (size_t i = 0; i < PoolSounds::kNames.size(); ++i) *clips[i] = AudioClip::FromRecipe(PoolSounds::kNames[i]);
  if (!SfxSource) {
    SfxSource = gameObject()->AddComponent<AudioSource>();
    SfxSource->playOnAwake = false;
    SfxSource->loop = true;
  }
}

void SoundManagerPool::OnDestroy() {
  // A destroyed duplicate must not clear the pointer to the manager still in use.
  if (Instance.get() == this) Instance = nullptr;
}

void SoundManagerPool::PlaySingle(const Clip& clip) { PlaySingle(clip, 1.0); }

void SoundManagerPool::PlaySingle(const Clip& clip, double Volume) {
  if (!clip) return;
  float volume = static_cast<float>(Volume) * static_cast<float>(SoundController::Sound);
  // Recorded before the silent exit, so a muted request counts too: with Sound at 0, lastVolume_
  // becomes 0 and played_ still rises.
  lastVolume_ = volume;
  ++played_;
  if (volume <= 0) return;  // silent: nothing to start
  GameObject* go = GameObject::Create("OneShot", gameObject());
  if (Camera* cam = Camera::main()) go->transform()->SetPosition(cam->transform()->position());
  // The object stays inactive until clip, volume and loop are set, because playOnAwake starts the
  // sound on activation.
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>(clip);
  source->volume = volume;
  source->loop = false;
  source->playOnAwake = true;
  go->SetActive(true);
  Destroy(go, clip->length() + 0.1f);
}

void SoundManagerPool::PlayManyLoop(const Clip& audioClip, float) {
  if (!audioClip || !SfxSource) return;
  SfxSource->clip = audioClip;
  SfxSource->loop = true;
  SfxSource->volume = 1;
  SfxSource->Play();
}

}  // namespace twelve::pool
