// Clip creation from recipes, the per-name cache, and the mixer copies that live only while a device is open.
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/Synth.h"
#include "platform/audio/Wav.h"
#include "platform/core/Log.h"

namespace twelve {
namespace {

// Every clip alive now, so closing the device can free their mixer copies first. Never destroyed, so a clip
// released during program exit still finds it.
std::vector<AudioClip*>& LiveClips() {
  static auto* clips = new std::vector<AudioClip*>();
  return *clips;
}

struct CacheEntry {
  std::shared_ptr<AudioClip> clip;
  unsigned revision = 0;
};

std::map<std::string, CacheEntry>& Cache() {
  static auto* cache = new std::map<std::string, CacheEntry>();
  return *cache;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
  LiveClips().push_back(this);
}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);  // also halts any channel still playing it
  auto& live = LiveClips();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

std::shared_ptr<AudioClip> AudioClip::FromRecipe(const std::string& name) {
  unsigned revision = SoundLibrary::Revision(name);
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end() && it->second.revision == revision) return it->second.clip;
  std::optional<SoundRecipe> recipe = SoundLibrary::Get(name);
  if (!recipe) return nullptr;
  auto clip = FromRecipe(*recipe, name);
  cache[name] = CacheEntry{clip, revision};
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromRecipe(const SoundRecipe& recipe, const std::string& name) {
  std::shared_ptr<AudioClip> clip(new AudioClip(name, Synth::Render(recipe), Synth::kSampleRate));
  clip->chunk();  // ready to play at once when a device is open
  return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

float AudioClip::length() const {
  return sampleRate_ > 0 ? static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_) : 0.0f;
}

Mix_Chunk* AudioClip::chunk() const {
  if (chunk_ || loadFailed_ || !Audio::HasDevice() || samples_.empty()) return chunk_;
  // Loading through a WAVE image lets the mixer convert rate and channels to whatever the device opened with.
  std::vector<uint8_t> wav = Wav::Encode(samples_, sampleRate_);
  chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk_) {
    loadFailed_ = true;
    Log::Warning(Log::Cat("AudioClip: the mixer could not load \"", name_, "\": ", Mix_GetError()));
  }
  return chunk_;
}

void AudioClip::ReleaseAllChunks() {
  for (AudioClip* c : LiveClips()) {
    if (c->chunk_) Mix_FreeChunk(c->chunk_);
    c->chunk_ = nullptr;
    c->loadFailed_ = false;
  }
}

}  // namespace twelve
