// The games' component base (see BaseController.h).
#include "games/common/scene/BaseController.h"

#include <cmath>
#include <functional>

#include "games/common/rules/FormatUtil.h"
#include "platform/core/Log.h"
#include "platform/store/Resources.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace twelve {

// Instantiates templates, makes UI images and animates counting labels for the games' components.
// The CreateImage overload that takes a resource name loads the sprite and passes it to the other
// one. TweenTime and TweenNumber both run through Count and differ only in the function that turns
// the current integer into text.
GameObject* BaseController::InstantiatePrefab(const std::string& resources) {
  Prefab prefab = Resources::LoadPrefab(resources);
  if (!prefab) return nullptr;
  return GameObject::Instantiate(prefab);
}

Image* BaseController::CreateImage(const std::string& resource, GameObject* parent) {
  return CreateImage(Sprite::FromFile(resource), parent);
}

Image* BaseController::CreateImage(SpritePtr sprite, GameObject* parent) {
  GameObject* go = UI::CreateObject("Image", parent);
  Image* image = go->AddComponent<Image>();
  image->sprite = std::move(sprite);
  // The sprite has to be assigned before this call, because the native size comes from it.
  image->SetNativeSize();
  go->transform()->localScale = {1, 1, 1};
  return image;
}

namespace {

void Count(int from, int to, Text* text, float time, float timeDelay, std::function<std::string(int)> show) {
  if (!text) return;
  // The tween runs after this function returns, so it holds a Ref and tests it on each step in
  // case the label has gone.
  Ref<Text> label(text);
  Motions::Number(static_cast<float>(from), static_cast<float>(to), time, [label, show](float v) {
    // The tween yields fractions, and rounding picks the nearest integer, so 2.6 shows as 3.
    if (label) label->text = show(static_cast<int>(std::lround(v)));
  })
      .After(timeDelay)
      .Eased(EaseKind::Linear)
      .RealTime()
      .OwnedBy(text->gameObject());
}

}  // namespace

void BaseController::TweenTime(int from, int to, Text* text, float time, float timeDelay) {
  Count(from, to, text, time, timeDelay, [](int v) { return common::FormatUtil::FormatTime(v, false); });
}

// The suffix is captured by copy since the text is built later; 50 with "%" shows "50%".
void BaseController::TweenNumber(int from, int to, Text* text, float time, const std::string& pre, float timeDelay) {
  Count(from, to, text, time, timeDelay, [pre](int v) { return std::to_string(v) + pre; });
}

}  // namespace twelve
