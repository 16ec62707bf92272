// A steel blade in soft wood: the throw is a short airy swish, a stick is a dull wooden thunk with a
// twang of the blade, the last stick cracks the target apart, a blade on a blade rings like a clang.
#include "games/knife/scene/KnifeSounds.h"

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundRecipe.h"

namespace twelve::knife::KnifeSounds {

namespace {
using namespace SoundParts;
using W = Waveform;
bool registered = false;
}  // namespace

// The first call registers the recipes and later calls return at once, so it can be called each
// time a scene is built. Sounds are registered under the names given here, so a renamed one must
// be renamed wherever it is looked up.
void Register() {
  if (registered) return;
  registered = true;
  // Takes the parts by value so they can be moved into the recipe. The gain closing each call
  // applies to the whole recipe, not to a single part.
  auto add = [](const char* name, std::vector<SoundPart> parts, float gain) {
    SoundLibrary::Register(name, Recipe(std::move(parts), gain));
  };
  // The only sound shaped with Held; the others use Struck.
  add("KnifeThrow", {Filtered(Tone(W::Noise, 8000, 8000, 0.09f, Held(0.02f, 0.05f, 0.4f, 0.04f), 1), 1500, 7000)}, 0.35f);
  // The low sine and the filtered noise make the thunk, and the quieter triangle adds the twang.
  add("KnifeWoodHit",
      {Tone(W::Sine, 170, 90, 0.03f, Struck(0.001f, 0.12f), 1),
       Filtered(Tone(W::Noise, 4000, 4000, 0.02f, Struck(0.001f, 0.05f), 0.5f), 200, 1800),
       At(Tone(W::Triangle, 620, 600, 0.05f, Struck(0.002f, 0.18f), 0.18f), 0.01f)},
      0.6f);
  // Built like KnifeWoodHit, but the sine ends lower, at 60 instead of 90, and a second noise part
  // replaces the triangle.
  add("KnifeLastHit",
      {Tone(W::Sine, 150, 60, 0.05f, Struck(0.001f, 0.25f), 1),
       Filtered(Tone(W::Noise, 6000, 6000, 0.12f, Struck(0.002f, 0.3f), 0.8f), 300, 4000),
       At(Filtered(Tone(W::Noise, 3000, 3000, 0.1f, Struck(0.002f, 0.2f), 0.5f), 200, 2500), 0.08f)},
      0.7f);
  // Has no low part: its tones start at 1900 and 2900, against 170 for the sine in KnifeWoodHit.
  add("KnifeClash",
      {Tone(W::Square, 1900, 1850, 0.02f, Struck(0.001f, 0.25f), 0.4f),
       Tone(W::Sine, 2900, 2880, 0.02f, Struck(0.001f, 0.35f), 0.5f),
       Filtered(Tone(W::Noise, 12000, 12000, 0.02f, Struck(0.001f, 0.04f), 0.5f), 3000, 12000)},
      0.55f);
  // The sine climbs from 700 to 1100, where those of the wood hits fall.
  add("KnifeApple",
      {Filtered(Tone(W::Noise, 5000, 5000, 0.05f, Struck(0.002f, 0.1f), 1), 400, 3000),
       Tone(W::Sine, 700, 1100, 0.06f, Struck(0.003f, 0.1f), 0.5f)},
      0.5f);
  add("KnifeButton", {Tone(W::Triangle, 900, 700, 0.03f, Struck(0.001f, 0.06f), 1)}, 0.45f);
  add("KnifeTimer", {Tone(W::Sine, 1400, 1400, 0.015f, Struck(0.001f, 0.04f), 1)}, 0.3f);
  // Boss banners: drums before the fight, a rising fanfare after it.
  add("KnifeBossStart0", {Melody(W::Square, {{0, -21}, {0.15f, -21}, {0.3f, -16}}, 0.12f, Struck(0.002f, 0.15f), 0.6f),
                          Tone(W::Sine, 80, 50, 0.4f, Struck(0.002f, 0.4f), 1)}, 0.55f);
  // Steps down from -17 to -21, while KnifeBossStart0 repeats -21 and then rises to -16. Both lay
  // the melody over a low sine.
  add("KnifeBossStart1", {Melody(W::Saw, {{0, -17}, {0.12f, -18}, {0.24f, -21}}, 0.1f, Struck(0.002f, 0.14f), 0.5f),
                          Tone(W::Sine, 70, 45, 0.5f, Struck(0.002f, 0.5f), 1)}, 0.55f);
  add("KnifeBossEnd0", {Melody(W::Triangle, {{0, 3}, {0.1f, 7}, {0.2f, 10}, {0.32f, 15}}, 0.12f, Struck(0.003f, 0.2f), 1)}, 0.45f);
  add("KnifeBossEnd1", {Melody(W::Square, {{0, 0}, {0.12f, 4}, {0.24f, 7}, {0.36f, 12}}, 0.12f, Struck(0.003f, 0.2f), 0.6f)}, 0.45f);
  add("KnifeUnlock", {Melody(W::Triangle, {{0, 7}, {0.08f, 11}, {0.16f, 14}, {0.24f, 19}}, 0.1f, Struck(0.002f, 0.2f), 1)}, 0.45f);
  add("KnifeChoose", {Tone(W::Triangle, 1200, 1500, 0.05f, Struck(0.002f, 0.1f), 1)}, 0.4f);
  add("KnifeLocked", {Tone(W::Square, 300, 260, 0.06f, Struck(0.002f, 0.1f), 0.6f)}, 0.35f);
  // Uses two of KnifeUnlock's four notes, 7 and 14, so confirming sounds like a shorter relative
  // of unlocking.
  add("KnifeConfirm", {Melody(W::Triangle, {{0, 7}, {0.07f, 14}}, 0.08f, Struck(0.002f, 0.15f), 1)}, 0.4f);
  add("KnifeRoulette", {Tone(W::Sine, 1800, 1800, 0.02f, Struck(0.001f, 0.05f), 1)}, 0.3f);
  // The longest melody here, with five notes climbing from 12 to 28.
  add("KnifeGift", {Melody(W::Sine, {{0, 12}, {0.08f, 16}, {0.16f, 19}, {0.24f, 24}, {0.36f, 28}}, 0.12f,
                           Struck(0.003f, 0.3f), 1)}, 0.45f);
}

}  // namespace twelve::knife::KnifeSounds
