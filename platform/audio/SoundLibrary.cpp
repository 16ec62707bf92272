// The registry of named recipes and the built-in sounds: short effects (each under half a second) and the
// victory jingle, which is the longest and loudest.
#include "platform/audio/SoundLibrary.h"

#include <map>

#include "platform/core/Log.h"

namespace twelve {
namespace {

struct Entry {
  SoundRecipe recipe;
  unsigned revision = 0;
};

std::map<std::string, Entry> BuiltIns() {
  using W = Waveform;
  using namespace SoundParts;
  std::map<std::string, Entry> lib;
  auto add = [&lib](const char* name, SoundRecipe r) { lib[name] = Entry{std::move(r), 1}; };

  // A crisp button click: a short square blip with a bright noise edge.
  add("click", Recipe({Tone(W::Square, 1700, 1100, 0.012f, Struck(0.001f, 0.02f), 0.5f),
                       Filtered(Tone(W::Noise, 22000, 22000, 0.004f, Struck(0.001f, 0.008f), 0.6f), 3000, 0)},
                      0.5f));
  // A very small, high tick for counters and timers.
  add("tick", Recipe({Tone(W::Sine, 3200, 3000, 0.006f, Struck(0.001f, 0.012f)),
                      Filtered(Tone(W::Noise, 30000, 30000, 0.002f, Struck(0.001f, 0.004f), 0.4f), 6000, 0)},
                     0.4f));
  // A round bubble pop: a sine that jumps up in pitch.
  add("pop", Recipe({Tone(W::Sine, 260, 950, 0.05f, Struck(0.002f, 0.07f, 0.03f)),
                     Tone(W::Triangle, 520, 1900, 0.03f, Struck(0.001f, 0.04f), 0.25f)},
                    0.6f));
  // A bell: a bright fundamental with inharmonic partials ringing out.
  {
    SoundRecipe r = Recipe({Tone(W::Sine, 1046.5f, 1046.5f, 0.42f, Struck(0.002f, 0.42f)),
                            Tone(W::Sine, 2093.0f, 2093.0f, 0.25f, Struck(0.002f, 0.25f), 0.4f),
                            Tone(W::Sine, 2888.0f, 2888.0f, 0.12f, Struck(0.002f, 0.12f), 0.25f)},
                           0.6f);
    r.parts[0].vibratoRate = 5;
    r.parts[0].vibratoDepth = 6;
    add("chime", std::move(r));
  }
  // A heavy, soft landing: a falling low sine with a muffled noise body.
  add("thud", Recipe({Tone(W::Sine, 140, 50, 0.08f, Struck(0.002f, 0.2f, 0.05f)),
                      Filtered(Tone(W::Noise, 3000, 3000, 0.02f, Struck(0.001f, 0.06f), 0.5f), 0, 350)},
                     0.5f));
  // Air moving fast: noise whose brightness rises then the level fades.
  add("whoosh", Recipe({Filtered(Tone(W::Noise, 1500, 9000, 0.3f, {0.15f, 0.15f, 0.0f, 0.1f}), 500, 6000)}, 0.55f));
  // A gentle swipe: darker, shorter and quieter than the whoosh, falling in brightness.
  add("swoosh_soft",
      Recipe({Filtered(Tone(W::Noise, 2500, 900, 0.2f, {0.05f, 0.12f, 0.2f, 0.05f}), 150, 1400)}, 0.4f));
  // A refusal: two low, buzzy notes going down.
  {
    SoundPart buzz = Filtered(Tone(W::Square, 233, 220, 0, {0.004f, 0.05f, 0.7f, 0.04f}, 1), 0, 1800);
    buzz.notes = {{0.0f, 0.1f, 233.1f, 1}, {0.16f, 0.14f, 174.6f, 1}};
    add("error", Recipe({buzz}, 0.32f));
  }
  // A coin: the classic two-step rise of a bright square, the second note ringing.
  {
    SoundPart coin = Tone(W::Square, 988, 988, 0, {0.002f, 0.3f, 0.0f, 0.05f}, 0.8f);
    coin.notes = {{0.0f, 0.07f, 987.8f, 1}, {0.07f, 0.32f, 1318.5f, 1}};
    add("coin", Recipe({Filtered(coin, 0, 6000)}, 0.5f));
  }
  // Knuckles on wood: two short, band-limited knocks.
  {
    SoundPart body = Tone(W::Sine, 210, 150, 0, Struck(0.001f, 0.05f), 1);
    body.notes = {{0.0f, 0.01f, 210, 1}, {0.13f, 0.01f, 200, 0.8f}};
    SoundPart rap = Filtered(Tone(W::Noise, 8000, 8000, 0, Struck(0.001f, 0.025f), 0.7f), 400, 2500);
    rap.notes = {{0.0f, 0.005f, 8000, 1}, {0.13f, 0.005f, 8000, 0.8f}};
    add("knock", Recipe({body, rap}, 0.6f));
  }
  // Something dropping into water: a bright noise burst and a few rising bubbles.
  {
    SoundPart spray = Filtered(Tone(W::Noise, 16000, 6000, 0.05f, {0.004f, 0.3f, 0.0f, 0.05f}), 900, 7000);
    SoundPart bubble = Tone(W::Sine, 500, 1300, 0, Struck(0.003f, 0.05f), 0.6f);
    bubble.sweep = SweepCurve::EaseIn;
    bubble.notes = {{0.05f, 0.04f, 500, 1}, {0.12f, 0.04f, 620, 0.8f}, {0.2f, 0.05f, 450, 0.7f}};
    add("splash", Recipe({spray, bubble}, 0.55f));
  }
  // Victory: a rising C-major arpeggio into a held, shimmering chord; the loudest and longest sound.
  {
    const float c5 = SemitonesFromA4(3), e5 = SemitonesFromA4(7), g5 = SemitonesFromA4(10), c6 = SemitonesFromA4(15);
    const float e6 = SemitonesFromA4(19), g6 = SemitonesFromA4(22);
    SoundPart lead = Tone(W::Triangle, c5, c5, 0, {0.005f, 0.08f, 0.7f, 0.12f});
    lead.notes = {{0.0f, 0.11f, c5, 1}, {0.12f, 0.11f, e5, 1}, {0.24f, 0.11f, g5, 1}, {0.36f, 0.7f, c6, 1}};
    lead.vibratoRate = 5.5f;
    lead.vibratoDepth = 8;
    SoundPart shine = Filtered(Tone(W::Square, c5, c5, 0, {0.005f, 0.1f, 0.4f, 0.15f}, 0.25f), 0, 3500);
    shine.notes = {{0.0f, 0.11f, c6, 1}, {0.12f, 0.11f, e6, 1}, {0.24f, 0.11f, g6, 1}};
    SoundPart chord = Tone(W::Sine, c5, c5, 0, {0.02f, 0.3f, 0.7f, 0.4f}, 0.6f);
    chord.notes = {{0.36f, 0.7f, e5, 1}, {0.36f, 0.7f, g5, 1}, {0.36f, 0.7f, c5 / 2, 1.2f}};
    add("victory", Recipe({lead, shine, chord}, 1.0f));
  }
  return lib;
}

std::map<std::string, Entry>& Library() {
  static std::map<std::string, Entry> lib = BuiltIns();
  return lib;
}

}  // namespace

std::optional<SoundRecipe> SoundLibrary::Get(const std::string& name) {
  auto it = Library().find(name);
  if (it == Library().end()) {
    Log::Warning(Log::Cat("SoundLibrary: no sound named \"", name, "\""));
    return std::nullopt;
  }
  return it->second.recipe;
}

bool SoundLibrary::Has(const std::string& name) { return Library().count(name) > 0; }

void SoundLibrary::Register(const std::string& name, SoundRecipe recipe) {
  if (name.empty()) {
    Log::Warning("SoundLibrary: a sound needs a name; not registered");
    return;
  }
  Entry& e = Library()[name];
  e.recipe = std::move(recipe);
  ++e.revision;
}

std::vector<std::string> SoundLibrary::Names() {
  std::vector<std::string> out;
  for (auto& [name, entry] : Library()) out.push_back(name);
  return out;
}

unsigned SoundLibrary::Revision(const std::string& name) {
  auto it = Library().find(name);
  return it == Library().end() ? 0 : it->second.revision;
}

}  // namespace twelve
