// The child carries the source and removes itself once the clip has played.
#include "games/common/scene/OneShotSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/gfx/Camera.h"

namespace twelve::OneShotSound {

void PlayAtCamera(GameObject* host, const std::shared_ptr<AudioClip>& clip, float volume) {
  if (!clip || volume <= 0) return;
  GameObject* go = GameObject::Create("OneShot", host);
  if (Camera* cam = Camera::main()) go->transform()->SetPosition(cam->transform()->position());
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>(clip);
  source->volume = volume;
  source->loop = false;
  source->playOnAwake = true;
  go->SetActive(true);
  Destroy(go, clip->length() + 0.1f);
}

}  // namespace twelve::OneShotSound
