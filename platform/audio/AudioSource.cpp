// Drives the source's voices on the shared Audio device.
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace twelve {

// The voices live in Audio, not here, so without this a looping one would play on after its source
// is gone.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() {
  if (!clip) Log::Warning(Log::Cat("AudioSource on \"", gameObject() ? name() : "?", "\": Play without a clip"));
  Audio::StopVoice(voice_);
  // A null clip yields voice 0, so after the warning the old sound is stopped and nothing replaces
  // it.
  voice_ = Audio::PlayVoice(clip, Level(1), loop);
  appliedVolume_ = volume;
  appliedMute_ = mute;
}

void AudioSource::Stop() {
  Audio::StopVoice(voice_);
  voice_ = 0;
  for (const OneShot& s : oneShots_) Audio::StopVoice(s.voice);
  oneShots_.clear();
}

void AudioSource::Pause() {
  Audio::PauseVoice(voice_);
  for (const OneShot& s : oneShots_) Audio::PauseVoice(s.voice);
}

void AudioSource::UnPause() {
  // Resuming acts only on paused voices, so ended ones stay silent.
  Audio::ResumeVoice(voice_);
  for (const OneShot& s : oneShots_) Audio::ResumeVoice(s.voice);
}

bool AudioSource::isPlaying() const {
  auto playing = [](Audio::VoiceId v) { return Audio::GetVoiceState(v) == Audio::VoiceState::Playing; };
  return playing(voice_) ||
         std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return playing(s.voice); });
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  DropFinishedOneShots();
  // The scale is stored without the source volume so Update can reapply it: scale 0.5 starts at
  // 0.4 under volume 0.8 and moves to 0.2 when volume drops to 0.4. A null clip or failed start
  // gives 0 and is not listed.
  if (Audio::VoiceId v = Audio::PlayVoice(oneShot, Level(volumeScale), false)) oneShots_.push_back({v, volumeScale});
}

void AudioSource::OnEnable() {
  // Testing the clip here spares a source without one Play's warning on each enable.
  if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
  if (volume == appliedVolume_ && mute == appliedMute_) return;
  appliedVolume_ = volume;
  appliedMute_ = mute;
  Audio::SetVoiceVolume(voice_, Level(1));
  for (const OneShot& s : oneShots_) Audio::SetVoiceVolume(s.voice, Level(s.scale));
}

// Stop forgets the voices, so a later enable cannot resume them.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::DropFinishedOneShots() {
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [](const OneShot& s) {
                                   // Paused one-shots stay listed, since UnPause needs their ids.
                                   return Audio::GetVoiceState(s.voice) == Audio::VoiceState::Stopped;
                                 }),
                  oneShots_.end());
}

}  // namespace twelve
