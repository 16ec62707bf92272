// Boots the framework headless for scene tests: a fresh data folder, the scenes, the drawing, input and
// tween layers; then load scenes, find objects, tap or drag them where they are drawn, advance frames or
// seconds, and take screenshots. Frames run their logic and layout but are drawn only when a test looks
// at them (Screenshot, Graphics::ReadPixel) or asks (DrawFrame), which keeps whole-match tests fast.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace twelve {

class SceneHarness {
 public:
  struct Options {
    int width = 720;
    int height = 1280;
    std::string startScene;      // loaded (and given one frame) by the constructor when set
    unsigned long long seed = 1;
    float dt = 1.0f / 60;        // the frame time of Frames() and Seconds()
    bool drawEveryFrame = false; // draw each frame as the app does (a test of drawing itself)
  };
  explicit SceneHarness(std::vector<SceneDefinition> scenes, Options options);
  explicit SceneHarness(std::vector<SceneDefinition> scenes) : SceneHarness(std::move(scenes), Options{}) {}
  ~SceneHarness();
  SceneHarness(const SceneHarness&) = delete;
  SceneHarness& operator=(const SceneHarness&) = delete;

  // A new empty folder under the system's temporary folder.
  static std::string MakeTempDir(const std::string& prefix = "twelve-test");
  const std::string& dataDir() const { return dataDir_; }

  void Frames(int count);
  void Seconds(double seconds);
  // Runs frames until the condition holds; false if it still fails after maxSeconds of frames.
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 10);
  // Loads a scene synchronously and runs its first frame.
  void Load(const std::string& sceneName);
  std::string ActiveScene() const;

  // The first active object with this name or "a/b/c" path.
  GameObject* Find(const std::string& nameOrPath) const;
  // Where an object is drawn, in scene pixels (origin bottom-left): a UI rect's centre, a sprite's
  // bounds centre through the main camera, else its position through the main camera.
  std::optional<Vec2> ScreenPointOf(const GameObject* object) const;
  // Presses and releases on the object's drawn centre (one frame apart, then one more frame).
  bool Tap(const GameObject* object);
  bool Tap(const std::string& nameOrPath);
  void TapAt(Vec2 scenePixels);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.3, int pointerId = 7);
  void Key(int keyCode);  // a KeyCode value, pressed and released

  bool Screenshot(const std::string& path);
  // The names of the active, interactable controls (buttons, toggles, sliders...) whose drawn rect
  // reaches below `height` scene pixels from the bottom: with `Style::BannerSpace`, the ones the
  // banner would cover.
  std::vector<std::string> ControlsBelow(float height) const;
  // Draws the current state now, as a frame of the app would (a test timing a whole frame).
  void DrawFrame();

 private:
  Options options_;
  std::string dataDir_;
};

}  // namespace twelve
