/*
 * Feeds script steps to the input system and the app lifecycle in time with the frame loop, which
 * calls BeforeFrame ahead of the engine step and AfterFrame behind it. BeforeFrame runs steps from
 * index_ on until one has to wait for a frame. phase_ and elapsed_ hold the progress of that step,
 * and Advance clears both for the next.
 */
#include "platform/app/ScriptPlayer.h"

#include "platform/core/AppLifecycle.h"
#include "platform/core/Log.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/InputSystem.h"

namespace twelve {

namespace {
// Finger id for taps and drags, apart from the mouse and from explicit multi-touch ids.
constexpr int kScriptFinger = 90;

// Matching is case-sensitive. Single letters and digits go by offset, so "c" gives A + 2; any
// other name gives None, which BeforeFrame logs and skips.
KeyCode KeyByName(const std::string& name) {
  static const std::pair<const char*, KeyCode> names[] = {
      {"escape", KeyCode::Escape}, {"back", KeyCode::Back},       {"space", KeyCode::Space},
      {"return", KeyCode::Return}, {"enter", KeyCode::Return},    {"backspace", KeyCode::Backspace},
      {"tab", KeyCode::Tab},       {"left", KeyCode::LeftArrow},  {"right", KeyCode::RightArrow},
      {"up", KeyCode::UpArrow},    {"down", KeyCode::DownArrow}};
  for (auto& [n, k] : names)
    if (name == n) return k;
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
  return KeyCode::None;
}
}  // namespace

void ScriptPlayer::Load(std::vector<ScriptStep> steps) {
  steps_ = std::move(steps);
  index_ = 0;
  phase_ = 0;
  elapsed_ = 0;
}

Vec2 ScriptPlayer::ToScene(float x, float y) {
  float w = static_cast<float>(Graphics::ScreenWidth()), h = static_cast<float>(Graphics::ScreenHeight());
  // Flips y to an origin at the bottom. On a 360x640 output, (180, 320) becomes (180 * 360 / 720,
  // 960 * 640 / 1280) = (90, 480).
  return {x * w / 720.0f, (1280.0f - y) * h / 1280.0f};
}

void ScriptPlayer::Advance() {
  ++index_;
  phase_ = 0;
  elapsed_ = 0;
}

void ScriptPlayer::BeforeFrame(float dt) {
  using K = ScriptStep::Kind;
  // Run steps until one needs this frame to pass.
  while (index_ < steps_.size() && pendingShot_.empty()) {
    const ScriptStep& s = steps_[index_];
    switch (s.kind) {
      case K::Wait:
        // The test comes before the addition, so wait 0 uses up no frame. With dt 0.25, wait 0.5
        // lets two frames pass, and the next step runs ahead of the third.
        if (elapsed_ >= s.seconds) { Advance(); continue; }
        elapsed_ += dt;
        return;
      case K::Frames:
        if (elapsed_ >= static_cast<double>(s.count)) { Advance(); continue; }
        elapsed_ += 1;
        return;
      case K::Tap:
        if (phase_ == 0) {
          InputSystem::PointerDown(kScriptFinger, ToScene(s.x1, s.y1));
          phase_ = 1;
          return;
        }
        InputSystem::PointerUp(kScriptFinger, ToScene(s.x1, s.y1));
        Advance();
        // Returning here leaves the release a frame of its own, so a tap that follows presses one
        // frame later.
        return;
      case K::Drag: {
        Vec2 a = ToScene(s.x1, s.y1), b = ToScene(s.x2, s.y2);
        if (phase_ == 0) {
          InputSystem::PointerDown(kScriptFinger, a);
          phase_ = 1;
          return;
        }
        // With 0.5 seconds and dt 0.25, the press goes in on the first frame, the moves to the
        // halfway and end points on the next two, and the release on the fourth.
        elapsed_ += dt;
        float t = s.seconds <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed_ / s.seconds));
        InputSystem::PointerMove(kScriptFinger, Vec2::Lerp(a, b, t));
        if (t >= 1.0f && phase_ == 1) {
          phase_ = 2;  // release on the next frame, so the last move is seen first
          return;
        }
        if (phase_ == 2) {
          InputSystem::PointerUp(kScriptFinger, b);
          Advance();
        }
        return;
      }
      // These three use up no frame, so several fingers can go down together; a down and its up
      // also share a frame unless a wait or frames step stands between them.
      case K::Down: InputSystem::PointerDown(s.pointer, ToScene(s.x1, s.y1)); Advance(); continue;
      case K::Move: InputSystem::PointerMove(s.pointer, ToScene(s.x1, s.y1)); Advance(); continue;
      case K::Up: InputSystem::PointerUp(s.pointer, ToScene(s.x1, s.y1)); Advance(); continue;
      case K::Key: {
        KeyCode k = KeyByName(s.text);
        if (k == KeyCode::None) {
          Log::Warning("script line " + std::to_string(s.line) + ": unknown key " + s.text);
          Advance();
          continue;
        }
        if (phase_ == 0) {
          InputSystem::KeyDown(k);
          phase_ = 1;
          return;
        }
        InputSystem::KeyUp(k);
        Advance();
        return;
      }
      case K::Text: InputSystem::Text(s.text); Advance(); continue;
      // The return, and the loop condition on pendingShot_, hold later steps back until AfterFrame
      // has taken the picture.
      case K::Screenshot: pendingShot_ = s.text; Advance(); return;
      case K::Focus:
        if (s.count) AppLifecycle::GainFocus(); else AppLifecycle::LoseFocus();
        Advance();
        continue;
      case K::Pause:
        if (s.count) AppLifecycle::Pause(); else AppLifecycle::Resume();
        Advance();
        continue;
    }
  }
}

void ScriptPlayer::AfterFrame() {
  if (pendingShot_.empty()) return;
  if (Graphics::SaveScreenshot(pendingShot_))
    Log::Info("screenshot " + pendingShot_);
  else
    Log::Error("screenshot failed: " + pendingShot_);
  // Cleared after a failure as well, since a name left here would stop the script and keep
  // Finished false.
  pendingShot_.clear();
}

}  // namespace twelve
