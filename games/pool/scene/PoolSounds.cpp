// Each sound imitates what it names: ivory clicks for balls, a dull thump for the cushion rubber, a leather
// tip for the cue, a hollow drop for the pocket, a clatter for the rack; short, and quieter than the jingles.
#include "games/pool/scene/PoolSounds.h"

#include <utility>
#include <vector>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundRecipe.h"

namespace twelve::pool {
namespace {

using W = Waveform;
using namespace SoundParts;

// A hard ball-on-ball click: a very short bright partial over a burst of high noise.
std::vector<SoundPart> Click(float pitch, float gain, float start = 0) {
  return {Part(W::Sine, pitch, pitch * 0.97f, 0.006f, Struck(0.0005f, 0.035f), gain, start),
          Part(W::Sine, pitch * 2.7f, pitch * 2.6f, 0.004f, Struck(0.0005f, 0.02f), gain * 0.4f, start),
          Part(W::Noise, 18000, 18000, 0.004f, Struck(0.0005f, 0.012f), gain * 0.5f, start, 3000, 12000)};
}

bool registered = false;

}  // namespace

void PoolSounds::Register() {
  if (registered) return;
  registered = true;
  auto add = [](const char* name, std::vector<SoundPart> parts, float gain) {
    SoundLibrary::Register(name, SoundRecipe{std::move(parts), gain});
  };
  add("PoolBall", Click(2400, 1), 0.6f);
  // Rubber cushion: a low soft thump with a little wood knock.
  add("PoolCushion",
      {Part(W::Sine, 150, 90, 0.03f, Struck(0.002f, 0.09f), 1),
       Part(W::Noise, 5000, 5000, 0.02f, Struck(0.001f, 0.04f), 0.35f, 0, 120, 900)},
      0.5f);
  // The cue tip on the cue ball: a dry tock, stronger and lower for a hard shot.
  add("PoolCueWeak",
      {Part(W::Sine, 900, 700, 0.01f, Struck(0.001f, 0.05f), 1),
       Part(W::Noise, 9000, 9000, 0.006f, Struck(0.0005f, 0.02f), 0.4f, 0, 1500, 7000)},
      0.45f);
  add("PoolCueStrong",
      {Part(W::Sine, 700, 480, 0.015f, Struck(0.001f, 0.08f), 1),
       Part(W::Triangle, 1500, 1200, 0.008f, Struck(0.0005f, 0.04f), 0.4f),
       Part(W::Noise, 12000, 12000, 0.01f, Struck(0.0005f, 0.03f), 0.7f, 0, 1200, 9000)},
      0.65f);
  // A ball dropping into the pocket: a hollow knock, then a short roll in the net.
  add("PoolPocket",
      {Part(W::Sine, 260, 140, 0.05f, Struck(0.002f, 0.12f), 1), Part(W::Sine, 520, 300, 0.02f, Struck(0.001f, 0.06f), 0.3f),
       Part(W::Noise, 3000, 3000, 0.12f, {0.02f, 0.05f, 0.4f, 0.08f}, 0.25f, 0.05f, 200, 1200)},
      0.6f);
  // Racking: a quick clatter of clicks at different pitches.
  {
    std::vector<SoundPart> parts;
    const float pitches[] = {2100, 2600, 1900, 2400, 2250, 2800};
    for (int i = 0; i < 6; ++i)
      for (const SoundPart& p : Click(pitches[i], 0.8f - i * 0.08f, i * 0.045f)) parts.push_back(p);
    add("PoolRack", parts, 0.55f);
  }
  // A ball running along the rail: a low rumble.
  add("PoolRunner", {Part(W::Noise, 2000, 2000, 0.35f, {0.04f, 0.1f, 0.6f, 0.1f}, 1, 0, 80, 600)}, 0.4f);
  // Buttons: a wooden tap; back: the same falling.
  add("PoolButton", {Part(W::Triangle, 1100, 800, 0.03f, Struck(0.001f, 0.05f), 1)}, 0.45f);
  add("PoolButtonBack", {Part(W::Triangle, 800, 500, 0.04f, Struck(0.001f, 0.06f), 1)}, 0.45f);
  // A new turn: two soft rising notes.
  add("PoolTurn", {Melody(W::Sine, {{0, 7}, {0.08f, 12}}, 0.07f, Struck(0.004f, 0.12f))}, 0.35f);
  // A popup opening: a quick upward swish.
  add("PoolPopup",
      {Part(W::Noise, 6000, 6000, 0.12f, {0.03f, 0.05f, 0.5f, 0.05f}, 1, 0, 800, 6000),
       Part(W::Sine, 400, 900, 0.1f, {0.01f, 0.05f, 0.5f, 0.04f}, 0.4f)},
      0.4f);
  // Winning and losing a rack: a short major arpeggio, a falling minor line.
  add("PoolWin", {Melody(W::Triangle, {{0, 3}, {0.1f, 7}, {0.2f, 10}, {0.3f, 15}}, 0.12f, Struck(0.004f, 0.25f))}, 0.6f);
  add("PoolLose", {Melody(W::Triangle, {{0, 0}, {0.16f, -3}, {0.32f, -7}}, 0.15f, Struck(0.004f, 0.3f))}, 0.55f);
}

}  // namespace twelve::pool
