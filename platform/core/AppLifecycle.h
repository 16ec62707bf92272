// The app going to the background and coming back, as a phone reports it. Every path that hides the app
// (window minimised, a full-screen ad, a scripted step) goes through here so the order is always
// focus(false) then pause(true) when leaving, and pause(false) then focus(true) when coming back.
#pragma once

#include <functional>

namespace twelve {

class AppLifecycle {
 public:
  static void LoseFocus();   // focus(false), once
  static void GainFocus();   // pause(false) first when paused, then focus(true)
  static void Pause();       // focus(false) first when focused, then pause(true)
  static void Resume();      // pause(false), once
  static void GoAway() { Pause(); }
  static void ComeBack() { Resume(); GainFocus(); }
  // The first focus of a cold start: focus(true) with no pause(false) before it.
  static void ColdStart();
  // Delivers quit to every component (the app frame calls it once, at shutdown).
  static void Quit();
  // Asks the app to end after the current frame; any scene may call it (a double back press, a quit
  // button). The app frame reads the request at the end of each frame; a new boot clears it.
  static void RequestQuit();
  static bool QuitRequested();
  static bool HasFocus();
  static bool IsPaused();
  // Called after pause(true) and before quit is delivered (the app saves its settings there).
  static int AddSaveListener(std::function<void()> fn);
  static void Reset();
};

}  // namespace twelve
