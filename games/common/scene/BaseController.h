// The base of a game's own components that need the scene's root controller, object templates and
// images made from resources, and two counting-text animations. The tile match's components derive
// from it, and so does the knife thrower's game controller.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Sprite.h"

namespace twelve {

class Image;
class Text;

class BaseController : public Component {
 public:
  // The one `Root` of the open scene, found once and searched again when the cached one is gone;
  // empty (and searched again on the next call) when the scene has none.
  template <class Root>
  static Root* GameController() {
    static Ref<Root> cached;
    if (!cached) cached = FindObjectOfType<Root>(true);
    return cached.get();
  }

  // A copy of the template registered under `resources`, at the root of the scene; null (with a log
  // line) when no template has that name.
  static GameObject* InstantiatePrefab(const std::string& resources);
  template <class T>
  static T* InstantiatePrefab(const std::string& resources) {
    GameObject* go = InstantiatePrefab(resources);
    return go ? go->GetComponent<T>() : nullptr;
  }

  // A new image under `parent` (local placement kept) showing the sprite at its native size, scale 1.
  static Image* CreateImage(const std::string& resource, GameObject* parent);
  static Image* CreateImage(SpritePtr sprite, GameObject* parent);

  // Counts an integer from `from` to `to` over `time` after `timeDelay`, linear and on real time, and
  // shows it as a time ("01:15") or as the number followed by `pre`.
  static void TweenTime(int from, int to, Text* text, float time, float timeDelay);
  static void TweenNumber(int from, int to, Text* text, float time, const std::string& pre, float timeDelay);
};

// A stage of a game (the play stage, the menu stage): opened and closed by its game.
class StageController : public BaseController {
 public:
  virtual void OnStageOpen() {}
  virtual void OnStageClose() {}
};

class MainController : public StageController {};

}  // namespace twelve
