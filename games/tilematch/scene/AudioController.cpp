// The tile game's sound player (see AudioController.h).
#include "games/tilematch/scene/AudioController.h"

#include "games/tilematch/scene/Preference.h"
#include "platform/core/Log.h"
#include "platform/tween/Motions.h"

namespace twelve::tilematch {

// Plays one-shot sounds, a single music track and named loops, each on a child object of its own
// built by MakeSource. The stored settings decide whether anything starts: IsMusic for the music,
// IsSound for the rest. One-shots are destroyed on a timer, while music_ and loops_ remember what
// has to be stopped later, and Update ends both kinds when their setting goes off.
bool AudioController::SoundOn() { return Preference::Instance().dataGame.IsSound; }
bool AudioController::MusicOn() { return Preference::Instance().dataGame.IsMusic; }

std::shared_ptr<AudioClip> AudioController::GetClip(const std::string& path) {
  std::shared_ptr<AudioClip> clip = AudioClip::FromRecipe(path);
  // insert().second is true only the first time, so a missing sound asked for again and again logs
  // one warning.
  if (!clip && missing_.insert(path).second) Log::Warning(Log::Cat("no sound \"", path, "\""));
  return clip;
}

AudioSource* AudioController::MakeSource(const std::string& name, const std::shared_ptr<AudioClip>& clip,
                                         float volume, bool loop) {
  GameObject* go = GameObject::Create(name, gameObject());
  // Configured while inactive, so that the source starts with its settings on activation.
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>(clip);
  source->volume = volume;
  source->loop = loop;
  go->SetActive(true);
  return source;
}

bool AudioController::PlaySound(const std::string& path, float volume) {
  if (!SoundOn() || volume <= 0) return false;
  std::shared_ptr<AudioClip> clip = GetClip(path);
  if (!clip) return false;
  AudioSource* source = MakeSource(path, clip, volume, false);
  // The extra 0.1 keeps the object a little past the end of the clip. Each call has its own
  // object, so repeats of one sound can overlap.
  Destroy(source->gameObject(), clip->length() + 0.1f);
  return true;
}

bool AudioController::PlayMusic(const std::string& path, float volume) {
  if (!MusicOn()) return false;
  std::shared_ptr<AudioClip> clip = GetClip(path);
  if (!clip) return false;
  // The tests above come first, so a refused request leaves the old track playing. A fade still
  // alive would also make the next StopMusic return early.
  musicFade_.Stop();
  if (music_) Destroy(music_->gameObject());
  music_ = MakeSource("Music", clip, volume, true);
  return true;
}

void AudioController::StopMusic() {
  // A second call during a fade changes nothing; music_ stays set until the fade is done.
  if (!music_ || musicFade_.Alive()) return;
  Ref<AudioSource> source = music_;
  musicFade_ = Motions::Float([source] { return source ? source->volume : 0.0f; },
                              [source](float v) {
                                if (source) source->volume = v;
                              },
                              0, kMusicFadeOut)
                   .Eased(EaseKind::Linear)
                   .RealTime()
                   .OwnedBy(source->gameObject())
                   // The player may go on its own while its music object fades on.
                   .WhenDone([self = Ref<AudioController>(this), source] {
                     if (source) Destroy(source->gameObject());
                     // PlayMusic may have put another track into music_ by now, and that one must
                     // not be forgotten.
                     if (self && self->music_.get() == source.get()) self->music_ = nullptr;
                   });
}

bool AudioController::IsMusicPlaying() const { return music_ && music_->isPlaying(); }

bool AudioController::PlayLoop(const std::string& path, float volume) {
  if (!SoundOn()) return false;
  // A loop already running is not restarted and keeps its old volume.
  if (IsLoopPlaying(path)) return true;
  std::shared_ptr<AudioClip> clip = GetClip(path);
  if (!clip) return false;
  loops_[path] = MakeSource(path, clip, volume, true);
  return true;
}

void AudioController::StopLoop(const std::string& path) {
  auto it = loops_.find(path);
  if (it == loops_.end()) return;
  if (it->second) Destroy(it->second->gameObject());
  loops_.erase(it);
}

bool AudioController::IsLoopPlaying(const std::string& path) const {
  auto it = loops_.find(path);
  return it != loops_.end() && it->second && it->second->isPlaying();
}

void AudioController::Update() {
  if (!MusicOn() && music_) {
    // Music switched off is cut without a fade-out; switching it on again brings nothing back
    // until PlayMusic is called.
    musicFade_.Stop();
    Destroy(music_->gameObject());
    music_ = nullptr;
  }
  if (!SoundOn()) {
    for (auto& [path, source] : loops_)
      if (source) Destroy(source->gameObject());
    loops_.clear();
  }
}

}  // namespace twelve::tilematch
