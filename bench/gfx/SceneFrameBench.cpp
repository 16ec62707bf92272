// A busy scene frame, headless at 720x1280: 200 moving sprites (one in ten turning), 20 world
// texts and 50 UI elements, updated and drawn by the engine's frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/RenderPass.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/gfx/TextRenderer.h"

// The 50 UI elements need the UI layer; a build without it (or with TWELVE_BENCH_NO_UI) measures the
// world part alone.
#if __has_include("platform/ui/Image.h") && !defined(TWELVE_BENCH_NO_UI)
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#define TWELVE_BENCH_WITH_UI 1
#endif

namespace twelve {
namespace {

// Drifts across the view and, when asked, turns: the per-frame work a game's pieces do.
class Drifter : public Component {
 public:
  Vec2 velocity;
  float spin = 0;
  void Update() override {
    Transform* t = transform();
    t->localPosition += Vec3(velocity * (1.0f / 60));
    if (t->localPosition.x > 3.4f || t->localPosition.x < -3.4f) velocity.x = -velocity.x;
    if (t->localPosition.y > 6.2f || t->localPosition.y < -6.2f) velocity.y = -velocity.y;
    t->Rotate(spin * (1.0f / 60));
  }
};

// Counts up every few frames, so some texts re-render as scores do.
class Ticker : public Component {
 public:
  TextRenderer* text = nullptr;
  int value = 0, frame = 0;
  void Update() override {
    if (++frame % 10 == 0) text->text = "Score " + std::to_string(++value);
  }
};

void BuildWorld() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  Camera* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 6.4f;

  // Half tinted generated shapes, half the app's own SVG icons drawn as they are.
  SpritePtr kinds[] = {Sprite::Circle(64),
                       Sprite::FromFile("common/icons/pool.svg", {72, 72}),
                       Sprite::RoundedRect({80, 80}, 16),
                       Sprite::FromFile("common/icons/carrom.svg", {72, 72}),
                       Sprite::Ring(72, 0.25f),
                       Sprite::FromFile("common/icons/dicemerge.svg", {72, 72}),
                       Sprite::Polygon({{32, 0}, {64, 64}, {0, 64}}, {64, 64}),
                       Sprite::FromFile("common/icons/home.svg", {72, 72})};
  Rng rng(7);
  for (int i = 0; i < 200; ++i) {
    GameObject* g = GameObject::Create("piece" + std::to_string(i));
    g->transform()->localPosition = {rng.Range(-3.2f, 3.2f), rng.Range(-6.0f, 6.0f), 0};
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = kinds[i % 8];
    if (i % 2 == 0) sr->color = Color(rng.Value(), rng.Value(), rng.Value(), 1);
    sr->sortingOrder = i % 5;
    auto* d = g->AddComponent<Drifter>();
    d->velocity = {rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)};
    d->spin = i % 10 == 0 ? 90.0f : 0.0f;  // one piece in ten keeps turning
  }
  for (int i = 0; i < 20; ++i) {
    GameObject* g = GameObject::Create("label" + std::to_string(i));
    g->transform()->localPosition = {(i % 2) * 3.0f - 1.5f, i * 0.6f - 6.0f, 0};
    auto* t = g->AddComponent<TextRenderer>();
    t->text = "Label " + std::to_string(i);
    t->style.size = 32;
    t->size = {3, 0.5f};
    t->sortingOrder = 10;
    if (i < 4) g->AddComponent<Ticker>()->text = t;
  }
}

void BuildUi() {
#ifdef TWELVE_BENCH_WITH_UI
  GameObject* root = UI::CreateObject("Canvas");
  root->AddComponent<Canvas>();
  // 40 panels and icons, then 10 labels: the 50 UI elements of a busy menu.
  for (int i = 0; i < 40; ++i) {
    RectTransform* rt = UI::RectOf(UI::CreateObject("ui" + std::to_string(i), root));
    rt->anchoredPosition = {static_cast<float>((i % 5) * 130 - 260), static_cast<float>((i / 5) * 130 - 455)};
    rt->sizeDelta = {110, 110};
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->sprite = i % 2 ? Sprite::RoundedRect({110, 110}, 24) : Sprite::Circle(96);
    img->type = i % 2 ? Image::Type::Sliced : Image::Type::Simple;
    img->color = Color(0.3f, 0.2f, 0.6f, 0.9f);
  }
  for (int i = 0; i < 10; ++i) {
    Text* t = UI::MakeText(root, "Menu entry " + std::to_string(i), 26, Color::White());
    UI::RectOf(t)->anchoredPosition = {0, static_cast<float>(i * 60 + 120)};
  }
#endif
}

void BM_SceneFrame(benchmark::State& state) {
  Engine::Reset();
  Graphics::Init({.headless = true, .width = 720, .height = 1280});
  RenderPass::Install();
  BuildWorld();
  BuildUi();
  for (int i = 0; i < 30; ++i) Engine::Frame(1.0f / 60);  // warm the texture and text caches
  for (auto _ : state) Engine::Frame(1.0f / 60);
  state.counters["drawn"] = RenderPass::LastDrawCount();
  Engine::Reset();
  Graphics::Shutdown();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace twelve
