// The chess game's sounds and haptics: a wooden knock for every piece set down (twice for a castling,
// once for each piece), and a short vibration while the chess "Haptic" setting is on.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace twelve {
class AudioSource;
}

namespace twelve::chess {

class ChessSoundManager : public Component {
 public:
  using Clip = std::shared_ptr<AudioClip>;
  Ref<AudioSource> SfxSource;  // the looping source, made with the manager
  Clip SfxMovePiece;
  static Ref<ChessSoundManager> Instance;
  int haptic = 1;
  float SoundVolume = 0.5f;  // one-shot effects; the stored "Sound" x 0.5
  float MusicVolume = 0.5f;

  void Awake() override;
  void Start() override;
  // A one-shot at SoundVolume (times soundMul); no clip plays nothing.
  void PlaySingle(const Clip& clip);
  void PlaySingle(const Clip& clip, float soundMul);
  void PlayMovePieceSound();  // the move knock, then the haptic pulse
  void Haptic();
  // Loops `audioClip` on SfxSource at `volume`; no clip plays nothing.
  void PlayManyLoop(const Clip& audioClip, float volume);
  void SetVolumeMusic(float v);
  // The synthesised clips, registered once.
  static void RegisterSounds();
};

}  // namespace twelve::chess
