// The chess game's sounds (see ChessSoundManager.h).
#include "games/chess/scene/ChessSoundManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/store/Prefs.h"
#include "shell/SettingController.h"
#include "shell/ShellServices.h"
#include "shell/SoundController.h"

namespace twelve::chess {

Ref<ChessSoundManager> ChessSoundManager::Instance;

void ChessSoundManager::RegisterSounds() {
  if (SoundLibrary::Has("ChessMove")) return;
  // A felt-bottomed piece on a wooden board: a low knock over a short, dull burst of noise.
  SoundPart knock = Tone(Waveform::Sine, 420, 260, 0.02f, {0.001f, 0.08f, 0.0f, 0.02f}, 1);
  SoundPart wood = Tone(Waveform::Triangle, 900, 700, 0.01f, {0.001f, 0.04f, 0.0f, 0.02f}, 0.35f);
  SoundPart felt = Tone(Waveform::Noise, 6000, 6000, 0.015f, {0.001f, 0.03f, 0.0f, 0.02f}, 0.3f);
  felt.lowPass = 2500;
  felt.highPass = 200;
  SoundLibrary::Register("ChessMove", SoundRecipe{{knock, wood, felt}, 0.6f});
}

void ChessSoundManager::Awake() {
  if (!Instance) Instance = this;
  RegisterSounds();
  SfxMovePiece = AudioClip::FromRecipe("ChessMove");
  SfxSource = gameObject()->AddComponent<AudioSource>();
  SfxSource->playOnAwake = false;
  SoundVolume = Prefs::GetInt("Sound", 1) * 0.5f;
  haptic = Prefs::GetInt("Haptic", 1);
}

// The stored values again on the first frame, after anything that ran in between may have changed them.
void ChessSoundManager::Start() {
  SoundVolume = Prefs::GetInt("Sound", 1) * 0.5f;
  haptic = Prefs::GetInt("Haptic", 1);
}

void ChessSoundManager::PlaySingle(const Clip& clip) { PlaySingle(clip, 1); }

void ChessSoundManager::PlaySingle(const Clip& clip, float soundMul) {
  float volume = SoundVolume * soundMul;
  if (!clip || volume <= 0 || !SoundController::Instance) return;
  SoundController::Instance->PlayOneShotClipAt(clip, {}, volume, clip->name());
}

void ChessSoundManager::PlayMovePieceSound() {
  PlaySingle(SfxMovePiece);
  Haptic();
}

void ChessSoundManager::PlayManyLoop(const Clip& audioClip, float volume) {
  if (!audioClip || !SfxSource) return;
  SfxSource->loop = true;
  SfxSource->clip = audioClip;
  SfxSource->volume = volume;
  SfxSource->Play();
}

void ChessSoundManager::SetVolumeMusic(float v) {
  MusicVolume = v;
  if (SfxSource) SfxSource->volume = v;
}

// The chess "Haptic" setting alone decides: the shell's vibration switch is another setting.
void ChessSoundManager::Haptic() {
  if (haptic != 0) ShellServices::Get().Vibrate(SettingController::kHapticMilliseconds);
}

}  // namespace twelve::chess
