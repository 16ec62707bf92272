// Recipes of the shared effects. Each is short (under half a second, the two jingles apart), peaks below
// the victory jingle, and is built from a different gesture so that no two sound alike.
#include "shell/ShellSounds.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundRecipe.h"

namespace twelve {
namespace {

using W = Waveform;
using namespace SoundParts;

void RegisterAll() {
  auto add = [](const char* name, SoundRecipe r) { SoundLibrary::Register(name, std::move(r)); };

  // Buttons: a soft rounded tap with a tiny bright edge.
  add("ClickButton", Recipe({Tone(W::Sine, 1300, 700, 0.025f, Struck(0.001f, 0.04f)),
                             Filtered(Tone(W::Noise, 16000, 16000, 0.004f, Struck(0.001f, 0.01f), 0.3f), 4000, 0)},
                            0.5f));
  // A mark drawn on paper: a brushed noise stroke.
  add("Draw", Recipe({Filtered(Tone(W::Noise, 9000, 5000, 0.11f, Held(0.01f, 0.05f, 0.5f, 0.04f)), 1800, 6000),
                      Tone(W::Triangle, 520, 440, 0.03f, Struck(0.002f, 0.05f), 0.25f)},
                     0.45f));
  // Line clears: rising bell-like intervals, more notes for more lines.
  add("SingleLine", Recipe({Melody(W::Triangle, {{0, 15}, {0.07f, 19}}, 0.08f, Struck(0.003f, 0.16f))}, 0.55f));
  add("DoubleLine",
      Recipe({Melody(W::Triangle, {{0, 15}, {0.06f, 19}, {0.12f, 22}}, 0.08f, Struck(0.003f, 0.16f)),
              Melody(W::Sine, {{0.12f, 34}}, 0.1f, Struck(0.003f, 0.2f), 0.3f)},
             0.6f));
  {
    SoundPart shimmer = Filtered(Tone(W::Noise, 12000, 12000, 0.25f, Held(0.05f, 0.1f, 0.3f, 0.1f), 0.2f), 7000, 0);
    shimmer.start = 0.12f;
    add("MultiLine", Recipe({Melody(W::Triangle, {{0, 15}, {0.05f, 19}, {0.1f, 22}, {0.15f, 27}}, 0.08f,
                                    Struck(0.003f, 0.18f)),
                             shimmer},
                            0.65f));
  }
  // Block puzzle pieces: picked up (a small lift), placed (a wooden thunk), sent back (a slide down).
  add("SFX_BlockDown", Recipe({Tone(W::Sine, 380, 720, 0.05f, Struck(0.003f, 0.07f), 1)}, 0.45f));
  add("SFX_BlockPlace", Recipe({Tone(W::Sine, 230, 120, 0.05f, Struck(0.001f, 0.09f)),
                                Filtered(Tone(W::Noise, 6000, 6000, 0.012f, Struck(0.001f, 0.03f), 0.6f), 300, 2500)},
                               0.55f));
  add("SFX_BlockRelease", Recipe({Tone(W::Triangle, 700, 300, 0.09f, Held(0.005f, 0.04f, 0.5f, 0.05f))}, 0.4f));
  // Result jingles: a bright major fanfare, and a falling minor line for a loss.
  add("Victory", Recipe({Melody(W::Square, {{0, 3}, {0.12f, 7}, {0.24f, 10}, {0.36f, 15}}, 0.1f,
                                Held(0.005f, 0.06f, 0.6f, 0.08f), 0.35f),
                         Melody(W::Triangle, {{0.48f, 3}, {0.48f, 7}, {0.48f, 10}, {0.48f, 15}}, 0.45f,
                                Held(0.01f, 0.2f, 0.5f, 0.3f), 0.5f)},
                        0.9f));
  add("GameOver", Recipe({Melody(W::Triangle, {{0, -2}, {0.2f, -3}, {0.4f, -4}}, 0.16f, Held(0.01f, 0.1f, 0.6f, 0.06f)),
                          At(Tone(W::Triangle, SemitonesFromA4(-5), SemitonesFromA4(-7), 0.45f,
                                  Held(0.01f, 0.2f, 0.5f, 0.25f)),
                             0.6f)},
                         0.7f));
  // Water sort: pouring (bubbling noise with little gulps), a bottle filled (a clear ding), a level won.
  {
    SoundPart gulps = Tone(W::Sine, 300, 520, 0.04f, Struck(0.003f, 0.06f), 0.5f);
    for (float t : {0.0f, 0.09f, 0.17f, 0.26f, 0.33f}) gulps.notes.push_back(Note{t, 0.04f, 300 + t * 500, 1});
    add("LoopRot", Recipe({Filtered(Tone(W::Noise, 3000, 3000, 0.4f, Held(0.04f, 0.1f, 0.6f, 0.06f), 0.5f), 200, 1400),
                           gulps},
                          0.45f));
  }
  add("Full", Recipe({Tone(W::Sine, 1318.5f, 1318.5f, 0.3f, Struck(0.002f, 0.35f)),
                      Tone(W::Sine, 1975.5f, 1975.5f, 0.2f, Struck(0.002f, 0.22f), 0.35f)},
                     0.55f));
  add("WinWater", Recipe({Melody(W::Sine, {{0, 3}, {0.09f, 7}, {0.18f, 10}, {0.27f, 15}, {0.36f, 19}}, 0.09f,
                                 Struck(0.004f, 0.25f)),
                          Melody(W::Triangle, {{0.36f, 3}}, 0.3f, Held(0.01f, 0.1f, 0.5f, 0.2f), 0.4f)},
                         0.7f));
  // Dice merge: a merge (a rising pop with sparkle), a settings touch (a light tap), a die put down (a clack).
  add("AnDice", Recipe({Tone(W::Sine, 320, 1100, 0.07f, Struck(0.003f, 0.1f)),
                        At(Tone(W::Sine, 2200, 2600, 0.05f, Struck(0.002f, 0.08f), 0.3f), 0.05f)},
                       0.6f));
  add("TuongTac", Recipe({Tone(W::Triangle, 950, 850, 0.03f, Struck(0.001f, 0.05f))}, 0.4f));
  add("DatDice", Recipe({Filtered(Tone(W::Noise, 8000, 8000, 0.01f, Struck(0.001f, 0.025f)), 800, 5000),
                         At(Filtered(Tone(W::Noise, 8000, 8000, 0.008f, Struck(0.001f, 0.02f), 0.6f), 800, 5000), 0.05f),
                         Tone(W::Sine, 190, 150, 0.04f, Struck(0.001f, 0.07f), 0.6f)},
                        0.55f));
  // Tile match: a tile picked (a crisp tick), a level won (a falling-then-rising chime), a triple
  // cleared (a bright swish and pop), the tray full (a low sinking buzz).
  add("TileClick", Recipe({Tone(W::Square, 2100, 1600, 0.012f, Struck(0.001f, 0.02f), 0.5f),
                           Tone(W::Sine, 760, 700, 0.03f, Struck(0.001f, 0.05f))},
                          0.45f));
  add("TileWin", Recipe({Melody(W::Sine, {{0, 19}, {0.08f, 22}, {0.16f, 26}, {0.24f, 31}}, 0.1f, Struck(0.003f, 0.3f)),
                         Melody(W::Triangle, {{0, 7}, {0.24f, 19}}, 0.2f, Held(0.01f, 0.1f, 0.5f, 0.2f), 0.35f)},
                        0.7f));
  add("TileClean", Recipe({Filtered(Tone(W::Noise, 4000, 14000, 0.14f, Held(0.02f, 0.06f, 0.4f, 0.05f), 0.6f), 2500, 0),
                           At(Tone(W::Sine, 500, 1200, 0.05f, Struck(0.002f, 0.08f)), 0.1f)},
                          0.55f));
  add("TileLose", Recipe({Filtered(Tone(W::Saw, 320, 110, 0.38f, Held(0.01f, 0.1f, 0.7f, 0.08f)), 0, 1800)}, 0.5f));
  // Air hockey: a goal (a short two-tone horn with a wobble), a wall hit (a hard plastic knock).
  {
    SoundPart horn = Filtered(Tone(W::Square, 233, 233, 0.36f, Held(0.01f, 0.05f, 0.8f, 0.08f), 0.6f), 0, 2500);
    horn.vibratoRate = 7;
    horn.vibratoDepth = 25;
    SoundPart third = horn;
    third.startFrequency = third.endFrequency = 293.7f;
    add("HockeyHitGoal", Recipe({horn, third}, 0.6f));
  }
  add("HockeyHitWall", Recipe({Tone(W::Sine, 620, 300, 0.03f, Struck(0.001f, 0.05f)),
                               Filtered(Tone(W::Noise, 9000, 9000, 0.006f, Struck(0.001f, 0.015f), 0.8f), 1500, 7000)},
                              0.55f));
  // Hexa fall: a star picked up (a quick upward sparkle), a block broken (a gritty crunch).
  add("PickStar", Recipe({Melody(W::Sine, {{0, 22}, {0.045f, 26}, {0.09f, 29}, {0.135f, 34}}, 0.05f,
                                 Struck(0.002f, 0.12f))},
                         0.55f));
  add("BreakBlock", Recipe({Filtered(Tone(W::Noise, 5000, 1500, 0.12f, Struck(0.001f, 0.16f)), 150, 3200),
                            Tone(W::Sine, 160, 60, 0.08f, Struck(0.001f, 0.12f), 0.7f)},
                           0.6f));
}

}  // namespace

void ShellSounds::Register() {
  if (SoundLibrary::Has("ClickButton") && SoundLibrary::Has("BreakBlock")) return;
  RegisterAll();
}

}  // namespace twelve
