// The mixer behind Audio: channel 0 carries music, the other channels the effects. Each voice remembers the
// channel it started on, so a channel reused by a later sound no longer counts as that voice. Without a device
// the voices keep time on the steady clock instead.
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <chrono>
#include <unordered_map>

#include "platform/core/Log.h"

namespace twelve {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMusicChannel = 0;

struct Voice {
  std::shared_ptr<AudioClip> clip;  // kept alive while the voice may still be heard
  bool loop = false;
  int channel = -1;        // the mixer channel; -1 for a voice that only keeps time
  double played = 0;       // timed voices: seconds played before the current run
  Clock::time_point since;  // timed voices: start of the current run
  bool paused = false;
};

enum class Mode { Off, Silent, Device };

struct State {
  Mode mode = Mode::Off;
  bool toldUnstarted = false;
  float master = 1;
  Audio::VoiceId next = 1;
  std::unordered_map<Audio::VoiceId, Voice> voices;
  std::array<Audio::VoiceId, Audio::kChannels> onChannel{};
  Audio::VoiceId music = 0;
};

// Never destroyed: audio sources released during program exit still stop their voices here.
State& S() {
  static auto* state = new State();
  return *state;
}

float Level(float v) { return std::isfinite(v) ? Mathf::Clamp01(v) : 0.0f; }
int MixVolume(float v) { return static_cast<int>(std::lrint(Level(v) * MIX_MAX_VOLUME)); }

double Elapsed(const Voice& v) {
  double run = v.paused ? 0.0 : std::chrono::duration<double>(Clock::now() - v.since).count();
  return v.played + run;
}

Audio::VoiceState StateOf(Audio::VoiceId id, const Voice& v) {
  if (v.channel >= 0) {
    if (S().onChannel[v.channel] != id || !Mix_Playing(v.channel)) return Audio::VoiceState::Stopped;
    return Mix_Paused(v.channel) ? Audio::VoiceState::Paused : Audio::VoiceState::Playing;
  }
  if (!v.loop && Elapsed(v) >= v.clip->length()) return Audio::VoiceState::Stopped;
  return v.paused ? Audio::VoiceState::Paused : Audio::VoiceState::Playing;
}

Voice* Find(Audio::VoiceId id) {
  auto it = S().voices.find(id);
  return it == S().voices.end() ? nullptr : &it->second;
}

// The channel a voice owns on the mixer, or -1 when it has none (timed voice, or replaced on its channel).
int OwnedChannel(Audio::VoiceId id) {
  Voice* v = Find(id);
  return v && v->channel >= 0 && S().onChannel[v->channel] == id ? v->channel : -1;
}

void Prune() {
  for (auto it = S().voices.begin(); it != S().voices.end();)
    it = StateOf(it->first, it->second) == Audio::VoiceState::Stopped ? S().voices.erase(it) : std::next(it);
}

// A free effects channel, or else the one whose sound started longest ago.
int EffectsChannel() {
  int oldest = 1;
  for (int ch = 1; ch < Audio::kChannels; ++ch) {
    if (!Mix_Playing(ch)) return ch;
    if (S().onChannel[ch] < S().onChannel[oldest]) oldest = ch;
  }
  return oldest;
}

Audio::VoiceId Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, bool music) {
  if (!clip) return 0;
  State& s = S();
  if (s.mode == Mode::Off && !s.toldUnstarted) {
    s.toldUnstarted = true;
    Log::Info("Audio: played before the device was started; running silent");
  }
  Prune();
  Voice v;
  v.clip = clip;
  v.loop = loop;
  v.since = Clock::now();
  const Audio::VoiceId id = s.next++;
  if (Mix_Chunk* chunk = s.mode == Mode::Device ? clip->chunk() : nullptr) {
    int ch = music ? kMusicChannel : EffectsChannel();
    Mix_HaltChannel(ch);
    Mix_Volume(ch, MixVolume(volume));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
      Log::Warning(Log::Cat("Audio: could not play \"", clip->name(), "\": ", Mix_GetError()));
      return 0;
    }
    v.channel = ch;
    s.onChannel[ch] = id;
  }
  s.voices[id] = std::move(v);
  return id;
}

}  // namespace

bool Audio::Init(bool silent) {
  State& s = S();
  if (s.mode != Mode::Off) return s.mode == Mode::Device;
  s.mode = Mode::Silent;
  if (silent) {
    Log::Info("Audio: running silent (no sound device requested)");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(Log::Cat("Audio: no audio device (", SDL_GetError(), "); running silent"));
    return false;
  }
  if (Mix_OpenAudio(kDeviceRate, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
    Log::Warning(Log::Cat("Audio: no audio device (", Mix_GetError(), "); running silent"));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The mixer marks a paused channel with the tick count, so a pause in the very first millisecond would be
  // lost; let the clock pass zero before any sound can be paused.
  while (SDL_GetTicks64() == 0) SDL_Delay(1);
  Mix_AllocateChannels(kChannels);
  Mix_MasterVolume(MixVolume(s.master));
  s.mode = Mode::Device;
  const char* driver = SDL_GetCurrentAudioDriver();
  Log::Info(Log::Cat("Audio: device open (", driver ? driver : "?", ")"));
  return true;
}

void Audio::Shutdown() {
  State& s = S();
  if (s.mode == Mode::Device) {
    Mix_HaltChannel(-1);
    AudioClip::ReleaseAllChunks();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.voices.clear();
  s.onChannel.fill(0);
  s.music = 0;
  s.mode = Mode::Off;
}

bool Audio::HasDevice() { return S().mode == Mode::Device; }

void Audio::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 /*position*/, float volume) {
  Start(clip, volume, false, false);
}

void Audio::PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
  StopMusic();
  S().music = Start(clip, volume, loop, true);
}

void Audio::StopMusic() {
  StopVoice(S().music);
  S().music = 0;
}

bool Audio::IsMusicPlaying() { return GetVoiceState(S().music) == VoiceState::Playing; }

void Audio::SetMasterVolume(float volume) {
  S().master = Level(volume);
  if (HasDevice()) Mix_MasterVolume(MixVolume(S().master));
}

float Audio::masterVolume() { return S().master; }

Audio::VoiceId Audio::PlayVoice(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  return Start(clip, volume, loop, false);
}

Audio::VoiceState Audio::GetVoiceState(VoiceId id) {
  Voice* v = Find(id);
  return v ? StateOf(id, *v) : VoiceState::Stopped;
}

void Audio::StopVoice(VoiceId id) {
  if (int ch = OwnedChannel(id); ch >= 0) {
    Mix_HaltChannel(ch);
    S().onChannel[ch] = 0;
  }
  S().voices.erase(id);
}

void Audio::PauseVoice(VoiceId id) {
  Voice* v = Find(id);
  if (!v || GetVoiceState(id) != VoiceState::Playing) return;
  if (v->channel >= 0) {
    Mix_Pause(v->channel);
  } else {
    v->played = Elapsed(*v);
    v->paused = true;
  }
}

void Audio::ResumeVoice(VoiceId id) {
  Voice* v = Find(id);
  if (!v || GetVoiceState(id) != VoiceState::Paused) return;
  if (v->channel >= 0) {
    Mix_Resume(v->channel);
  } else {
    v->since = Clock::now();
    v->paused = false;
  }
}

void Audio::SetVoiceVolume(VoiceId id, float volume) {
  if (int ch = OwnedChannel(id); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

int Audio::PlayingCount() {
  int n = 0;
  for (auto& [id, v] : S().voices) n += StateOf(id, v) == VoiceState::Playing;
  return n;
}

}  // namespace twelve
