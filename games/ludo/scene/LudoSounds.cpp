// The rattle is a run of short wooden knocks, the click a bright tick, the hop a quick rising boop.
#include "games/ludo/scene/LudoSounds.h"

#include <vector>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundRecipe.h"

namespace twelve::ludo::LudoSounds {

// Registers the three recipes once per run. Both LudoSoundManager::Awake and each Clip lookup call
// this, so the static flag makes the later calls return at once.
void Register() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  std::vector<SoundPart> rattle;
  // The gaps between knocks vary from 0.04 to 0.055, so the rattle does not sound like a steady
  // beat.
  const float knocks[] = {0.0f, 0.045f, 0.085f, 0.14f, 0.18f, 0.235f};
  for (int i = 0; i < 6; ++i) {
    // The last argument falls by 0.08 a knock, from 0.8 to 0.4.
    SoundPart knock = Tone(Waveform::Noise, 6000, 6000, 0.012f, {0.001f, 0.03f, 0, 0.02f}, 0.8f - i * 0.08f);
    knock.start = knocks[i];
    knock.highPass = 700;
    knock.lowPass = 4200;
    rattle.push_back(knock);
    SoundPart body = Tone(Waveform::Triangle, 520 - i * 30.0f, 380, 0.015f, {0.001f, 0.04f, 0, 0.02f}, 0.5f);
    // Noise and body share a start, so each pair is heard as one knock; six pairs make twelve
    // parts.
    body.start = knocks[i];
    rattle.push_back(body);
  }
  SoundLibrary::Register(kRollDice, SoundRecipe{rattle, 0.55f});
  SoundLibrary::Register(kClickDice,
                         SoundRecipe{{Tone(Waveform::Square, 1800, 1500, 0.01f, {0.001f, 0.03f, 0, 0.02f}, 0.6f),
                                      Tone(Waveform::Sine, 900, 880, 0.02f, {0.001f, 0.05f, 0, 0.03f}, 0.5f)},
                                     0.45f});
  SoundLibrary::Register(kJump, SoundRecipe{{Tone(Waveform::Sine, 420, 760, 0.05f, {0.003f, 0.04f, 0.3f, 0.04f}, 1)},
                                            0.35f});
}

}  // namespace twelve::ludo::LudoSounds
