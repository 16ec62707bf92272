// The knife thrower's scene data in one place. The world is 9 x 16 units (80 pixels a unit): the target
// turns at (0, 2.4), the knife waits at (0, -4.2) and flies up at 45 units a second; stuck knives draw
// behind the wood so their tips sink into it. The heads-up labels, the menu bar and the popups live on
// canvases above it, with the bottom 115 units left for the banner.
#include "games/knife/scene/KnifeScene.h"

#include <memory>
#include <string>
#include <vector>

#include "games/common/scene/PopupFrame.h"
#include "games/knife/rules/StageFile.h"
#include "games/knife/scene/Apple.h"
#include "games/knife/scene/Circle.h"
#include "games/knife/scene/GameController.h"
#include "games/knife/scene/GamePlayCrazyArrowManager.h"
#include "games/knife/scene/GeneralFunction.h"
#include "games/knife/scene/Knife.h"
#include "games/knife/scene/KnifeCounter.h"
#include "games/knife/scene/KnifeShop.h"
#include "games/knife/scene/MainMenu.h"
#include "games/knife/scene/ResultCrazyArrow.h"
#include "games/knife/scene/SettingUI.h"
#include "games/knife/scene/SoundManager.h"
#include "games/knife/scene/TouchCrazyArrow.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/ParticleSystem.h"
#include "platform/gfx/Sprite.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/UiBits.h"

namespace twelve {

using namespace knife;

namespace {

// ---- world (world units) ----
constexpr float kPixelsPerUnit = 80;
// Half the visible height, as an orthographic camera counts it: 8 shows 16 units from top to
// bottom.
constexpr float kCameraSize = 8;
constexpr Vec3 kTargetAt{0, 2.4f, 0};
constexpr Vec3 kKnifeAt{0, -4.2f, 0};
// Sets only the collider. The sprite takes its size from the art, where 1.7 units are 136 pixels,
// so a new radius needs matching art or knives will meet the rim away from where it is drawn.
constexpr float kTargetRadius = 1.7f;
// Handed to Knife::speed, which is applied as an impulse, so the velocity reached is this value
// divided by the body's mass.
constexpr float kThrowSpeed = 45;
// The knife sprite: 60 x 197 pixels, its pivot 0.8 up (where a stuck blade meets the rim, 0.12 below
// the first contact at the placed scale of 0.65).
constexpr Vec2 kKnifePivot{0.5f, 0.8f};
// 197 / 80 = 2.4625 units at scale 1. The manager gets the same number as knifeSpriteHeight, so
// knife art of another height needs this changed with it.
constexpr float kKnifeHeight = 197 / kPixelsPerUnit;
// Divided by the placed scale because collider sizes are local: 0.12 / 0.65 is about 0.185 here,
// and shrinks back to 0.12 world units once the knife is placed.
constexpr float kKnifeTop = 0.12f / kPlacedKnifeScale;  // the colliders' top above the pivot
// The shop loads knife0.svg up to knife11.svg from this count. Its counter label starts with a
// literal 12, and its grid is laid out for three rows of four.
constexpr int kKnifeCount = 12;

// Draw order: stuck knives and apples behind the wood, debris in front of it.
constexpr int kOrderBackground = -20, kOrderApple = 3, kOrderKnife = 4, kOrderTarget = 5, kOrderParticle = 8;

constexpr int kGameId = 6;
const Color kAccent = Style::GameAccent(kGameId);
constexpr Color kGold = Style::Rgb(0xFDE047);
constexpr Color kWoodChip = Style::Rgb(0xB7793F);
constexpr Color kBlueChip = Style::Rgb(0x5B8FCB);

// A lower ppu draws the same pixels larger: the background passes 10 in place of 80 and so comes
// out eight times the size.
SpritePtr Art(const std::string& file, float ppu = kPixelsPerUnit) {
  return Sprite::FromFile("knife/" + file)->WithPixelsPerUnit(ppu);
}

SpriteRenderer* AddSprite(GameObject* go, SpritePtr sprite, int order) {
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->sortingOrder = order;
  return r;
}

std::shared_ptr<AudioClip> Clip(const char* name) { return SoundManager::Named(name); }

// ---- particles ----

Prefab Burst(const std::string& name, Color a, Color b, int count, float speed, float size, float gravity) {
  // The builder runs later, each time a copy is made, so it captures the arguments by value;
  // references would be dead by then.
  return {name, [=](GameObject* go) {
            auto* p = go->AddComponent<ParticleSystem>();
            // The burst waits for an explicit play, otherwise every copy would go off as soon as
            // it was made.
            p->playOnAwake = false;
            p->burstCount = count;
            p->startColor = a;
            p->startColorB = b;
            // Speed and size each spread from half the given value to the whole: the wood splat's
            // speed of 9 gives pieces between 4.5 and 9.
            p->startSpeedMin = speed * 0.5f;
            p->startSpeedMax = speed;
            p->startSizeMin = size * 0.5f;
            p->startSizeMax = size;
            p->startLifetimeMin = 0.35f;
            p->startLifetimeMax = 0.8f;
            // Callers pass gravity as a positive pull and the sign is turned here; the splash
            // passes 0, so its drops do not fall.
            p->gravity = {0, -gravity};
            p->sortingOrder = kOrderParticle;
          }};
}

// ---- knives, apples, targets ----

struct KnifeClips {
  // The clips are fetched when the struct is made, so one instance serves every knife built from
  // the same prefab.
  std::shared_ptr<AudioClip> clash = Clip("KnifeClash"), thrown = Clip("KnifeThrow");
};

// Turns a bare object into a knife at rest. Knife finds the parts through the references set here,
// and other knives recognise it by its tag, so both are needed for throws and clashes to work.
void BuildKnife(GameObject* go, const SpritePtr& sprite, const KnifeClips& clips) {
  go->tag = "Knife";
  auto* knife = go->AddComponent<Knife>();
  knife->speed = kThrowSpeed;
  knife->sprite = AddSprite(go, sprite, kOrderKnife);
  auto* body = go->AddComponent<Rigidbody2D>();
  body->SetKinematic(true);
  // Stays zero after ThrowKnife makes the body dynamic, which keeps the flight at a steady speed;
  // rotation stays frozen until Fail frees it for the tumble.
  body->SetGravityScale(0);
  body->SetFreezeRotation(true);
  // At this speed a knife can cross a thin collider between two steps; continuous detection tests
  // the path and not just the end points.
  body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
  knife->rb = body;
  // The blade from just above the pivot down to the guard, then the handle.
  float bottom = -kKnifeHeight * kKnifePivot.y, guard = bottom + 75 / kPixelsPerUnit;
  // Measured from the pivot at a placed scale of 0.65, the top is at 0.185, the guard at -1.0325
  // and the bottom at -1.97. The blade box is then about 1.217 tall, centred at -0.424, and the
  // handle box 0.9375 tall, centred at -1.501. They meet at the guard, so no gap is left between
  // them.
  auto* blade = go->AddComponent<BoxCollider2D>();
  blade->size = {0.3f, kKnifeTop - guard};
  blade->offset = {0, (kKnifeTop + guard) / 2};
  auto* handle = go->AddComponent<BoxCollider2D>();
  handle->size = {0.34f, guard - bottom};
  handle->offset = {0, (guard + bottom) / 2};
  knife->blade = blade;
  knife->handle = handle;
  knife->knifeClashSfx = clips.clash;
  knife->ThrowKnifeSfx = clips.thrown;
}

// Every knife gets the same pivot because BuildKnife measures its colliders from it; art with
// other proportions would no longer line up with its boxes.
SpritePtr KnifeSprite(int index) { return Art("knife" + std::to_string(index) + ".svg")->WithPivot(kKnifePivot); }

// The builder holds the clips and the sprite through shared pointers, so they live as long as any
// copy of the prefab does and are not loaded again for each knife.
Prefab KnifePrefab(const SpritePtr& sprite) {
  auto clips = std::make_shared<KnifeClips>();
  return {"Knife", [clips, sprite](GameObject* go) { BuildKnife(go, sprite, *clips); }};
}

Prefab ApplePrefab() {
  auto hit = Clip("KnifeApple");
  SpritePtr sprite = Art("apple.svg");
  return {"Apple", [hit, sprite](GameObject* go) {
            // Knife::SweepApples looks for this tag first and for the Apple component second;
            // without either, a swept apple is not hit.
            go->tag = "Apple";
            auto* apple = go->AddComponent<Apple>();
            apple->Sprite = AddSprite(go, sprite, kOrderApple);
            auto* body = go->AddComponent<Rigidbody2D>();
            // Kinematic, so neither gravity nor a contact moves the apple.
            body->SetKinematic(true);
            body->SetFreezeRotation(true);
            apple->rb = body;
            auto* circle = go->AddComponent<CircleCollider2D>();
            circle->radius = 0.28f;
            // A trigger reports the overlap without pushing back, so a knife flies on through the
            // apple to the wood.
            circle->isTrigger = true;
            apple->collider = circle;
            GameObject* splat = GameObject::Create("Splat", go);
            // The burst's builder is run directly on the child. It has to come before the
            // GetComponent below, since it is what adds the ParticleSystem.
            Burst("AppleSplat", Style::Rgb(0xEF4444), Style::Rgb(0xFECACA), 14, 4, 0.18f, 8).build(splat);
            apple->splatApple = splat->GetComponent<ParticleSystem>();
            apple->appleHitSfx = hit;
          }};
}

// The member initialisers load the art and sounds. BuildPlay makes one instance and every target
// prefab shares it, so the number of targets adds no further loads of these.
struct TargetLooks {
  SpritePtr wood = Art("wood.svg"), blue = Art("wood_blue.svg");
  Prefab hit = Burst("Hit", kWoodChip, Style::Rgb(0xFDE68A), 8, 3, 0.14f, 6);
  Prefab splash = Burst("Splash", Color(1, 1, 1, 0.8f), Color(1, 1, 1, 0.3f), 6, 1.5f, 0.25f, 0);
  Prefab woodSplat = Burst("WoodSplat", kWoodChip, Style::Rgb(0x7A4A22), 40, 9, 0.45f, 12);
  Prefab blueSplat = Burst("BlueWoodSplat", kBlueChip, Style::Rgb(0x2A4F7D), 40, 9, 0.45f, 12);
  std::shared_ptr<AudioClip> hitSfx = Clip("KnifeWoodHit"), lastSfx = Clip("KnifeLastHit");
};

// Makes both kinds of target. A null bossSprite gives a plain one drawn with the wood sprite; any
// other marks the circle as a boss and draws that sprite. The template is captured by copy because
// the catalogue it comes from ends with BuildPlay.
Prefab TargetPrefab(const TargetTemplate& t, const std::shared_ptr<TargetLooks>& looks, SpritePtr bossSprite) {
  return {t.name, [t, looks, bossSprite](GameObject* go) {
            // Knife::OnCollisionEnter2D sticks a knife only to an object with this tag and a
            // Circle on it or above it.
            go->tag = "Wood";
            auto* circle = go->AddComponent<Circle>();
            circle->totalKnife = t.totalKnife;
            circle->RandomRotation = t.RandomRotation;
            circle->RandomLevels = t.RandomLevels;
            circle->isBoss = static_cast<bool>(bossSprite);
            circle->woodSprite = looks->wood;
            circle->blueWoodSprite = looks->blue;
            circle->sprite = AddSprite(go, bossSprite ? bossSprite : looks->wood, kOrderTarget);
            auto* wood = go->AddComponent<CircleCollider2D>();
            wood->radius = kTargetRadius;
            circle->wood = wood;
            circle->hitParticle = looks->hit;
            circle->splashParticle = looks->splash;
            circle->WoodSplatParticle = looks->woodSplat;
            circle->BlueWoodSplatParticle = looks->blueSplat;
            circle->woodHitSfx = looks->hitSfx;
            circle->LasthitSfx = looks->lastSfx;
          }};
}

// The targets from the content file; a file that cannot be read still leaves one plain target and one
// boss, so the game plays.
StageCatalogue LoadTargets() {
  StageCatalogue c;
  if (auto text = Resources::LoadText("knife/stages.txt")) {
    c = ParseStageFile(*text);
  } else {
    Log::Error("Knife thrower: knife/stages.txt cannot be read; playing one plain target");
  }
  // Errors in the file are logged one by one and do not stop the load; whatever was parsed is
  // still used.
  for (const std::string& e : c.errors) Log::Warning("Knife thrower: knife/stages.txt " + e);
  TargetTemplate plain{"Plain", 5, {{3, 360, "linear"}}, {{0.5f, {270}, {}}}};
  // The two lists are checked apart, so a file with stages but no bosses keeps its stages and
  // gains only the stand-by boss. Neither list is empty on return.
  if (c.stages.empty()) c.stages.push_back(plain);
  if (c.bosses.empty()) c.bosses.push_back({"Old Oak", plain});
  return c;
}

// Fills the manager with what it needs to run a stage: target and boss prefabs, the two spawn
// points, the first knife, the apple and the banner sounds. Nothing is spawned here, only the
// recipes are stored.
void BuildPlay(GamePlayCrazyArrowManager* game, GameObject* root) {
  StageCatalogue targets = LoadTargets();
  auto looks = std::make_shared<TargetLooks>();
  for (const TargetTemplate& t : targets.stages) game->circlePrefabs.push_back(TargetPrefab(t, looks, nullptr));
  // Boss art repeats after five pictures: boss 4 uses boss4.svg, boss 5 goes back to boss0.svg and
  // boss 7 to boss2.svg. The name still comes from the boss's own entry.
  for (size_t i = 0; i < targets.bosses.size(); ++i)
    game->BossPrefabs.push_back({targets.bosses[i].Bossname,
                                 TargetPrefab(targets.bosses[i].target, looks, Art("boss" + std::to_string(i % 5) + ".svg"))});
  GameObject* spawn = GameObject::Create("CircleSpawnPoint", root);
  spawn->transform()->localPosition = kTargetAt;
  game->circleSpawnPoint = spawn->transform();
  GameObject* knives = GameObject::Create("KnifeSpawnPoint", root);
  knives->transform()->localPosition = kKnifeAt;
  game->KnifeSpawnPoint = knives->transform();
  game->knifePrefab = KnifePrefab(KnifeSprite(0));
  game->knifeSpriteHeight = kKnifeHeight;
  game->ApplePrefab = ApplePrefab();
  game->bossFightStartSounds = {Clip("KnifeBossStart0"), Clip("KnifeBossStart1"), Clip("KnifeBossStart0")};
  game->bossFightEndSounds = {Clip("KnifeBossEnd0"), Clip("KnifeBossEnd1"), Clip("KnifeBossEnd0")};
}

// ---- canvases ----

Button* Pill(GameObject* parent, const std::string& name, const std::string& label, Vec2 at, Color colour,
             Vec2 size = {360, 100}) {
  Button* b = UI::MakeButton(parent, label, colour, size);
  b->gameObject()->name = name;
  UI::RectOf(b)->anchoredPosition = at;
  return b;
}

// Binds a button to a member function through a Ref, not a raw pointer, so a click that comes
// after the target was destroyed does nothing.
template <class T>
void OnClick(Button* b, T* target, void (T::*fn)()) {
  Ref<T> ref(target);
  b->onClick.AddListener([ref, fn] {
    if (T* t = ref.get()) (t->*fn)();
  });
}

// Both anchors share one point, so the rect does not stretch with its parent and sizeDelta is its
// real size. An anchor of {0, 1} with {70, -70} means 70 right of and 70 below the top left
// corner. The rect is returned so that callers can set the size in the same statement.
RectTransform* Anchor(GameObject* go, Vec2 anchor, Vec2 at) {
  RectTransform* rt = UI::RectOf(go);
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = at;
  return rt;
}

void BuildHud(GamePlayCrazyArrowManager* game, GameObject* canvas) {
  // An invisible full-screen image that receives the throwing touches. It is made first so that
  // the buttons made after it lie above it and take their own clicks.
  Image* surface = UiBits::MakeImage(canvas, "TouchCrazyArrow", nullptr, {}, {}, Color(0, 0, 0, 0));
  UI::RectOf(surface)->StretchToParent();
  surface->raycastTarget = true;
  surface->gameObject()->AddComponent<TouchCrazyArrow>();

  Button* home = UI::MakeIconButton(canvas, Sprite::FromFile("common/icons/home.svg"), kAccent);
  home->gameObject()->name = "ButtonHome";
  Anchor(home->gameObject(), {0, 1}, {70, -70});
  OnClick(home, game, &GamePlayCrazyArrowManager::OnButtonBackHome);

  GameObject* apples = UI::CreateObject("Apples", canvas);
  Anchor(apples, {1, 1}, {-110, -70})->sizeDelta = {180, 70};
  UiBits::MakeImage(apples, "AppleIcon", UiBits::Icon("knife/apple.svg", 56), {-50, 0}, {56, 56});
  Text* appleLbl = UI::MakeLabel(apples, "0", {30, 0}, {110, 60}, Style::HeaderSize, kGold, true, TextAlign::MiddleLeft);
  appleLbl->gameObject()->name = "AppleLbl";
  // Made without a parent because the component is kept across scenes. Each opening makes one, and
  // GeneralFunction::Awake keeps the first and destroys the later ones.
  GameObject* general = GameObject::Create("GeneralFunction");
  general->AddComponent<GeneralFunction>()->appleLbl = appleLbl;

  GameObject* top = UI::CreateObject("Labels", canvas);
  Anchor(top, {0.5f, 1}, {0, -180})->sizeDelta = {500, 200};
  Text* score = UI::MakeLabel(top, "0", {0, 40}, {400, 110}, 96, Style::TextOnDark, true);
  score->gameObject()->name = "lblScore";
  game->lblScore = score;
  Text* stage = UI::MakeLabel(top, "STAGE 1", {0, -40}, {480, 56}, Style::HeaderSize, Style::TextOnDark, true);
  stage->gameObject()->name = "lblStage";
  game->lblStage = stage;
  for (int i = 0; i < 5; ++i) {
    // Five dots at x = -88, -44, 0, 44 and 88. The last is 34 wide where the others are 24, as
    // every fifth stage is a boss. They are stored from left to right, so index 4 is the boss dot.
    Image* icon = UiBits::MakeImage(top, "StageIcon" + std::to_string(i), Style::CircleSprite(),
                                    {-88.0f + 44.0f * static_cast<float>(i), -96}, {i == 4 ? 34.0f : 24.0f, i == 4 ? 34.0f : 24.0f});
    game->stageIcons.emplace_back(icon);
  }
  game->stageIconActiveColor = kGold;
  game->stageIconNormalColor = Style::TextOnDarkSoft;

  GameObject* counterObject = UI::CreateObject("KnifeCounter", canvas);
  Anchor(counterObject, {0, 0}, {56, 260})->sizeDelta = {40, 40};
  auto* counter = counterObject->AddComponent<KnifeCounter>();
  SpritePtr icon = Sprite::FromFile("knife/knife_icon.svg");
  // The icon's image sits on the instance's root so the counter can tint it.
  counter->knifeIcon = [icon](GameObject* parent) {
    Image* image = UiBits::MakeImage(parent, "KnifeIcon", icon, {}, {15, 48});
    // Touches pass through the icons to the surface behind, so a tap on the counter still counts
    // as one on the play area.
    image->raycastTarget = false;
    return image;
  };
  // Replaces the component's default of 44: the icons are 48 tall, so 50 leaves a gap of 2 where
  // 44 would make them overlap.
  counter->spacing = 50;
  counter->activeColor = Style::TextOnDark;
  counter->deactiveColor = Color(1, 1, 1, 0.25f);
}

// Builds the bottom bar and returns its MainMenu, which BuildGiftScreen needs later. With a
// centred pivot the bar reaches from 120 to 230 above the bottom edge, just clear of the 115 units
// kept for the banner.
MainMenu* BuildMenuBar(GamePlayCrazyArrowManager* game, GameObject* canvas) {
  GameObject* bar = UI::CreateObject("MainMenu", canvas);
  Anchor(bar, {0.5f, 0}, {0, 175})->sizeDelta = {720, 110};
  auto* menu = bar->AddComponent<MainMenu>();
  // Kept in a variable because the loop below finds the icon by comparing sprite pointers; asking
  // KnifeSprite again there could give a different pointer and no match.
  SpritePtr chosen = KnifeSprite(0);
  Button* shop = UI::MakeIconButton(bar, chosen, Style::Rgb(0x0EA5E9), 96);
  shop->gameObject()->name = "ButtonShop";
  UI::RectOf(shop)->anchoredPosition = {-280, 0};
  // The button's icon shows the chosen knife.
  for (Image* image : shop->gameObject()->GetComponentsInChildren<Image>(true))
    if (image->sprite == chosen) menu->selectedKnifeImage = image;
  Ref<MainMenu> ref(menu);
  shop->onClick.AddListener([ref] {
    if (MainMenu* m = ref.get()) m->OpenShopUI();
  });
  Button* gift = UI::MakeIconButton(bar, UiBits::Icon("knife/gift.svg", 64), Style::Rgb(0xF43F5E), 96);
  gift->gameObject()->name = "ButtonGift";
  UI::RectOf(gift)->anchoredPosition = {-160, 8};
  OnClick(gift, menu, &MainMenu::OnGiftClick);
  menu->giftButton = gift;
  GameObject* labelObject = UI::CreateObject("GiftLabel", bar);
  UI::RectOf(labelObject)->anchoredPosition = {-160, -58};
  UI::RectOf(labelObject)->sizeDelta = {150, 34};
  // The group sits on the label's holder, so its alpha acts on the text without touching the
  // text's own colour.
  menu->giftLableCanvasGroup = labelObject->AddComponent<CanvasGroup>();
  menu->giftLable = UI::MakeLabel(labelObject, "READY!", {}, {150, 34}, 24, kGold, true);
  Button* settings = UI::MakeIconButton(bar, Sprite::FromFile("common/icons/settings.svg"), kAccent, 96);
  settings->gameObject()->name = "ButtonSetting";
  UI::RectOf(settings)->anchoredPosition = {280, 0};
  OnClick(settings, game, &GamePlayCrazyArrowManager::SettingClick);
  menu->giftSfx = Clip("KnifeGift");
  // Only the recipe is stored; no particles exist until a copy is built.
  menu->giftParticle = Burst("GiftParticle", kGold, Style::Rgb(0xF43F5E), 40, 8, 0.35f, 6);
  return menu;
}

GameObject* Banner(GameObject* canvas, const std::string& name, const std::string& title, const std::string& line,
                   Color colour) {
  Image* band = UiBits::MakeImage(canvas, name, nullptr, {0, 120}, {720, 230}, colour);
  // The band lies on the canvas above the heads-up display, so it lets touches through and does
  // not block the controls under it.
  band->raycastTarget = false;
  UI::MakeLabel(band->gameObject(), title, {0, 30}, {680, 110}, 88, Style::TextOnDark, true);
  UI::MakeLabel(band->gameObject(), line, {0, -62}, {680, 50}, Style::BodySize, Style::TextOnDarkSoft, true);
  // Hidden last, once its labels are in place; switching this one object on shows the whole
  // banner.
  band->gameObject()->SetActive(false);
  return band->gameObject();
}

void BuildOffer(GamePlayCrazyArrowManager* game, GameObject* canvas) {
  PopupFrame::Parts parts = PopupFrame::Make(canvas, "AdsShowView");
  GameObject* panel = UI::MakePanel(parts.root, {600, 700});
  UI::MakeLabel(panel, "CONTINUE?", {0, 270}, {540, 70}, Style::TitleSize, kAccent, true);
  UI::MakeLabel(panel, "Watch a video to get your knife back", {0, 200}, {540, 50}, Style::BodySize, Style::TextOnLight);
  // The countdown ring is three stacked discs: a grey one, an accent one over it drawn as a
  // shrinking or growing pie, and a panel-coloured one of 176 on top. The last covers the middle
  // and leaves a rim of (220 - 176) / 2 = 22 units. The score texts are made after it, or it would
  // hide them.
  Image* ring = UiBits::MakeImage(panel, "Ring", Style::CircleSprite(), {0, 40}, {220, 220}, Style::Rgb(0xE2E8F0));
  Image* fill = UiBits::MakeImage(ring->gameObject(), "adTimerImage", Style::CircleSprite(), {}, {220, 220}, kAccent);
  // A radial fill draws only the share of the disc given by the image's fill amount, which lets
  // one number stand for the time.
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Radial360;
  game->adTimerImage = fill;
  UiBits::MakeImage(ring->gameObject(), "Inner", Style::CircleSprite(), {}, {176, 176}, Style::PanelFill);
  UI::MakeLabel(ring->gameObject(), "SCORE", {0, 36}, {160, 36}, 26, Style::TextOnLight, true);
  game->adSocreLbl = UI::MakeLabel(ring->gameObject(), "0", {0, -14}, {160, 70}, 64, Style::TextOnLight, true);
  Button* watch = Pill(panel, "ButtonWatch", "WATCH VIDEO", {0, -160}, Style::Success, {400, 104});
  OnClick(watch, game, &GamePlayCrazyArrowManager::OnShowAds);
  Button* no = Pill(panel, "ButtonNoThanks", "NO THANKS", {0, -280}, Style::Rgb(0x64748B), {300, 84});
  OnClick(no, game, &GamePlayCrazyArrowManager::CancleAdsShow);
  PopupFrame::RaiseBlocker(parts.che);
  // Switched off separately from the root, so that turning the root on later does not bring it up
  // at the same moment.
  parts.che->SetActive(false);
  parts.root->SetActive(false);
  game->adsShowView = parts.root;
}

// Splits the popup between two owners: the buttons call ResultCrazyArrow, while the score and
// stage labels and the root are handed to the manager, which fills and shows them.
void BuildResult(GamePlayCrazyArrowManager* game, GameObject* canvas) {
  auto* result = PopupFrame::MakePopup<ResultCrazyArrow>(canvas, "ResultCrazyArrow");
  GameObject* root = result->gameObject();
  GameObject* panel = UI::MakePanel(root, {600, 640});
  UI::MakeLabel(panel, "GAME OVER", {0, 240}, {540, 80}, Style::TitleSize, kAccent, true);
  game->gameOverSocreLbl = UI::MakeLabel(panel, "score: 0", {0, 130}, {520, 80}, 64, Style::TextOnLight, true);
  game->gameOverStageLbl = UI::MakeLabel(panel, "stage 1", {0, 50}, {520, 50}, Style::HeaderSize, Style::Rgb(0xB45309), true);
  Button* again = Pill(panel, "ButtonRestart", "PLAY AGAIN", {0, -100}, kAccent, {400, 104});
  OnClick(again, result, &ResultCrazyArrow::RestartGame);
  Button* home = Pill(panel, "ButtonHomeResult", "HOME", {0, -222}, Style::Rgb(0x6366F1), {300, 88});
  OnClick(home, result, &ResultCrazyArrow::BackToHome);
  PopupFrame::RaiseBlocker(result->Che.get());
  if (GameObject* che = result->Che.get()) che->SetActive(false);
  root->SetActive(false);
  game->gameOverView = root;
}

// The holder with the KnifeShop component stays active; only the panel and the backdrop are
// switched off at the end. The shop can therefore be reached while it is closed, and opening it
// means turning those two on.
void BuildShop(GameObject* canvas) {
  GameObject* holder = UI::CreateObject("KnifeShop", canvas);
  UI::RectOf(holder)->StretchToParent();
  auto* shop = holder->AddComponent<KnifeShop>();
  // Made before the panel so that it is drawn behind it.
  Image* bg = UI::MakeModalBackdrop(holder);
  bg->gameObject()->name = "ShopBg";
  shop->bg = bg->gameObject();
  GameObject* panel = UI::MakePanel(holder, {660, 1010});
  UI::RectOf(panel)->anchoredPosition = {0, 40};
  panel->name = "ShopPanel";
  shop->shopUIParent = panel;
  UI::MakeLabel(panel, "KNIFE SHOP", {0, 450}, {500, 70}, Style::TitleSize, kAccent, true);
  shop->unlockKnifeCounterLbl = UI::MakeLabel(panel, "1/12", {0, 392}, {300, 40}, Style::BodySize, Style::TextOnLight, true);
  Button* close = UI::MakeIconButton(panel, Sprite::FromFile("common/icons/close.svg"), Style::Rgb(0x64748B), 72);
  close->gameObject()->name = "ButtonCloseShop";
  UI::RectOf(close)->anchoredPosition = {270, 450};
  OnClick(close, shop, &KnifeShop::CloseShop);

  // The marked knife, large, with its glow when unlocked.
  Image* glow = UiBits::MakeImage(panel, "KnifeBackEffect1", Style::CircleSprite(), {0, 250}, {220, 220}, Color(1, 0.88f, 0.3f, 0.45f));
  Image* glow2 = UiBits::MakeImage(panel, "KnifeBackEffect2", Style::CircleSprite(), {0, 250}, {150, 150}, Color(1, 1, 1, 0.6f));
  shop->knifeBackeffect1 = glow->gameObject();
  shop->knifeBackeffect2 = glow2->gameObject();
  // The open and locked pictures share one spot and size, and the locked one is tinted almost
  // black to show only an outline. 72 by 236 keeps the proportions of the 60 by 197 art.
  shop->selectedKnifeImageUnlock = UiBits::MakeImage(panel, "MarkedKnife", KnifeSprite(0), {0, 250}, {72, 236});
  shop->selectedKnifeImageLock = UiBits::MakeImage(panel, "MarkedKnifeLocked", KnifeSprite(0), {0, 250}, {72, 236},
                                                   Color(0.15f, 0.15f, 0.25f, 1));

  GameObject* grid = UI::CreateObject("ShopPageContent", panel);
  UI::RectOf(grid)->anchoredPosition = {0, -80};
  shop->shopPageContent = grid->transform();
  auto clicked = std::make_shared<std::shared_ptr<AudioClip>>(Clip("KnifeChoose"));
  auto locked = Clip("KnifeLocked"), confirm = Clip("KnifeConfirm");
  // Four columns at x = -219, -73, 73 and 219, and for twelve knives three rows at y = 160, -6 and
  // -172. Cells of 130 by 150 at steps of 146 and 166 leave 16 units between neighbours both ways.
  shop->firstCell = {-219, 160};
  shop->cellStep = {146, -166};
  shop->columns = 4;
  shop->shopKnifePrefab = [clicked, locked, confirm](GameObject* parent) {
                             GameObject* go = UI::CreateObject("ShopItem", parent);
                             UI::RectOf(go)->sizeDelta = {130, 150};
                             auto* item = go->AddComponent<ShopItem>();
                             Image* bgImage = go->AddComponent<Image>();
                             bgImage->sprite = Style::RoundedSprite();
                             bgImage->type = Image::Type::Sliced;
                             item->bgImage = bgImage;
                             item->unlockKnifeBGColor = Style::Rgb(0xE0E7FF);
                             item->lockKnifeBGColor = Style::Rgb(0x94A3B8);
                             // Larger than the cell by 4 units on each side, so it shows as a
                             // border around it; moving it to first sibling keeps the knife
                             // picture above it.
                             Image* marker = UiBits::MakeImage(go, "Select", Style::RoundedSprite(), {}, {138, 158}, kGold);
                             marker->type = Image::Type::Sliced;
                             marker->raycastTarget = false;
                             marker->transform()->SetAsFirstSibling();
                             item->selectIamge = marker->gameObject();
                             marker->gameObject()->SetActive(false);
                             Image* knife = UiBits::MakeImage(go, "KnifeImage", nullptr, {0, 0}, {40, 130});
                             knife->raycastTarget = false;
                             item->knifeImage = knife;
                             // A child of the knife picture with the same size, so it covers the
                             // picture exactly and moves with it.
                             Image* overlay = UiBits::MakeImage(knife->gameObject(), "Overlay", nullptr, {}, {40, 130});
                             overlay->raycastTarget = false;
                             item->overlay = overlay;
                             item->unlockKnifesfx = *clicked;
                             item->lockKnifesfx = locked;
                             item->confirmKnifeSfx = confirm;
                             auto* button = go->AddComponent<Button>();
                             Ref<ShopItem> ref(item);
                             button->onClick.AddListener([ref] {
                               if (ShopItem* it = ref.get()) it->OnClick();
                             });
                             return item;
                           };
  // The list order is the knife index. The prefab and the shop picture share one sprite, so the
  // knife shown in the shop is the one that gets thrown.
  for (int i = 0; i < kKnifeCount; ++i) {
    SpritePtr sprite = KnifeSprite(i);
    shop->shopKnifeList.push_back({KnifePrefab(sprite), sprite});
  }

  auto priceButton = [&](const std::string& name, const std::string& caption, Vec2 at, Color colour) {
    Button* b = UI::MakeButton(panel, "", colour, {280, 110});
    b->gameObject()->name = name;
    UI::RectOf(b)->anchoredPosition = at;
    // The button's own label, the first text under it, shows the price.
    if (Text* price = b->gameObject()->GetComponentInChildren<Text>(true)) {
      RectTransform* rt = UI::RectOf(price);
      rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
      // Moved right to make room for the apple: the price covers -35 to 95 and the apple icon -85
      // to -47, with 12 units between them.
      rt->anchoredPosition = {30, -16};
      rt->sizeDelta = {130, 46};
      price->alignment = TextAlign::MiddleLeft;
    }
    // Added after the price has been found and placed, so the caption cannot be mistaken for it.
    UI::MakeLabel(b->gameObject(), caption, {0, 26}, {260, 34}, 24, Style::TextOnDark, true);
    UiBits::MakeImage(b->gameObject(), "Apple", UiBits::Icon("knife/apple.svg", 40), {-66, -16}, {38, 38});
    return b;
  };
  // The price label is the first text under each button.
  Button* now = priceButton("ButtonUnlockNow", "UNLOCK", {-150, -400}, Style::Success);
  Button* random = priceButton("ButtonUnlockRandom", "RANDOM", {150, -400}, Style::Rgb(0xF59E0B));
  OnClick(now, shop, &KnifeShop::UnlockKnife);
  OnClick(random, shop, &KnifeShop::UnlockRandomKnife);
  shop->unlockNowBtn = now;
  shop->unlockRandomBtn = random;
  shop->onUnlocksfx = Clip("KnifeUnlock");
  shop->RandomUnlockSfx = Clip("KnifeRoulette");
  panel->SetActive(false);
  bg->gameObject()->SetActive(false);
}

// Builds one settings row and returns its switch. The off picture is the base and stays visible;
// the on picture lies over it as the toggle's graphic and hides it while the switch is on.
Toggle* SwitchRow(GameObject* panel, const std::string& name, const std::string& label, const char* icon, float y) {
  GameObject* row = UI::CreateObject(name, panel);
  UI::RectOf(row)->anchoredPosition = {0, y};
  UI::RectOf(row)->sizeDelta = {480, 90};
  UiBits::MakeImage(row, "Icon", UiBits::Icon(icon, 64), {-200, 0}, {64, 64}, kAccent);
  UI::MakeLabel(row, label, {-40, 0}, {240, 60}, Style::HeaderSize, Style::TextOnLight, true, TextAlign::MiddleLeft);
  Image* off = UiBits::MakeImage(row, name + "Switch", UiBits::Icon("common/icons/switch_off.svg", 104), {170, 0}, {110, 60});
  Image* on = UiBits::MakeImage(off->gameObject(), "On", UiBits::Icon("common/icons/switch_on.svg", 104), {}, {110, 60});
  // The upper picture ignores touches so that they land on the lower one, the object that carries
  // the Toggle.
  on->raycastTarget = false;
  off->raycastTarget = true;
  auto* toggle = off->gameObject()->AddComponent<Toggle>();
  toggle->graphic = on;
  return toggle;
}

// Follows the shop's pattern: an active holder with the component, and a backdrop and panel that
// start hidden. MORE SETTINGS goes to the manager, CLOSE to SettingUI itself.
void BuildSettings(GamePlayCrazyArrowManager* game, GameObject* canvas) {
  GameObject* holder = UI::CreateObject("SettingUI", canvas);
  UI::RectOf(holder)->StretchToParent();
  auto* settings = holder->AddComponent<SettingUI>();
  Image* bg = UI::MakeModalBackdrop(holder);
  settings->bg = bg->gameObject();
  GameObject* panel = UI::MakePanel(holder, {560, 560});
  panel->name = "SettingPanel";
  settings->UIParent = panel;
  UI::MakeLabel(panel, "SETTINGS", {0, 210}, {460, 70}, Style::TitleSize, kAccent, true);
  settings->soundToggle = SwitchRow(panel, "RowSound", "Sound", "common/icons/sound.svg", 100);
  settings->vibrationToggle = SwitchRow(panel, "RowVibration", "Vibration", "common/icons/vibration.svg", -10);
  Button* more = Pill(panel, "ButtonMoreSettings", "MORE SETTINGS", {0, -125}, Style::Rgb(0x6366F1), {340, 84});
  OnClick(more, game, &GamePlayCrazyArrowManager::OnButtonSetting);
  Button* close = Pill(panel, "ButtonCloseSetting", "CLOSE", {0, -225}, Style::Rgb(0x64748B), {240, 76});
  OnClick(close, settings, &SettingUI::CloseUI);
  panel->SetActive(false);
  bg->gameObject()->SetActive(false);
}

// Everything hangs under the backdrop, so one SetActive shows or hides the whole screen. It lives
// on the popup canvas, although the MainMenu that controls it is on the lower one.
void BuildGiftScreen(MainMenu* menu, GameObject* canvas) {
  Image* black = UI::MakeModalBackdrop(canvas);
  black->gameObject()->name = "GiftBlackScreen";
  UiBits::MakeImage(black->gameObject(), "Gift", UiBits::Icon("knife/gift.svg", 200), {0, 80}, {200, 200});
  menu->giftAmountLbl = UI::MakeLabel(black->gameObject(), "+40", {0, -80}, {400, 100}, 88, kGold, true);
  UiBits::MakeImage(black->gameObject(), "Apple", UiBits::Icon("knife/apple.svg", 80), {0, -180}, {80, 80});
  black->gameObject()->SetActive(false);
  menu->giftBlackScreen = black->gameObject();
}

}  // namespace

// Builds the scene from an empty start. The manager comes first because the later builders write
// their labels, views and banners into its fields and bind buttons to it; the menu bar must come
// before the gift screen, which is wired to the MainMenu it returns.
void BuildKnifeScene(Scene& scene) {
  (void)scene;
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->tag = "MainCamera";
  // Ten units in front of the plane z = 0 where the sprites lie, so that they are in view.
  camObject->transform()->localPosition = {0, 0, -10};
  auto* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = kCameraSize;
  cam->backgroundColor = Style::Rgb(0x1E293B);
  AddSprite(GameObject::Create("Background"), Art("background.svg", 10), kOrderBackground);

  GameObject* root = GameObject::Create("GameArrow");
  root->AddComponent<GameController>();
  auto* game = root->AddComponent<GamePlayCrazyArrowManager>();
  BuildPlay(game, root);

  GameObject* soundObject = GameObject::Create("SoundManager", root);
  auto* sounds = soundObject->AddComponent<SoundManager>();
  auto* tick = soundObject->AddComponent<AudioSource>();
  // A looping source that stays silent until something starts it; it is kept apart as efxSource,
  // so it can be stopped without touching other sounds.
  tick->loop = true;
  tick->playOnAwake = false;
  sounds->efxSource = tick;
  sounds->btnSfx = Clip("KnifeButton");
  sounds->timeSfx = Clip("KnifeTimer");

  GameObject* ui = UI::CreateObject("GameUI");
  ui->AddComponent<Canvas>()->sortingOrder = 0;
  BuildHud(game, ui);
  MainMenu* menu = BuildMenuBar(game, ui);

  GameObject* popups = UI::CreateObject("Popups");
  // Order 5 against 0 puts this whole canvas above the heads-up display. Within it, later objects
  // cover earlier ones, so the build order below is also the stacking order: banners lowest, then
  // offer, result, shop and settings, with the gift screen on top.
  popups->AddComponent<Canvas>()->sortingOrder = 5;
  game->bossFightStart = Banner(popups, "BossFightStart", "BOSS FIGHT!", "Stick every knife to beat the boss",
                                Style::Rgb(0xDC2626, 0.92f));
  game->bossFightEnd = Banner(popups, "BossFightEnd", "BOSS DEFEATED!", "On to the next stage", Style::Rgb(0x16A34A, 0.92f));
  BuildOffer(game, popups);
  BuildResult(game, popups);
  BuildShop(popups);
  BuildSettings(game, popups);
  BuildGiftScreen(menu, popups);
}

}  // namespace twelve
