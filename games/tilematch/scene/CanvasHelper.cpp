// Screen fitting of the tile scene's canvases (see CanvasHelper.h).
#include "games/tilematch/scene/CanvasHelper.h"

#include <algorithm>

#include "games/tilematch/scene/GameMorvix.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Screen.h"

namespace twelve::tilematch {

// Keeps one shared record of the screen's orientation, size and safe area and compares it with the
// live screen each frame. Awake adds a helper to the shared list, and the first to wake fills the
// record. From then on only the helper at the front of the list polls. A safe-area change refits
// the listed helpers, while orientation and size changes go out through the two static events.
UIEvent<> CanvasHelper::onOrientationChange;
UIEvent<> CanvasHelper::onResolutionChange;
bool CanvasHelper::isLandscape = false;
std::vector<Ref<CanvasHelper>> CanvasHelper::helpers;
bool CanvasHelper::screenChangeVarsInitialized = false;
ScreenOrientation CanvasHelper::lastOrientation = ScreenOrientation::Portrait;
Vec2 CanvasHelper::lastResolution;
Rect CanvasHelper::lastSafeArea;

namespace {

// A reset engine starts with no helpers and no recorded screen, so nothing refers to the old objects.
void ForgetOnReset() {
  // A function-local static is initialised once, so the hook is added a single time however many
  // helpers wake.
  static const bool installed = [] {
    Engine::AddHook(Engine::Hook::Reset, [] {
      CanvasHelper::helpers.clear();
      CanvasHelper::screenChangeVarsInitialized = false;
      CanvasHelper::isLandscape = false;
      CanvasHelper::onOrientationChange.RemoveAllListeners();
      CanvasHelper::onResolutionChange.RemoveAllListeners();
    });
    return true;
  }();
  (void)installed;
}

}  // namespace

bool CanvasHelper::MobilePlatform() {
#if defined(__ANDROID__) || (defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
  return true;
#else
  return false;
#endif
}

ScreenOrientation CanvasHelper::CurrentOrientation() {
  // Yields just two of the four values: 1920x1080 gives LandscapeLeft, while 1080x1920 and a
  // square screen give Portrait.
  return Screen::width() > Screen::height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

Vec2 CanvasHelper::ScreenResolution() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

CanvasHelper* CanvasHelper::First() {
  // Empty refs are dropped before the front is read, so the watching role passes to the next
  // helper in wake-up order.
  helpers.erase(std::remove_if(helpers.begin(), helpers.end(), [](const Ref<CanvasHelper>& h) { return !h; }),
                helpers.end());
  return helpers.empty() ? nullptr : helpers.front().get();
}

void CanvasHelper::Awake() {
  ForgetOnReset();
  if (std::find(helpers.begin(), helpers.end(), Ref<CanvasHelper>(this)) == helpers.end()) helpers.push_back(this);
  canvas = gameObject()->GetComponent<Canvas>();
  rectTransform = UI::RectOf(gameObject());
  // Later helpers must not overwrite the record, or a change the watcher has not yet seen would be
  // lost.
  if (!screenChangeVarsInitialized) {
    lastOrientation = CurrentOrientation();
    lastResolution = ScreenResolution();
    lastSafeArea = Screen::safeArea();
    screenChangeVarsInitialized = true;
  }
  if (canvas && GameMorvix::WidePhone()) canvas->matchHeight = true;
}

void CanvasHelper::Start() { ApplySafeArea(); }

void CanvasHelper::Update() {
  if (First() != this) return;
  // Orientation is checked before resolution because OrientationChanged stores the new size too. A
  // rotation on a device therefore raises onOrientationChange without also raising
  // onResolutionChange.
  if (MobilePlatform() && CurrentOrientation() != lastOrientation) OrientationChanged();
  if (Screen::safeArea() != lastSafeArea) SafeAreaChanged();
  if (ScreenResolution() != lastResolution) ResolutionChanged();
}

void CanvasHelper::OnDestroy() {
  helpers.erase(std::remove_if(helpers.begin(), helpers.end(),
                               [this](const Ref<CanvasHelper>& h) { return !h || h.get() == this; }),
                helpers.end());
}

void CanvasHelper::ApplySafeArea() { SafeArea::Fit(SafeAreaTransform.get()); }

Vec2 CanvasHelper::GetCanvasSize() {
  CanvasHelper* first = First();
  if (!first || !first->rectTransform) return {};
  Rect r = first->rectTransform->rect();
  return {r.width, r.height};
}

Vec2 CanvasHelper::GetSafeAreaSize() {
  CanvasHelper* first = First();
  if (!first || !first->SafeAreaTransform) return {};
  Rect r = first->SafeAreaTransform->rect();
  return {r.width, r.height};
}

void CanvasHelper::OrientationChanged() {
  lastOrientation = CurrentOrientation();
  lastResolution = ScreenResolution();
  isLandscape = lastOrientation == ScreenOrientation::LandscapeLeft ||
                lastOrientation == ScreenOrientation::LandscapeRight;
  onOrientationChange.Invoke();
}

void CanvasHelper::SafeAreaChanged() {
  lastSafeArea = Screen::safeArea();
  First();
  // Walks a copy, so a helper joining or leaving the list during the refit cannot invalidate the
  // loop.
  for (const Ref<CanvasHelper>& h : std::vector<Ref<CanvasHelper>>(helpers))
    if (h) h->ApplySafeArea();
}

void CanvasHelper::ResolutionChanged() {
  lastResolution = ScreenResolution();
  isLandscape = lastResolution.x > lastResolution.y;
  onResolutionChange.Invoke();
}

}  // namespace twelve::tilematch
