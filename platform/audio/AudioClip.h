// A playable sound: its name, its rendered samples and, while an audio device is open, the mixer's copy of them
// in the device format. Clips are shared; the library's are made once per name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundRecipe.h"

struct Mix_Chunk;

namespace twelve {

class AudioClip {
 public:
  // The library sound of that name, rendered on first use and cached (rendered again if the name is
  // re-registered); null, with a log line, for an unknown name.
  static std::shared_ptr<AudioClip> FromRecipe(const std::string& name);
  // A clip from a recipe that is not in the library; not cached.
  static std::shared_ptr<AudioClip> FromRecipe(const SoundRecipe& recipe, const std::string& name);
  // Forgets the cached library clips (clips still held elsewhere stay valid).
  static void ClearCache();

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  float length() const;  // seconds
  int frequency() const { return sampleRate_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  // The mixer's copy, loaded on first use while a device is open; null while none is (or if loading failed).
  Mix_Chunk* chunk() const;

 private:
  friend class Audio;
  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate);
  // Frees the mixer copies of every live clip; the device is about to close.
  static void ReleaseAllChunks();

  std::string name_;
  std::vector<int16_t> samples_;
  int sampleRate_;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable bool loadFailed_ = false;
};

}  // namespace twelve
