// One-shot effects on short-lived child objects, each at the sound flag times its own factor.
#include "shell/SoundController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "shell/ShellSounds.h"

namespace twelve {

// Turns named recipes into clips and plays them through short-lived child objects. Awake claims
// the shared Instance, refreshes the static flags and, for the claiming player only, loads the
// clips; Start then prepares the wall-hit source, which needs its clip loaded. The PlaySound
// methods go through Play to PlayOneShotClipAt, which builds the child and schedules its removal.
// The wall hit differs: it keeps one source in SourceHitWall and replays it.
Ref<SoundController> SoundController::Instance;
int SoundController::Sound = 1;
int SoundController::Music = 1;

void SoundController::Awake() {
  if (!Instance) Instance = this;
  // Read before the Instance check so that a later copy also refreshes the flags, which are static
  // and so reach the lasting player too.
  Sound = Prefs::GetInt("Sound", 1);
  Music = Prefs::GetInt("Music", 1);
  if (this != Instance.get()) return;  // the short-lived copy only reads the flags
  // The recipes must be registered before the clips below ask for them by name.
  ShellSounds::Register();
  auto clip = [](const char* name) { return AudioClip::FromRecipe(name); };
  ClickButton = clip("ClickButton");
  Draw = clip("Draw");
  SingleLine = clip("SingleLine");
  DoubleLine = clip("DoubleLine");
  MultiLine = clip("MultiLine");
  GameOver = clip("GameOver");
  Victory = clip("Victory");
  SFX_BlockPlace = clip("SFX_BlockPlace");
  SFX_BlockDown = clip("SFX_BlockDown");
  SFX_BlockRelease = clip("SFX_BlockRelease");
  LoopRot = clip("LoopRot");
  Full = clip("Full");
  WinWater = clip("WinWater");
  AnDice = clip("AnDice");
  TuongTac = clip("TuongTac");
  DatDice = clip("DatDice");
  TileClick = clip("TileClick");
  TileWin = clip("TileWin");
  TileClean = clip("TileClean");
  TileLose = clip("TileLose");
  HockeyHitGoal = clip("HockeyHitGoal");
  HockeyHitWall = clip("HockeyHitWall");
  PickStar = clip("PickStar");
  BreakBlock = clip("BreakBlock");
}

// Makes the wall-hit source ahead of the first hit, without a sound. On a copy the clip was never
// loaded, and with sound off the volume is 0, so in both cases nothing is made.
void SoundController::Start() { PlayOneShotClipAt(HockeyHitWall, Vec3{}, static_cast<float>(Sound), "HockeyHitWall"); }

AudioSource* SoundController::PlayOneShotClipAt(const Clip& audioClip, Vec3 postion, float volume,
                                                const std::string& name) {
  // Leaving early keeps silent effects from creating objects, and protects the length() call below
  // from an empty clip.
  if (volume == 0 || !audioClip) return nullptr;
  GameObject* go = GameObject::Create(name, gameObject());
  go->transform()->SetPosition(postion);
  // Configured while inactive, so that the source starts (or not) with its settings on activation.
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>(audioClip);
  source->volume = volume;
  source->loop = false;
  // The object's name, not the clip, selects the reusable source, so another effect played under
  // this name would stay silent and replace SourceHitWall.
  bool wallHit = name == "HockeyHitWall";
  source->playOnAwake = !wallHit;
  go->SetActive(true);
  // The wall-hit object is kept for replay. Others go 0.1 s after their clip's length, so a 0.3 s
  // clip is removed after 0.4 s.
  if (wallHit) {
    SourceHitWall = source;
  } else {
    // The object has done its work once the clip has played out.
    Destroy(go, audioClip->length() + 0.1f);
  }
  return source;
}

// The flag acts as a multiplier: with Sound at 1 a factor of 0.6 gives volume 0.6, and with Sound
// at 0 the volume is 0 and no object is made.
void SoundController::Play(const Clip& clip, float factor, const char* name) {
  PlayOneShotClipAt(clip, Vec3{}, static_cast<float>(Sound) * factor, name);
}

void SoundController::PlaySoundClick() { Play(ClickButton, 1, "Click"); }
void SoundController::PlaySoundDraw() { Play(Draw, 1, "Draw"); }
void SoundController::PlaySoundSingleLine() { Play(SingleLine, 0.6f, "SingleLine"); }
void SoundController::PlaySoundDoubleLine() { Play(DoubleLine, 0.6f, "DoubleLine"); }
void SoundController::PlaySoundMultiLine() { Play(MultiLine, 0.6f, "MultiLine"); }
void SoundController::PlaySoundBlockDown() { Play(SFX_BlockDown, 0.3f, "SFX_BlockDown"); }
void SoundController::PlaySoundBlockPlace() { Play(SFX_BlockPlace, 0.3f, "SFX_BlockPlace"); }
void SoundController::PlaySoundBlockRelease() { Play(SFX_BlockRelease, 0.3f, "SFX_BlockRelease"); }
void SoundController::PlaySoundVictory() { Play(Victory, 0.8f, "Victory"); }
void SoundController::PlaySoundGameOver() { Play(GameOver, 0.8f, "GameOver"); }
void SoundController::PlaySoundLoopRot() { Play(LoopRot, 1, "Loop"); }
void SoundController::PlaySoundFull() { Play(Full, 1, "Full"); }
void SoundController::PlaySoundWin() { Play(WinWater, 1, "Full"); }
void SoundController::PlaySoundAnDice() { Play(AnDice, 1, "AnDice"); }
void SoundController::PlaySoundTuongTac() { Play(TuongTac, 1, "TuongTac"); }
void SoundController::PlaySoundDatDice() { Play(DatDice, 1, "DatDice"); }
void SoundController::PlaySoundTileClick() { Play(TileClick, 1, "TileClick"); }
void SoundController::PlaySoundTileWin() { Play(TileWin, 1, "TileWin"); }
void SoundController::PlaySoundTileClean() { Play(TileClean, 0.7f, "TileClear"); }
void SoundController::PlaySoundTileLose() { Play(TileLose, 1, "TileLose"); }
void SoundController::PlaySoundHockeyHitGoal() { Play(HockeyHitGoal, 1, "HockeyHitGoal"); }
void SoundController::PlaySoundPickStar() { Play(PickStar, 1, "TileLose"); }
void SoundController::PlaySoundBreakBlock() { Play(BreakBlock, 1, "TileLose"); }

void SoundController::PlaySoundHockeyHitWall() {
  // The sound switch is read at each hit: off means silent now, and a run launched with sound off makes
  // the reusable source at the first hit after the switch is turned on.
  if (Sound == 0) return;
  AudioSource* source = SourceHitWall.get();
  // A source made here does not start by itself, so control must go on to the Play call below.
  if (!source) source = PlayOneShotClipAt(HockeyHitWall, Vec3{}, static_cast<float>(Sound), "HockeyHitWall");
  // Still null when the clip is missing, as on a copy that only read the flags.
  if (!source) return;
  source->volume = static_cast<float>(Sound);
  // A hit that lands while the last one still sounds is dropped, so rapid hits neither restart nor
  // stack the knock.
  if (!source->isPlaying()) source->Play();
}

void SoundController::PlayMusic() {
  // Awake does not load background, so this returns here unless other code has set the clip.
  if (Music == 0 || !background) {
    Log::Info("return shot");
    return;
  }
  GameObject* go = GameObject::Create("Background", gameObject());
  // Inactive while volume and looping are set, as for the one-shots. No removal is scheduled,
  // since a looping clip has no end.
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>(background);
  source->volume = static_cast<float>(Music);
  source->loop = true;
  go->SetActive(true);
}

}  // namespace twelve
