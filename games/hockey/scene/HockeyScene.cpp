// The air-hockey scene and all of its scene data: the table's size and walls, the bodies' physics, the
// art and the layout of the menu, buttons and popups.
#include "games/hockey/scene/HockeyScene.h"

#include <string>

#include "games/common/scene/DifficultyChooserView.h"
#include "games/common/scene/DifficultyTargets.h"
#include "games/common/scene/PopupFrame.h"
#include "games/common/scene/PopupSelectDiffiCulty.h"
#include "games/hockey/scene/AiScript.h"
#include "games/hockey/scene/HockeyController.h"
#include "games/hockey/scene/HockeySpark.h"
#include "games/hockey/scene/PauseHockey.h"
#include "games/hockey/scene/PlayerMovement.h"
#include "games/hockey/scene/PuckScript.h"
#include "games/hockey/scene/ResultHockey.h"
#include "games/hockey/scene/ScoreScript.h"
#include "games/hockey/scene/TableAnchor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/ParticleSystem.h"
#include "platform/gfx/Sprite.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Placement.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "shell/ShellHooks.h"

namespace twelve {

using namespace hockey;

namespace {

// ---- the table, in world units (one unit is 100 pixels of the art) ----
constexpr float kCameraY = -0.4f;     // the table sits a little high, clear of the banner at the bottom
constexpr float kHalfWidth = 2.9f;    // the ice, wall to wall
// The whole ice is 5.8 by 9.8 units, centred on the origin, so y = 0 is the centre line that the
// touch routing relies on.
constexpr float kHalfHeight = 4.9f;   // goal line to goal line
constexpr float kGoalHalf = 1.0f;     // half the goal mouth
// Deeper than the puck's 0.6 diameter, so the puck is wholly behind the line before it touches the
// goal collider.
constexpr float kPocket = 0.8f;       // how deep the goal pocket runs behind the line
constexpr float kWall = 1.0f;         // wall thickness, outside the ice
// Also sets the inset of the paddle rectangles and the scale of the paddle art, so changing it
// keeps all three in step.
constexpr float kPaddleRadius = 0.5f;
constexpr float kPuckRadius = 0.3f;
constexpr float kPuckMaxSpeed = 15;
constexpr float kAiSpeed = 15;        // used for a difficulty outside the three levels
constexpr float kPuckBounce = 0.9f;
constexpr float kPuckDrag = 0.25f;
constexpr float kWallBounce = 0.6f;
constexpr float kPaddleBounce = 0.5f;
constexpr float kArtPixelsPerUnit = 100;

// Draw order of the world.
constexpr int kOrderRink = 0, kOrderPuck = 4, kOrderPaddle = 5, kOrderSpark = 8;

const Color kAccent = Style::GameAccent(2);
const Color kBlue = Style::Rgb(0x3B82F6);
const Color kRed = Style::Rgb(0xF43F5E);
const Color kViolet = Style::Rgb(0x7C3AED);
const Color kCardDark = Style::Rgb(0x164E63);

// Pixels per unit fix the size in the world: an image 128 pixels wide at 128 per unit spans one
// unit.
SpritePtr Art(const std::string& file, float pixelsPerUnit) {
  return Sprite::FromFile("hockey/" + file)->WithPixelsPerUnit(pixelsPerUnit);
}
SpritePtr Icon(const std::string& file, float size) { return UI::Icon("hockey/" + file, size); }

// The position is local to the parent; it equals table coordinates only while the parent stays at
// the origin.
GameObject* Child(const std::string& name, GameObject* parent, Vec2 at) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = at;
  return go;
}

void Draw(GameObject* go, SpritePtr sprite, int order) {
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->sortingOrder = order;
}

// A static wall or goal: a tagged box collider with no body.
void Wall(GameObject* table, const std::string& tag, Vec2 centre, Vec2 size) {
  // The tag doubles as the object's name. ClassifyContact compares these exact strings, so a
  // renamed tag must change there too, or the contact is classified as None.
  GameObject* go = Child(tag, table, centre);
  go->tag = tag;
  auto* box = go->AddComponent<BoxCollider2D>();
  box->size = size;
  box->bounciness = kWallBounce;
  // Without friction a glancing hit keeps the puck's speed along the wall; only the bounce across
  // it loses energy.
  box->friction = 0;
}

// A holder whose four children mark up y, down y, left x and right x.
GameObject* BoundaryHolder(GameObject* table, const std::string& name, float up, float down, float left, float right) {
  GameObject* holder = Child(name, table, {});
  // ReadBoundary takes these children by index, so their order must stay up, down, left, right.
  Child("Up", holder, {0, up});
  Child("Down", holder, {0, down});
  Child("Left", holder, {left, 0});
  Child("Right", holder, {right, 0});
  return holder;
}

Rigidbody2D* Paddle(GameObject* table, const std::string& name, const std::string& tag, Vec2 at, const char* art) {
  GameObject* go = Child(name, table, at);
  go->tag = tag;
  // 128 / (2 * 0.5) is 128 pixels per unit, so a 128-pixel image is as wide as the collider.
  Draw(go, Art(art, 128 / (2 * kPaddleRadius)), kOrderPaddle);
  auto* circle = go->AddComponent<CircleCollider2D>();
  circle->radius = kPaddleRadius;
  circle->bounciness = kPaddleBounce;
  circle->friction = 0;
  auto* rb = go->AddComponent<Rigidbody2D>();
  // A kinematic body goes where MovePosition sends it and is not pushed back by the puck.
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  return rb;
}

// Returns a recipe, not an object: the lambda furnishes each spark when the prefab is
// instantiated.
Prefab SparkTemplate() {
  return {"Spark", [](GameObject* go) {
            auto* ps = go->AddComponent<ParticleSystem>();
            ps->burstCount = 18;
            ps->duration = 0.35f;
            // With speeds of 2 to 5, a particle flies between 0.4 and 1.75 units before it dies,
            // so the burst stays near the wall.
            ps->startLifetimeMin = 0.2f;
            ps->startLifetimeMax = 0.35f;
            ps->startSpeedMin = 2;
            ps->startSpeedMax = 5;
            ps->startSizeMin = 0.14f;
            ps->startSizeMax = 0.26f;
            ps->spread = 120;
            ps->startColor = Style::Rgb(0xFACC15);
            ps->startColorB = Style::Rgb(0xF97316);
            ps->sortingOrder = kOrderSpark;
            // Switches the spark object off when the particles stop playing.
            go->AddComponent<HockeySpark>();
          }};
}

// Everything is parented to the Game object, so activating or hiding that one object does the same
// for the whole table. The reach holders are made before the paddles and the puck before the
// computer script, because the later pieces store references to the earlier ones.
void MakeTable(GameObject* game, HockeyController* controller, ScoreScript* score) {
  Draw(Child("Rink", game, {}), Art("rink.svg", kArtPixelsPerUnit), kOrderRink);

  // 2.9 + 0.5 = 3.4 is the wall's centre, which puts its inner face exactly on the edge of the ice
  // at 2.9.
  const float sideX = kHalfWidth + kWall / 2;
  // 2 * (4.9 + 0.8 + 1) = 13.4, so the side walls reach 6.7 up and down, level with the back of
  // the goals, and close the corners.
  const float wallHeight = 2 * (kHalfHeight + kPocket + kWall);
  Wall(game, "GoTrai", {-sideX, 0}, {kWall, wallHeight});
  Wall(game, "GoPhai", {sideX, 0}, {kWall, wallHeight});
  // The end walls run from the goal mouth to the side walls, deep enough to form the pocket's sides.
  const float endWidth = kHalfWidth + kWall - kGoalHalf;
  // The width is 2.9 and the centre 1 + 1.45 = 2.45, so each piece runs from 1.0 at the goal mouth
  // to 3.9 at the outer side of the wall.
  const float endX = kGoalHalf + endWidth / 2;
  // 4.9 + 0.9 = 5.8 with a height of 1.8 covers 4.9 to 6.7, from the goal line to the back of the
  // goal.
  const float endY = kHalfHeight + (kPocket + kWall) / 2;
  for (float x : {-endX, endX}) {
    Wall(game, "GoTren", {x, endY}, {endWidth, kPocket + kWall});
    Wall(game, "GoDuoi", {x, -endY}, {endWidth, kPocket + kWall});
  }
  // The centre is at 6.2 and the front face at 5.7, the back of the pocket.
  const float goalY = kHalfHeight + kPocket + kWall / 2;
  // The extra 0.2 overlaps the end walls by 0.1 on each side, leaving no gap in the pocket's
  // corners. This goal is at the top, so a puck in it scores for player 1.
  Wall(game, "Player2Goal", {0, goalY}, {2 * kGoalHalf + 0.2f, kWall});
  Wall(game, "Player1Goal", {0, -goalY}, {2 * kGoalHalf + 0.2f, kWall});

  // The rectangles bound the paddle's centre, so they are inset by a radius: 2.4 across and 4.4
  // along, where the rim just meets the wall.
  const float reachX = kHalfWidth - kPaddleRadius;
  const float reachY = kHalfHeight - kPaddleRadius;
  // From -0.5 down to -4.4: the rim can touch the centre line but not cross it. The top rectangle
  // mirrors this.
  GameObject* bottomReach = BoundaryHolder(game, "Player1Boundary", -kPaddleRadius, -reachY, -reachX, reachX);
  GameObject* topReach = BoundaryHolder(game, "Player2Boundary", reachY, kPaddleRadius, -reachX, reachX);
  // The computer's test area for the puck is the full top half, 0 to 4.9, with no inset for a
  // radius.
  GameObject* topHalf = BoundaryHolder(game, "PuckBoundary", kHalfHeight, 0, -kHalfWidth, kHalfWidth);

  Rigidbody2D* p1 = Paddle(game, "Player1", "Player1", {0, -3.6f}, "paddle_blue.svg");
  auto* move1 = p1->gameObject()->AddComponent<PlayerMovement>();
  // Has to be set before PlayerMovement::Start, which reads the holder once and keeps the numbers.
  move1->BoundaryHolder = bottomReach;
  controller->Player1Controller = move1;

  Rigidbody2D* p2 = Paddle(game, "Player2", "Player2", {0, 3.6f}, "paddle_red.svg");
  auto* move2 = p2->gameObject()->AddComponent<PlayerMovement>();
  move2->BoundaryHolder = topReach;
  // The top paddle carries two drivers, this one and the AiScript added below. PlayGame enables
  // the one that fits the match.
  move2->SetEnabled(false);
  controller->Player2Controller = move2;

  // The opening place is the same as ResetPlace gives after a goal for the top side, in player 1's
  // half.
  GameObject* puckObject = Child("Puck", game, {0, -1});
  puckObject->tag = "Puck";
  // 128 / 0.6 is about 213 pixels per unit, which fits a 128-pixel image to the puck's collider.
  Draw(puckObject, Art("puck.svg", 128 / (2 * kPuckRadius)), kOrderPuck);
  auto* circle = puckObject->AddComponent<CircleCollider2D>();
  circle->radius = kPuckRadius;
  circle->bounciness = kPuckBounce;
  circle->friction = 0;
  auto* puckBody = puckObject->AddComponent<Rigidbody2D>();
  // The table is seen from above, so gravity would pull the puck towards the bottom goal.
  puckBody->SetGravityScale(0);
  puckBody->SetDrag(kPuckDrag);
  puckBody->SetMass(0.2f);
  puckBody->SetFreezeRotation(true);
  // At up to 15 units a second, checking only the end of each step could let the puck jump past a
  // thin overlap; continuous detection sweeps its path.
  puckBody->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
  auto* puck = puckObject->AddComponent<PuckScript>();
  puck->MaxSpeed = kPuckMaxSpeed;
  puck->ScoreScriptInstance = score;
  puck->Effect = SparkTemplate();
  // Sparks live under the table, so they are hidden along with it.
  puck->EffectParent = Child("Sparks", game, {});
  controller->PuckScriptInstance = puck;

  // Sits on the same object as the second PlayerMovement and so moves the same body.
  auto* ai = p2->gameObject()->AddComponent<AiScript>();
  ai->MaxMovementSpeed = kAiSpeed;
  ai->Puck = puckBody;
  ai->PlayerBoundaryHolder = topReach;
  ai->PuckBoundaryHolder = topHalf;
  controller->Ai = ai;
}

// The button handlers keep a raw controller pointer, so the controller must live as long as the
// menu does.
void MakeMenu(GameObject* safe, HockeyController* controller) {
  GameObject* go = UI::MakeStretched(safe, "MapUI");
  controller->MapUI = go;
  UI::MakeGradientBackground(go, Style::Rgb(0x083344), Style::Rgb(0x1E1B4B));
  Button* back = UI::MakeRoundButton(go, "ButtonBack", Icon("back.svg", 48), kViolet, {70, -70}, UI::Anchor::TopLeft);
  back->onClick.AddListener([controller] { controller->OnButtonBackHome(); });
  Button* settings = UI::MakeRoundButton(go, "ButtonSetting", UI::Icon("common/icons/settings.svg", 64), kViolet,
                                         {-70, -70}, UI::Anchor::TopRight);
  // Opens the shell's settings directly; the controller's OnButtonSetting opens the pause popup
  // instead and belongs to the match button of the same name.
  settings->onClick.AddListener([] { ShellHooks::ShowSetting(); });

  UI::MakeImage(go, "Logo", UI::Icon("common/icons/hockey.svg", 256), {0, 300}, {220, 220});
  UI::MakeLabel(go, "AIR HOCKEY", {0, 130}, {640, 80}, Style::TitleSize, Style::TextOnDark, true);
  UI::MakeLabel(go, "First to 5 goals beats the computer", {0, 70}, {640, 40}, Style::BodySize, Style::TextOnDarkSoft);
  UI::MakeImage(go, "PaddleBlue", Icon("paddle_blue.svg", 128), {-120, -60}, {110, 110});
  UI::MakeImage(go, "PuckArt", Icon("puck.svg", 128), {0, -40}, {64, 64});
  UI::MakeImage(go, "PaddleRed", Icon("paddle_red.svg", 128), {120, -60}, {110, 110});
  // Only opens the chooser. The match starts from the callback that the controller registered in
  // Awake, after the level has its own callback.
  UI::MakePillButton(go, "ButtonPvE", "VS COMPUTER", kAccent, {0, -210}, {440, 96})->onClick.AddListener([controller] {
    controller->SelectDiff();
  });
  // No difficulty is needed here, so the match starts at once.
  UI::MakePillButton(go, "ButtonPvP", "TWO PLAYERS", kBlue, {0, -330}, {440, 96})->onClick.AddListener([controller] {
    controller->PlayGame(2);
  });
}

// The in-match buttons and scores sit on the table's side frames, level with the centre line.
void MakeMatchCanvas(GameObject* canvas, HockeyController* controller, ScoreScript* score) {
  GameObject* go = UI::MakeStretched(canvas, "CanvasWorldGame");
  controller->CanvasWorldGame = go;
  // 2.9 + 0.46 = 3.36, just outside the ice, with the buttons on the left and the scores on the
  // right.
  const float frameX = kHalfWidth + 0.46f;
  // Ties a canvas item to a world point plus an offset. The direct LateUpdate call runs the anchor
  // once while building, without waiting for the first frame.
  auto anchor = [](Component* c, Vec2 world, Vec2 offset) {
    auto* a = c->gameObject()->AddComponent<TableAnchor>();
    a->world = world;
    a->offset = offset;
    a->LateUpdate();
  };
  Button* pause = UI::MakeRoundButton(go, "ButtonSetting", Icon("pause.svg", 48), kViolet, {}, UI::Anchor::Centre, 80);
  pause->onClick.AddListener([controller] { controller->OnButtonSetting(); });
  anchor(pause, {-frameX, 0}, {0, 60});
  Button* reset = UI::MakeRoundButton(go, "ButtonReset", Icon("restart.svg", 48), kAccent, {}, UI::Anchor::Centre, 80);
  reset->onClick.AddListener([controller] { controller->ResetGame(); });
  anchor(reset, {-frameX, 0}, {0, -60});
  // Captures by reference, which is sound only because it is called before this function returns.
  // The chip is anchored and the label follows as its child.
  auto scoreLabel = [&](const std::string& name, float dy, Color colour) {
    GameObject* chip = UI::MakePanel(go, {76, 96}, colour);
    chip->name = name + "Chip";
    anchor(chip->transform(), {frameX, 0}, {0, dy});
    Text* t = UI::MakeLabel(chip, "0", {}, {72, 80}, Style::HeaderSize + 8, Style::TextOnDark, true);
    t->gameObject()->name = name;
    t->mono = true;
    return t;
  };
  // The computer's or top player's score sits above the centre line in red, player 1's below it in
  // blue, matching the paddles.
  score->AiScoreTxt = scoreLabel("AiScore", 70, kRed);
  score->PlayerScoreTxt = scoreLabel("PlayerScore", -70, kBlue);
  // Stays hidden behind the menu stage until PlayGame shows it.
  go->SetActive(false);
}

PauseHockey* MakePause(GameObject* canvas) {
  auto* popup = PopupFrame::MakePopup<PauseHockey>(canvas, "PopupPause");
  GameObject* panel = UI::MakePanel(popup->gameObject(), {560, 600}, kCardDark);
  panel->name = "Panel";
  PopupFrame::RaiseBlocker(popup->Che.get());
  UI::MakeLabel(panel, "PAUSED", {0, 200}, {480, 72}, Style::TitleSize, Style::TextOnDark, true);
  UI::MakePillButton(panel, "ButtonResume", "RESUME", Style::Success, {0, 60}, {400, 96})->onClick.AddListener([popup] {
    popup->OnButtonResume();
  });
  // Ends in a reload of the Hockey scene, which is built with the table hidden and the menu
  // showing.
  UI::MakePillButton(panel, "ButtonBack", "MENU", kAccent, {0, -60}, {400, 96})->onClick.AddListener([popup] {
    popup->OnButtonBack();
  });
  UI::MakePillButton(panel, "ButtonHome", "HOME", kViolet, {0, -180}, {400, 96})->onClick.AddListener([popup] {
    popup->OnButtonHome();
  });
  // Built hidden; the controller's OnButtonSetting calls Show on it.
  popup->gameObject()->SetActive(false);
  return popup;
}

ResultHockey* MakeResult(GameObject* canvas) {
  auto* popup = PopupFrame::MakePopup<ResultHockey>(canvas, "PopupResult");
  GameObject* panel = UI::MakePanel(popup->gameObject(), {600, 720}, kCardDark);
  panel->name = "Panel";
  PopupFrame::RaiseBlocker(popup->Che.get());
  popup->BoardWin = UI::MakeImage(panel, "BoardWin", Icon("trophy.svg", 220), {0, 170}, {220, 220})->gameObject();
  // Occupies exactly the same place as BoardWin, so the two must not be active together.
  popup->BoardLose = UI::MakeImage(panel, "BoardLose", Icon("shield.svg", 220), {0, 170}, {220, 220})->gameObject();
  Text* text = UI::MakeLabel(panel, "", {0, 10}, {540, 72}, Style::TitleSize, Style::TextOnDark, true);
  text->gameObject()->name = "TextResult";
  popup->TextResult = text;
  Button* next = UI::MakePillButton(panel, "ButtonNext", "PLAY AGAIN", Style::Success, {0, -120}, {400, 96});
  next->onClick.AddListener([popup] { popup->OnButtonNext(); });
  popup->ButtonNext = next->gameObject();
  // Shares its place with ButtonNext, so only one of the two should be visible for a given result.
  Button* replay = UI::MakePillButton(panel, "ButtonReplay", "REPLAY", kAccent, {0, -120}, {400, 96});
  replay->onClick.AddListener([popup] { popup->OnButtonReplay(); });
  popup->ButtonReplay = replay->gameObject();
  UI::MakePillButton(panel, "ButtonHome", "MENU", kViolet, {0, -240}, {400, 96})->onClick.AddListener([popup] {
    popup->OnButtonHome();
  });
  popup->gameObject()->SetActive(false);
  return popup;
}

}  // namespace

// The camera comes first so that Camera::main can find it when the controller's Awake sizes the
// view. The controller and score follow, because the builders below store references in them or
// wire buttons to them.
void BuildHockeyScene(Scene&) {
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->tag = "MainCamera";
  camObject->transform()->localPosition = {0, kCameraY, -10};
  auto* cam = camObject->AddComponent<Camera>();
  // A starting value; the controller's Awake replaces it with the size for the screen's shape.
  cam->orthographicSize = HockeyController::kCameraSize;
  cam->backgroundColor = Style::Rgb(0x083344);

  GameObject* manager = GameObject::Create("HockeyController");
  auto* controller = manager->AddComponent<HockeyController>();
  auto* score = manager->AddComponent<ScoreScript>();
  controller->ScoreScriptInstance = score;

  GameObject* game = GameObject::Create("Game");
  controller->Game = game;
  MakeTable(game, controller, score);
  // Hidden only after it is fully built; PlayGame activates it.
  game->SetActive(false);

  GameObject* canvas = UI::CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* safe = UI::MakeStretched(canvas, "Safe");
  safe->AddComponent<SafeArea>();
  MakeMenu(safe, controller);
  // Goes on the canvas itself, not under the safe area, since its items are placed from points on
  // the table.
  MakeMatchCanvas(canvas, controller, score);

  GameObject* popups = UI::CreateObject("CanvasPopup");
  // A separate canvas with a high order draws the popups over the menu and the match buttons.
  popups->AddComponent<Canvas>()->sortingOrder = 100;
  controller->Pause = MakePause(popups);
  controller->ResultHockey = MakeResult(popups);
  controller->SelectDiffiCulty = MakeDifficultyChooser(popups, DifficultyGame::Hockey);
}

}  // namespace twelve
