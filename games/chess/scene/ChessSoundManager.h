// The chess game's sounds and haptics: a wooden knock for every piece set down (twice for a castling,
// once for each piece), and a short vibration while the chess "Haptic" setting is on.
#pragma once

#include "platform/core/Component.h"

namespace twelve::chess {

class ChessSoundManager : public Component {
 public:
  static Ref<ChessSoundManager> Instance;
  float SoundVolume = 0.5f;
  int haptic = 1;

  void Awake() override;
  void PlayMovePieceSound();
  void Haptic();
  // The synthesised clips, registered once.
  static void RegisterSounds();
};

}  // namespace twelve::chess
