// The tile game's own sound player: clips by resource path (the name of a synthesised sound), from the
// audio layer's clip cache; one-shot effects and looped effects while the saved record's sound switch is on, one music
// track while its music switch is on, and a short fade when the music stops. A switch turned off
// silences what it gates from the next frame on.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "games/common/scene/BaseController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Motion.h"

namespace twelve::tilematch {

class AudioController : public BaseController {
 public:
  static constexpr float kMusicFadeOut = 0.5f;  // seconds, linear, on real time so a pause cannot hold it

  // The clip at `path` (the audio layer renders it once and keeps it); null when the audio layer has no
  // sound of that name, with a log line the first time.
  std::shared_ptr<AudioClip> GetClip(const std::string& path);
  // Plays the clip once at `volume` when the record's IsSound is on; false when nothing plays.
  bool PlaySound(const std::string& path, float volume = 1);
  // Loops the clip as the music at `volume` when IsMusic is on, replacing the track playing (a stop
  // fading out is cut short); false when nothing plays.
  bool PlayMusic(const std::string& path, float volume = 1);
  // Fades the music to silence over kMusicFadeOut, then stops it.
  void StopMusic();
  bool IsMusicPlaying() const;
  // Loops the effect at `path` when IsSound is on; a second call while it loops changes nothing.
  bool PlayLoop(const std::string& path, float volume = 1);
  void StopLoop(const std::string& path);
  bool IsLoopPlaying(const std::string& path) const;

  void Update() override;

 private:
  AudioSource* MakeSource(const std::string& name, const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
  static bool SoundOn();
  static bool MusicOn();

  std::set<std::string> missing_;  // reported already
  Ref<AudioSource> music_;
  Motion musicFade_;
  std::map<std::string, Ref<AudioSource>> loops_;
};

}  // namespace twelve::tilematch
