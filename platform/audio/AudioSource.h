// A sound emitter on a scene object: plays its clip (looped or once), extra one-shots over it, and stops
// when it is disabled or destroyed.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace twelve {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<AudioClip> startClip) : clip(std::move(startClip)) {}
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0..1; a change reaches the playing sound on the next frame
  bool loop = false;
  bool playOnAwake = true;  // starts the clip each time the source becomes active and enabled
  bool mute = false;        // silences without stopping: the sound keeps its place in time

  // Starts the clip from its beginning (restarting it if it was playing).
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // True while the clip or any one-shot is being played (not while paused).
  bool isPlaying() const;
  // Plays a clip once at volume x volumeScale, over whatever the source is playing.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct OneShot {
    Audio::VoiceId voice;
    float scale;
  };
  float Level(float scale) const { return mute ? 0.0f : volume * scale; }
  void DropFinishedOneShots();

  Audio::VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
  float appliedVolume_ = 1;
  bool appliedMute_ = false;
};

}  // namespace twelve
