// The hexa-fall scene's data in one place: one world unit per cell, the stack five cells wide above a
// finish platform three wide with a sloping ledge each side, the ball on top, the stars down the middle.
#include "games/hexafall/scene/HexaFallScene.h"

#include <string>

#include "games/common/scene/PopupFrame.h"
#include "games/hexafall/rules/Stack.h"
#include "games/hexafall/scene/HexaFallGame.h"
#include "games/hexafall/scene/PlayerHexa.h"
#include "games/hexafall/scene/ResultHexaFall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/gfx/WorldPlacement.h"
#include "platform/input/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Style.h"

namespace twelve {

using namespace hexafall;

namespace {

constexpr float kCameraSize = 8.8f;  // the play area, ±4.85, fits the width of a portrait screen
// Blocks and their child cells carry this layer index, and LayerRay is built from it, so the two
// stay in step when it changes.
constexpr int kBlockLayer = 9;
// Cells sit one unit apart, so a cell drawn 0.97 wide leaves a thin 0.03 seam that shows where one
// ends.
constexpr float kCellDrawn = 0.97f;
// Sets both the collider and the sprite scale, so the ball touches things where it is seen to.
constexpr float kBallRadius = 0.36f;
// Higher orders draw over lower ones: chips over blocks, the ball over stars, and the result burst
// over them all.
constexpr int kOrderBackground = -100, kOrderFloor = -2, kOrderBlock = 0, kOrderChip = 2, kOrderStar = 4,
              kOrderBall = 6, kOrderEffect = 8;
constexpr int kGameId = 3;
const Color kAccent = Style::GameAccent(kGameId);
const Color kBlockColours[] = {Style::Rgb(0xF59E0B), Style::Rgb(0xEF4444), Style::Rgb(0x22C55E), Style::Rgb(0x3B82F6),
                               Style::Rgb(0xA855F7), Style::Rgb(0xEC4899), Style::Rgb(0x14B8A6)};

// Size in the world is pixels divided by `pixelsPerUnit`, so a larger value draws the image
// smaller: 200 pixels at 100 is 2 units, at 200 only 1.
SpritePtr Art(const std::string& file, float pixelsPerUnit) {
  return Sprite::FromFile("hexafall/" + file)->WithPixelsPerUnit(pixelsPerUnit);
}

using World::AddSprite;

// One template a shape: the origin cell drawn on the block itself, the others on children, one box a cell.
Prefab BlockPrefab(int shape) {
  // The lambda runs when a block is made from the template, not here, so it captures `shape` by
  // value; the parameter is gone by then.
  return {"BlockHexa" + std::to_string(shape), [shape](GameObject* go) {
            go->layer = kBlockLayer;
            auto* block = go->AddComponent<BlockHexa>();
            block->Id = shape;
            block->Elements = BlockShapes()[shape];
            block->ImageBlock = AddSprite(go, Art("cell.svg", 100 / kCellDrawn), kOrderBlock);
            for (size_t i = 0; i < block->Elements.size(); ++i) {
              const BlockHexaDetail& e = block->Elements[i];
              // Rows count downwards while world y grows upwards, hence the minus: a cell at row
              // 1, column 2 sits at (2, -1).
              Vec2 at{static_cast<float>(e.Column), static_cast<float>(-e.Row)};
              // Cell 0 is drawn by the block's own sprite at its origin, so the first element of a
              // shape has to be row 0, column 0, or its picture and its box would part.
              if (i > 0) {
                GameObject* cell = World::MakeObject("Cell" + std::to_string(i), go, {at.x, at.y, 0});
                cell->layer = kBlockLayer;
                AddSprite(cell, Art("cell.svg", 100 / kCellDrawn), kOrderBlock);
              }
              // The boxes all go on the block object and are moved by their offset, so a hit on
              // any cell finds the object that holds BlockHexa.
              auto* box = go->AddComponent<BoxCollider2D>();
              box->offset = at;
              // Slightly under the one-unit cell, which leaves 0.02 between neighbouring blocks so
              // they don't start out pressed together.
              box->size = {0.98f, 0.98f};
              box->friction = 0.5f;
            }
            auto* body = go->AddComponent<Rigidbody2D>();
            // One unit of mass per cell, so a block of four cells weighs four times a single one
            // and pushes accordingly.
            body->SetMass(static_cast<float>(block->Elements.size()));
            block->Rigi = body;
          }};
}

// Finish and ledges hang under one parent, which the camera also takes as its lower limit, so
// moving BottomPanel moves the whole floor and that limit together.
void BuildFloor(HexaFallGame* game, GameObject* root) {
  GameObject* floor = World::MakeObject("BottomPanel", root, {});
  // Centred at 0.25 with a height of 0.5, the platform spans y 0 to 0.5 and x -1.5 to 1.5 in its
  // parent's space.
  GameObject* finish = World::MakeObject("Finish", floor, {0, 0.25f, 0});
  // PlayerHexa recognises the winning surface by this tag alone; the ledges go without it, so
  // touching them doesn't count as reaching the finish.
  finish->tag = "Finish";
  AddSprite(finish, Art("finish.svg", 100), kOrderFloor);
  auto* box = finish->AddComponent<BoxCollider2D>();
  box->size = {3, 0.5f};
  box->friction = 0.8f;
  // Ledges under the outer columns slope down towards the finish, so nothing comes to rest on them.
  for (int side : {-1, 1}) {
    GameObject* ledge = World::MakeObject(side < 0 ? "LedgeLeft" : "LedgeRight", floor, {side * 2.05f, 0.36f, 0});
    // A positive angle turns counter-clockwise: +12 lifts the outer end of the right ledge and -12
    // that of the left, so both tip inwards.
    ledge->transform()->localEulerAngles = {0, 0, side * 12.0f};
    AddSprite(ledge, Art("ledge.svg", 100), kOrderFloor);
    auto* l = ledge->AddComponent<BoxCollider2D>();
    l->size = {1.2f, 0.4f};
    // Much lower than the finish's 0.8, so that things slide off the slope but hold on the
    // platform.
    l->friction = 0.1f;
  }
  game->BottomPanel = floor;
}

PlayerHexa* BuildBall(GameObject* root) {
  GameObject* ball = World::MakeObject("Player", root, {});
  // The ball's diameter is 0.72, so a 100 pixel image at 100 / 0.72, about 139 pixels a unit, just
  // covers the collider.
  AddSprite(ball, Art("ball.svg", 100 / (kBallRadius * 2)), kOrderBall);
  auto* circle = ball->AddComponent<CircleCollider2D>();
  circle->radius = kBallRadius;
  circle->bounciness = 0.15f;
  circle->friction = 0.6f;
  auto* body = ball->AddComponent<Rigidbody2D>();
  // Continuous detection sweeps the ball along its path, so a fast fall can't skip through a thin
  // box between two physics steps.
  body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
  auto* player = ball->AddComponent<PlayerHexa>();
  // ResetForLevel and Release skip their physics work when `body` is empty, so without this the
  // ball would never be let go.
  player->body = body;
  return player;
}

void BuildStars(HexaFallGame* game, GameObject* root) {
  for (int k = 0; k < 3; ++k) {
    GameObject* star = World::MakeObject("Star" + std::to_string(k + 1), root, {});
    // Tags "1" to "3" are turned into indexes 0 to 2 of StarScore when the ball passes, so this
    // numbering and the order in BuildHud must agree.
    star->tag = std::to_string(k + 1);
    AddSprite(star, Art("star.svg", 100 / 0.7f), kOrderStar);
    auto* trigger = star->AddComponent<CircleCollider2D>();
    trigger->radius = 0.32f;
    // As a trigger the star reports the ball without deflecting it.
    trigger->isTrigger = true;
    game->StarCanh.emplace_back(star);
  }
}

void BuildHud(HexaFallGame* game) {
  GameObject* canvas = UI::MakeCanvas(nullptr, "GameUI", 0);
  // The listeners hold a Ref and test it on each click instead of relying on a raw pointer that
  // could outlive the controller.
  Ref<HexaFallGame> ref(game);
  UI::MakeRoundButton(canvas, "ButtonBack", UI::Icon("common/icons/home.svg"), kAccent, {64, -64}, UI::Anchor::TopLeft)
      ->onClick.AddListener([ref] {
        if (HexaFallGame* g = ref.get()) g->OnButtonBack();
      });
  UI::MakeRoundButton(canvas, "ButtonSetting", UI::Icon("common/icons/settings.svg"), kAccent, {-64, -64},
                      UI::Anchor::TopRight)
      ->onClick.AddListener([ref] {
        if (HexaFallGame* g = ref.get()) g->OnButtonSetting();
      });
  game->TextLevel = UI::MakeNamedLabel(canvas, "TextLevel", "LEVEL 1", {0, -56}, {360, 60}, Style::HeaderSize,
                                       Style::TextOnDark, true, TextAlign::MiddleCenter, UI::Anchor::Top);
  for (int k = 0; k < 3; ++k) {
    // Offsets of -64, 0 and 64 centre the three slots under the level label.
    Vec2 at{(k - 1) * 64.0f, -116};
    UI::MakeImage(canvas, "StarSlot" + std::to_string(k + 1), UI::Icon("hexafall/star_slot.svg", 56), at, {52, 52},
                  Color::White(), UI::Anchor::Top);
    // The lit star lies exactly over its empty slot and starts hidden, so a pick-up only has to
    // switch it on.
    Image* lit = UI::MakeImage(canvas, "StarScore" + std::to_string(k + 1), UI::Icon("hexafall/star.svg", 56), at,
                               {52, 52}, Color::White(), UI::Anchor::Top);
    lit->gameObject()->SetActive(false);
    game->StarScore.emplace_back(lit->gameObject());
  }
}

ResultHexaFall* BuildResult() {
  // Sort order 5 puts the popup above the HUD canvas, which uses 0.
  GameObject* canvas = UI::MakeCanvas(nullptr, "PopupCanvas", 5);
  auto* popup = PopupFrame::MakePopup<ResultHexaFall>(canvas, "ResultHexaFall");
  GameObject* root = popup->gameObject();
  GameObject* panel = UI::MakePanel(root, {600, 620});
  // The headline stands above the panel on the dark backdrop, where both its yellow and its white read.
  popup->TextResult = UI::MakeNamedLabel(root, "TextResult", "YOU WIN", {0, 400}, {600, 100}, 72, Style::TextOnDark, true);
  GameObject* win = UI::MakeObject(panel, "BoardWin", {0, 60}, {540, 160});
  // Stars stand at x -120, 0 and 120, the middle one raised by 20 to form an arch.
  for (int k = 0; k < 3; ++k)
    UI::MakeImage(win, "Star" + std::to_string(k), UI::Icon("hexafall/star.svg", 110), {(k - 1) * 120.0f, k == 1 ? 20.0f : 0},
                  {100, 100});
  UI::MakeNamedLabel(win, "Caption", "Level cleared!", {0, -75}, {500, 44}, Style::BodySize, Style::TextOnLight, true);
  GameObject* lose = UI::MakeObject(panel, "BoardLose", {0, 60}, {540, 160});
  UI::MakeImage(lose, "Ball", UI::Icon("hexafall/ball.svg", 110), {0, 10}, {100, 100});
  UI::MakeNamedLabel(lose, "Caption", "The ball fell off. Try again!", {0, -75}, {520, 44}, Style::BodySize,
                     Style::TextOnLight, true);
  popup->BoardWin = win;
  popup->BoardLose = lose;
  Ref<ResultHexaFall> ref(popup);
  popup->ButtonNext = UI::MakePillButton(panel, "ButtonNext", "NEXT", Style::Success, {0, -110})->gameObject();
  popup->ButtonNext->GetComponent<Button>()->onClick.AddListener([ref] {
    if (ResultHexaFall* r = ref.get()) r->OnButtonNext();
  });
  // Shares its place with ButtonNext; this works because SetButton leaves just one of the two
  // active.
  popup->ButtonReplay = UI::MakePillButton(panel, "ButtonReplay", "REPLAY", kAccent, {0, -110})->gameObject();
  popup->ButtonReplay->GetComponent<Button>()->onClick.AddListener([ref] {
    if (ResultHexaFall* r = ref.get()) r->OnButtonReplay();
  });
  UI::MakePillButton(panel, "ButtonHome", "HOME", Style::Rgb(0x6366F1), {0, -225}, {300, 90})->onClick.AddListener([ref] {
    if (ResultHexaFall* r = ref.get()) r->OnButtonHome();
  });
  PopupFrame::RaiseBlocker(popup->Che.get());
  root->SetActive(false);
  return popup;
}

}  // namespace

// The order matters: the controller comes first because the builders store what they make in it,
// and the floor and ball must exist before the camera is given its targets.
void BuildHexaFallScene(Scene& scene) {
  (void)scene;
  GameObject* camObject = World::MakeObject("Main Camera", nullptr, {0, 0, -10});
  camObject->tag = "MainCamera";
  auto* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = kCameraSize;
  cam->backgroundColor = Style::Rgb(0x1E1B4B);
  // A child of the camera, so it travels with the view; the local z of 20 puts it at world z 10,
  // behind the play area at 0.
  GameObject* backdrop = World::MakeObject("Background", camObject, {0, 0, 20});
  // At 72 / 10.5 pixels a unit, 72 pixels cover 10.5 units, wider than the 9.7 of the play area.
  AddSprite(backdrop, Art("background.svg", 72 / 10.5f), kOrderBackground);

  GameObject* root = World::MakeObject("HexaFallGame", nullptr, {});
  auto* game = root->AddComponent<HexaFallGame>();
  game->ParentHexa = World::MakeObject("ParentHexa", root, {})->transform();
  // Templates are added in the order of BlockShapes, so ListHexa[i] builds the block whose Id is
  // i.
  for (int t = 0; t < static_cast<int>(BlockShapes().size()); ++t) game->ListHexa.push_back(BlockPrefab(t));
  game->ColorHexa.assign(std::begin(kBlockColours), std::end(kBlockColours));
  // A mask with one bit per layer, not the index itself: 1 << 9 is 512.
  game->LayerRay = 1 << kBlockLayer;
  BuildFloor(game, root);
  PlayerHexa* ball = BuildBall(root);
  game->Player = ball;
  BuildStars(game, root);
  game->ParticleParent = World::MakeObject("Particles", root, {})->transform();
  // Chips use the block's cell art, but drawn at a full unit and with a single round shape instead
  // of a box.
  game->EffectParticle = {"EffectHexa", [](GameObject* go) {
                            AddSprite(go, Art("cell.svg", 100), kOrderChip);
                            // A trigger, so the chip is simulated but pushes nothing on its way down.
                            auto* shape = go->AddComponent<CircleCollider2D>();
                            shape->radius = 0.3f;
                            shape->isTrigger = true;
                            go->AddComponent<Rigidbody2D>();
                            go->AddComponent<EffectHexa>();
                          }};
  GameObject* effect = World::MakeObject("EffectResult", root, {});
  // At 200 / 3 pixels a unit, 200 pixels of the burst spread over 3 units.
  AddSprite(effect, Art("burst.svg", 200 / 3.0f), kOrderEffect);
  effect->SetActive(false);
  game->EffectResult = effect;

  // CameraFollowHexa does nothing while either target is empty, so both are set here.
  auto* follow = camObject->AddComponent<CameraFollowHexa>();
  follow->target = ball->transform();
  follow->targetBottom = game->BottomPanel->transform();

  BuildHud(game);
  game->ResultHexa = BuildResult();
}

}  // namespace twelve
