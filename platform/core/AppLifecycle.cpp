/*
 * Turns leaving, returning and quitting into engine events, using shared focus and pause flags to
 * drop repeats. Pause goes through LoseFocus and GainFocus through Resume, so the order holds
 * whichever one is called first. Save listeners run after the pause event and on both sides of
 * quit.
 */
#include "platform/core/AppLifecycle.h"

#include <vector>

#include "platform/core/Engine.h"

namespace twelve {
namespace {
struct State {
  bool focused = false;
  bool paused = false;
  bool quitRequested = false;
  std::vector<std::function<void()>> savers;
};
State& S() {
  static State s;
  return s;
}
void Save() {
  for (auto& fn : S().savers) fn();
}
}  // namespace

void AppLifecycle::LoseFocus() {
  if (!S().focused) return;
  S().focused = false;
  Engine::SendFocus(false);
}

void AppLifecycle::GainFocus() {
  Resume();
  if (S().focused) return;
  S().focused = true;
  Engine::SendFocus(true);
}

void AppLifecycle::Pause() {
  LoseFocus();
  if (S().paused) return;
  S().paused = true;
  Engine::SendPause(true);
  Save();
}

void AppLifecycle::Resume() {
  if (!S().paused) return;
  S().paused = false;
  Engine::SendPause(false);
}

void AppLifecycle::ColdStart() {
  S().paused = false;
  S().focused = true;
  Engine::SendFocus(true);
}

void AppLifecycle::Quit() {
  Save();
  Engine::SendQuit();
  // Saves again to catch what the quit handlers changed, so listeners must tolerate running twice.
  Save();
}

void AppLifecycle::RequestQuit() { S().quitRequested = true; }
bool AppLifecycle::QuitRequested() { return S().quitRequested; }

bool AppLifecycle::HasFocus() { return S().focused; }
bool AppLifecycle::IsPaused() { return S().paused; }

int AppLifecycle::AddSaveListener(std::function<void()> fn) {
  S().savers.push_back(std::move(fn));
  return static_cast<int>(S().savers.size());
}

// Save listeners stay registered; only the flags are cleared.
void AppLifecycle::Reset() {
  S().focused = false;
  S().paused = false;
  S().quitRequested = false;
}

}  // namespace twelve
