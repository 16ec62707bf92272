// Each sound imitates what it names on a powdered wooden board: a dry woody clack for two discs, a soft
// rubbery thud for the cushion, a finger's flick on the striker, a rattle of discs for the rack.
#include "games/carrom/scene/CarromSounds.h"

#include <utility>
#include <vector>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundRecipe.h"

namespace twelve::carrom {
namespace {

using W = Waveform;
using namespace SoundParts;

// Two wooden discs meeting: a hollow mid knock with a short band of noise, lower than ivory.
std::vector<SoundPart> Clack(float pitch, float gain, float start = 0) {
  return {Part(W::Triangle, pitch, pitch * 0.9f, 0.008f, Struck(0.0005f, 0.045f), gain, start),
          Part(W::Sine, pitch * 1.9f, pitch * 1.8f, 0.005f, Struck(0.0005f, 0.025f), gain * 0.35f, start),
          Part(W::Noise, 9000, 9000, 0.006f, Struck(0.0005f, 0.018f), gain * 0.45f, start, 1200, 6000)};
}

bool registered = false;

}  // namespace

void CarromSounds::Register() {
  if (registered) return;
  registered = true;
  auto add = [](const char* name, std::vector<SoundPart> parts, float gain) {
    SoundLibrary::Register(name, SoundRecipe{std::move(parts), gain});
  };
  add("CarromBall", Clack(1300, 1), 0.6f);
  add("CarromCushion",
      {Part(W::Sine, 120, 70, 0.035f, Struck(0.003f, 0.11f), 1),
       Part(W::Noise, 3000, 3000, 0.025f, Struck(0.001f, 0.05f), 0.3f, 0, 100, 700)},
      0.55f);
  // The finger's flick: a snap of noise, then the striker's knock; harder and brighter when strong.
  add("CarromCueWeak",
      {Part(W::Noise, 12000, 12000, 0.004f, Struck(0.0005f, 0.015f), 0.5f, 0, 2500, 9000),
       Part(W::Triangle, 800, 600, 0.01f, Struck(0.001f, 0.05f), 0.8f, 0.005f)},
      0.45f);
  add("CarromCueStrong",
      {Part(W::Noise, 14000, 14000, 0.006f, Struck(0.0005f, 0.02f), 0.8f, 0, 2000, 11000),
       Part(W::Triangle, 700, 450, 0.015f, Struck(0.001f, 0.08f), 1, 0.004f),
       Part(W::Sine, 1500, 1200, 0.008f, Struck(0.0005f, 0.04f), 0.3f, 0.004f)},
      0.65f);
  {
    std::vector<SoundPart> parts;
    const float pitches[] = {1200, 1450, 1100, 1350, 1250, 1550, 1150};
    for (int i = 0; i < 7; ++i)
      for (const SoundPart& p : Clack(pitches[i], 0.85f - i * 0.08f, i * 0.04f)) parts.push_back(p);
    add("CarromRack", parts, 0.55f);
  }
  add("CarromButton", {Part(W::Triangle, 1000, 760, 0.03f, Struck(0.001f, 0.05f), 1)}, 0.45f);
  // A new turn: a soft rising pair of wooden notes.
  {
    SoundPart p = Part(W::Triangle, 440, 440, 0.06f, Struck(0.003f, 0.12f), 1);
    p.notes = {Note{0, 0.06f, SemitonesFromA4(5), 1}, Note{0.09f, 0.06f, SemitonesFromA4(9), 1}};
    add("CarromTurn", {p}, 0.35f);
  }
}

}  // namespace twelve::carrom
