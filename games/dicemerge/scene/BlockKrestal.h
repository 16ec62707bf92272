// One die on screen: a board cell, a die of the piece in hand or the preview, or a short-lived copy that
// flies during merges, blasts and the end of a game. It shows a value and owns the game's motions.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/gfx/SpriteRenderer.h"

namespace twelve::dicemerge {

class BlockKrestal : public Component {
 public:
  int x = 0, y = 0;  // the cell of a board view
  int Number = 0;    // the value shown, 0..8
  Ref<SpriteRenderer> ImageSo;
  // Copies made for flights show value 8 with the top-die face.
  bool IsClone = false;

  // Curve flight.
  Vec3 PosSpawn, TrungGian, PosEnd;
  bool IsRun = false;
  float TimeAdd = 0, TimeFinish = 0.2f;
  bool IsRotate = false;

  // Blast spiral.
  bool IsMoveXoanOc = false, IsXoayTruc = false;
  float timeMove = 2, radius = 6;
  Vec3 StartPosXoan;
  float StartTimeMove = 0, StartAngle = 0;

  void SetNumber(int v);
  void SetBlock(int v);
  void SetNumberMerge(int v);
  void SetTheme();
  void SetActive(bool on);
  bool Shown() const;

  void MoveTo(Vec3 pos, float time, float delay, bool isLocal);
  void MoveToBounce(Vec3 pos, float time);
  void MoveCurve(Vec3 end, Vec3 control, float time, float delay, bool refresh);
  void MoveToNumber(Vec3 pos, float time, int number, int order);
  void GoToPocket();
  void RotateQuaLai();
  void XoanOc(Vec3 centre);

  void Update() override;

 private:
  void ShowSprite(int spriteIndex);
  Routine CurveAfter(float delay, Vec3 end, Vec3 control);
  RoutineHandle curveStart_;
};

}  // namespace twelve::dicemerge
