// The knife game's shared state: this run's flags and counts, and the stored progress read from and
// written to the settings store on every access (an apple caught is stored at once).
#pragma once

#include "games/knife/rules/KnifeProgress.h"
#include "platform/core/GameObject.h"

namespace twelve::knife {

class GameManager {
 public:
  // True from a knife hitting a knife until a continue is granted or the scene is left.
  static bool isGameOver;
  // The knife chosen in the shop; empty until the shop has set it (the default knife is handed out).
  static Prefab selectedKnifePrefab;
  static int _score;
  static int _stage;

  static int score() { return _score; }
  static void SetScore(int v);  // refreshes the labels
  static int Stage() { return _stage; }
  static void SetStage(int v);  // refreshes the labels

  // The stored progress over the settings store.
  static KnifeProgress& Progress();
  static int Apple() { return Progress().Apple(); }
  static void SetApple(int apples);  // also rewrites the apple label
  static bool Sound() { return Progress().Sound(); }
  static bool Vibration() { return Progress().Vibration(); }

  // The next gift time as a file time; a stored text that is not a time counts as now (logged).
  static FileTime Now();
  // A fixed now for tests (0: the clock).
  static FileTime nowOverride;
  static FileTime NextGiftTime();
  static bool GiftAvalible();
  static double RemendingSecondsForGift();

  // Twice the main camera's half height, in world units; 0 without a main camera.
  static float ScreenHeight();

  // Clears this run's statics (a new scene, tests).
  static void ResetRun();
};

}  // namespace twelve::knife
