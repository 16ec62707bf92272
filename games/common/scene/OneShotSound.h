// A one-shot on a short-lived child of `host` at the main camera, so overlapping effects all sound; a
// silent volume starts nothing. The games' own sound players play through it.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"

namespace twelve::OneShotSound {

void PlayAtCamera(GameObject* host, const std::shared_ptr<AudioClip>& clip, float volume);

}  // namespace twelve::OneShotSound
