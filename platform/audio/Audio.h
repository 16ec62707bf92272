// The sound device: opens the mixer, plays one-shots, music and the voices that audio sources drive. Without a
// device (none could open, or silent was asked for) every call still works and reports the state it would
// have, timing sounds on the real clock, but nothing is heard. Used from the main thread.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace twelve {

class Audio {
 public:
  static constexpr int kDeviceRate = 44100;
  static constexpr int kChannels = 16;  // one of them is kept for music

  // Opens the device unless `silent`; false when the app runs silent (said once in the log). A second call
  // while started changes nothing.
  static bool Init(bool silent);
  // Stops every sound and closes the device; Init may be called again afterwards.
  static void Shutdown();
  static bool HasDevice();

  // A fire-and-forget sound. The game is 2D, so the position does not change how it sounds.
  static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume = 1);
  // One music track at a time; a new one replaces the old.
  static void PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop = true, float volume = 1);
  static void StopMusic();
  static bool IsMusicPlaying();

  // Scales every sound, music included; 0..1.
  static void SetMasterVolume(float volume);
  static float masterVolume();

  // Voices: one playing of a clip, addressed by a handle that reads as Stopped once it ends or is replaced.
  using VoiceId = uint64_t;  // 0 is never a voice
  enum class VoiceState { Stopped, Playing, Paused };
  static VoiceId PlayVoice(const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
  static VoiceState GetVoiceState(VoiceId id);
  static void StopVoice(VoiceId id);
  static void PauseVoice(VoiceId id);
  static void ResumeVoice(VoiceId id);
  static void SetVoiceVolume(VoiceId id, float volume);
  // Voices playing now (music included), with or without a device.
  static int PlayingCount();
};

}  // namespace twelve
