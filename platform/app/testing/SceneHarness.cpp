/*
 * Runs scenes headless for tests, with the test itself moving time forward. The constructor boots
 * the app on a temporary data folder, and the destructor shuts it down again. Frames is the base
 * of the waiting, loading and input helpers, which run frames after the input they inject so that
 * the engine can react. The app underneath is process-wide state, so harnesses must follow one
 * another and not overlap.
 */
#include "platform/app/testing/SceneHarness.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/RenderPass.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/store/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace twelve {

std::string SceneHarness::MakeTempDir(const std::string& prefix) {
  std::string base = std::filesystem::temp_directory_path().string() + "/" + prefix + "-XXXXXX";
  std::vector<char> buf(base.begin(), base.end());
  buf.push_back('\0');
  // mkdtemp writes the final name over the X characters, so it needs a writable, null-terminated
  // buffer, hence the copy into a vector.
  if (!mkdtemp(buf.data())) return std::filesystem::temp_directory_path().string();
  return buf.data();
}

SceneHarness::SceneHarness(std::vector<SceneDefinition> scenes, Options options) : options_(std::move(options)) {
  dataDir_ = MakeTempDir();
  AppOptions o;
  o.headless = true;
  o.dataDir = dataDir_;
  o.width = options_.width;
  o.height = options_.height;
  o.seed = options_.seed;
  // Every harness starts from a clean store and a fresh scene list.
  if (Prefs::IsOpen()) Prefs::Close();
  // Booting with an empty list keeps Boot from loading a scene before the drawing mode is set; a
  // start scene is loaded below through Load, which also runs its first frames.
  App::Boot(o, {});
  RenderPass::SetDrawOnDemand(!options_.drawEveryFrame);
  SceneManager::SetScenes(std::move(scenes));
  if (!options_.startScene.empty()) Load(options_.startScene);
}

SceneHarness::~SceneHarness() {
  RenderPass::SetDrawOnDemand(false);
  App::Shutdown();
  std::error_code ec;
  // The error_code form reports a failed delete through ec instead of throwing out of the
  // destructor.
  std::filesystem::remove_all(dataDir_, ec);
}

void SceneHarness::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    Engine::Frame(options_.dt);
    Graphics::EndFrame();
  }
}

void SceneHarness::Seconds(double seconds) { Frames(static_cast<int>(seconds / options_.dt + 0.5)); }

// The condition is tested before each frame and once after the last, so one that already holds
// costs no frame and one that comes true on the final frame still counts.
bool SceneHarness::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
  int limit = static_cast<int>(maxSeconds / options_.dt + 0.5);
  for (int i = 0; i < limit; ++i) {
    if (condition()) return true;
    Frames(1);
  }
  return condition();
}

void SceneHarness::Load(const std::string& sceneName) {
  SceneManager::LoadScene(sceneName);
  Frames(2);  // the switch at the end of the first, the Start steps in the second
}

std::string SceneHarness::ActiveScene() const { return SceneManager::GetActiveScene().name(); }

GameObject* SceneHarness::Find(const std::string& nameOrPath) const { return GameObject::Find(nameOrPath); }

// A UI object gives the midpoint of two opposite corners, used directly as screen pixels. Other
// objects go through the main camera, aimed at the sprite's centre when it has an area and at the
// object's position otherwise. Nothing comes back for a null object, or for a world object without
// a main camera.
std::optional<Vec2> SceneHarness::ScreenPointOf(const GameObject* object) const {
  if (!object) return std::nullopt;
  if (auto* rt = dynamic_cast<RectTransform*>(object->transform())) {
    auto c = rt->WorldCorners();
    return Vec2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  Vec3 world = object->transform()->position();
  if (auto* sr = object->GetComponent<SpriteRenderer>()) {
    Rect b = sr->bounds();
    if (b.width > 0 && b.height > 0) world = {b.x + b.width / 2, b.y + b.height / 2, world.z};
  }
  Vec3 s = cam->WorldToScreenPoint(world);
  return Vec2{s.x, s.y};
}

bool SceneHarness::Tap(const GameObject* object) {
  auto p = ScreenPointOf(object);
  if (!p) {
    Log::Warning("harness: nothing to tap");
    return false;
  }
  TapAt(*p);
  return true;
}

bool SceneHarness::Tap(const std::string& nameOrPath) { return Tap(Find(nameOrPath)); }

// The frame in between lets the engine see the press before the release.
void SceneHarness::TapAt(Vec2 p) {
  InputSystem::PointerDown(3, p);
  Frames(1);
  InputSystem::PointerUp(3, p);
  Frames(2);
}

void SceneHarness::Drag(Vec2 from, Vec2 to, double seconds, int pointerId) {
  InputSystem::PointerDown(pointerId, from);
  Frames(1);
  // With dt 0.25, one second gives 4 steps, at 1/4, 2/4, 3/4 and the end point. A drag shorter
  // than a frame still gets one step, so the pointer reaches its end before the release.
  int steps = std::max(1, static_cast<int>(seconds / options_.dt));
  for (int i = 1; i <= steps; ++i) {
    InputSystem::PointerMove(pointerId, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
    Frames(1);
  }
  InputSystem::PointerUp(pointerId, to);
  Frames(2);
}

void SceneHarness::Key(int keyCode) {
  InputSystem::KeyDown(static_cast<KeyCode>(keyCode));
  Frames(1);
  InputSystem::KeyUp(static_cast<KeyCode>(keyCode));
  Frames(1);
}

std::vector<std::string> SceneHarness::ControlsBelow(float height) const {
  std::vector<std::string> names;
  for (Selectable* s : FindObjectsOfType<Selectable>()) {
    if (!s->isActiveAndEnabled() || !s->interactable) continue;
    auto* rt = dynamic_cast<RectTransform*>(s->transform());
    // The lower edge decides, so a control partly under the line is listed. The half pixel is
    // tolerance: at height 100, an edge at 99.7 passes and one at 99.4 is listed.
    if (rt && rt->WorldBounds().y < height - 0.5f) names.push_back(s->gameObject()->name);
  }
  return names;
}

void SceneHarness::DrawFrame() { RenderPass::RenderFrame(); }

bool SceneHarness::Screenshot(const std::string& path) {
  // Draw a fresh frame so the picture shows the current state.
  Engine::Frame(0);
  bool ok = Graphics::SaveScreenshot(path);
  Graphics::EndFrame();
  return ok;
}

}  // namespace twelve
