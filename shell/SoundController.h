// The app-wide sound-effect player: one-shot effects of the shell and the smaller games at a volume
// from the shared sound flag, and one reusable source for the air-hockey wall hit.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace twelve {

class SoundController : public Component {
 public:
  static Ref<SoundController> Instance;
  // 1 on, 0 off; read from the store by every player created (also the copy each return home brings).
  static int Sound;
  static int Music;

  using Clip = std::shared_ptr<AudioClip>;
  Clip background;
  Clip ClickButton, Draw, SingleLine, DoubleLine, MultiLine, GameOver, Victory, SFX_BlockPlace, SFX_BlockDown,
      SFX_BlockRelease, LoopRot, Full, WinWater, AnDice, TuongTac, DatDice, TileClick, TileWin, TileClean, TileLose,
      HockeyHitGoal, HockeyHitWall;
  Ref<AudioSource> SourceHitWall;
  Clip PickStar, BreakBlock;

  // Plays `audioClip` once on a new child object `name` at `postion`; nothing when the volume is 0 or
  // the clip is missing. The name "HockeyHitWall" makes the reusable wall-hit source without playing it.
  // Returns the source made, if any.
  AudioSource* PlayOneShotClipAt(const Clip& audioClip, Vec3 postion, float volume, const std::string& name);

  void PlaySoundClick();
  void PlaySoundDraw();
  void PlaySoundSingleLine();
  void PlaySoundDoubleLine();
  void PlaySoundMultiLine();
  void PlaySoundBlockDown();
  void PlaySoundBlockPlace();
  void PlaySoundBlockRelease();
  void PlaySoundVictory();
  void PlaySoundGameOver();
  void PlaySoundLoopRot();
  void PlaySoundFull();
  void PlaySoundWin();
  void PlaySoundAnDice();
  void PlaySoundTuongTac();
  void PlaySoundDatDice();
  void PlaySoundTileClick();
  void PlaySoundTileWin();
  void PlaySoundTileClean();
  void PlaySoundTileLose();
  void PlaySoundHockeyHitGoal();
  void PlaySoundPickStar();
  void PlaySoundBreakBlock();
  // Replays the wall-hit source unless it is still playing, at the sound flag of the moment (silent at 0).
  void PlaySoundHockeyHitWall();
  void PlaySoundTraDice() {}
  // Loops the music clip at the music volume (nothing calls it).
  void PlayMusic();

  void Awake() override;
  void Start() override;

 private:
  void Play(const Clip& clip, float factor, const char* name);
};

}  // namespace twelve
