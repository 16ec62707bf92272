/*
 * Runs a level in which blocks are broken from under a ball. PlayGame builds the stack from
 * BuildStack and resets the ball, stars and flags; Update turns a press into Break, which hides a
 * block, scatters chips and, the first time, sets the physics going. ShowResult reads IsWin,
 * stores the next level after a win and opens the result. Blocks and chips find the floor through
 * Instance, and chips are pooled: switched off and reused, not destroyed.
 */
#include "games/hexafall/scene/HexaFallGame.h"

#include <cmath>
#include <string>

#include "games/common/scene/PlatformRandom.h"
#include "games/hexafall/rules/Burst.h"
#include "games/hexafall/scene/PlayerHexa.h"
#include "games/hexafall/scene/ResultHexaFall.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/gfx/Camera.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"
#include "platform/input/Physics2DQuery.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsController.h"
#include "shell/SettingController.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::hexafall {

Ref<HexaFallGame> HexaFallGame::Instance;

namespace {
SoundController* Sounds() { return SoundController::Instance.get(); }
}  // namespace

// ---- BlockHexa ----

void BlockHexa::GameIsReady() {
  if (Rigidbody2D* b = Rigi.get()) b->SetBodyType(RigidbodyType2D::Static);
}

void BlockHexa::GameIsStart() {
  if (Rigidbody2D* b = Rigi.get()) b->SetBodyType(RigidbodyType2D::Dynamic);
}

void BlockHexa::SetColour(Color c) {
  for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) r->color = c;
}

void BlockHexa::Update() {
  HexaFallGame* game = HexaFallGame::Instance.get();
  if (!game || !Rigi.get()) return;
  // Fallen far below the floor: its body goes, so it stops where it is.
  if (transform()->position().y < game->FloorY() - 5) Destroy(Rigi.get());
}

void EffectHexa::Update() {
  HexaFallGame* game = HexaFallGame::Instance.get();
  // Switching a chip off returns it to the pool that GetAParticle searches.
  if (game && transform()->position().y < game->FloorY() - 5) gameObject()->SetActive(false);
}

// ---- HexaFallGame ----

void HexaFallGame::Awake() {
  // A controller of an earlier visit that is gone no longer holds the field.
  if (!Instance) Instance = this;
}

void HexaFallGame::OnDestroy() {
  // Awake keeps an existing holder, so a second controller may not own the field and must then
  // leave it alone.
  if (Instance.get() == this) Instance = nullptr;
}

float HexaFallGame::FloorY() const {
  GameObject* floor = BottomPanel.get();
  // Without a floor object this gives the height PlayGame would set for it: with ySpace 0 and 10
  // rows, -5.
  return floor ? floor->transform()->position().y : ySpace - RowBoard * 0.5f;
}

void HexaFallGame::Start() {
  Level = Prefs::GetInt("LevelHexa", 0);
  if (Level < 0) {
    Log::Warning("Hexa fall: stored level " + std::to_string(Level) + " is negative; playing from the first");
    Level = 0;
  }
  PlayGame();
}

void HexaFallGame::PlayGame() {
  FirstTouch = false;
  ColumnBoard = kColumns;
  RowBoard = RowsForLevel(Level);
  if (AnalyticsController* a = AnalyticsController::Instance.get()) a->LogEvent("Play_HexaFall");
  if (Text* t = TextLevel.get()) t->text = "LEVEL " + std::to_string(Level + 1);
  if (Camera* cam = Camera::main()) cam->transform()->SetPosition({0, 0, -10});
  for (auto& b : ListCreateHexa)
    if (BlockHexa* block = b.get()) Destroy(block->gameObject());
  ListCreateHexa.clear();

  common::PlatformRandom random;
  GameObject* parent = ParentHexa.get() ? ParentHexa->gameObject() : gameObject();
  for (const PlacedBlock& p : BuildStack(RowBoard, random, &Board)) {
    // A shape without a prefab is skipped, though its cells stay marked in Board.
    if (p.shape < 0 || p.shape >= static_cast<int>(ListHexa.size()) || !ListHexa[p.shape]) continue;
    GameObject* go = GameObject::Instantiate(ListHexa[p.shape], parent);
    auto* block = go->GetComponent<BlockHexa>();
    if (!block) continue;
    block->row = p.row;
    block->column = p.column;
    if (!ColorHexa.empty()) block->SetColour(ColorHexa[Random::Range(0, static_cast<int>(ColorHexa.size()))]);
    // Centres the columns: column 0 lands at x = -2 and column 4 at 2. With 10 rows the top row
    // sits at ySpace + 5 and the bottom one at ySpace - 4.
    go->transform()->localPosition = {0.5f - ColumnBoard * 0.5f + p.column, ySpace + RowBoard * 0.5f - p.row, 0};
    ListCreateHexa.emplace_back(block);
  }
  for (size_t k = 0; k < StarCanh.size(); ++k) {
    if (GameObject* star = StarCanh[k].get()) {
      // With 10 rows the first three stars stand at ySpace - 2.5, ySpace and ySpace + 2.5, so they
      // spread out as the stack grows.
      star->transform()->SetPosition({0, ySpace + (0.25f * k - 0.25f) * RowBoard, 0});
      star->SetActive(true);
    }
    if (k < StarScore.size())
      if (GameObject* mark = StarScore[k].get()) mark->SetActive(false);
  }
  if (PlayerHexa* ball = Player.get()) ball->ResetForLevel({0, ySpace + RowBoard * 0.5f + 1.5f, 0});
  if (GameObject* floor = BottomPanel.get()) floor->transform()->localPosition = {0, ySpace - RowBoard * 0.5f, 0};
  CheckWin = IsLose = IsWin = false;
  if (GameObject* fx = EffectResult.get()) fx->SetActive(false);
}

void HexaFallGame::Update() {
  if (IsWin || IsLose || !Input::GetMouseButtonDown(0)) return;
  SettingController* settings = SettingController::Instance.get();
  // A press meant for the open settings must not break a block behind them.
  if (settings && settings->gameObject()->activeInHierarchy()) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  Vec3 screen = Input::mousePosition();
  Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  Collider2D* hit = Physics2DQuery::OverlapPoint({w.x, w.y}, LayerRay, false);
  if (!hit) return;
  if (BlockHexa* block = hit->GetComponentInParent<BlockHexa>()) Break(block);
}

void HexaFallGame::Break(BlockHexa* block) {
  // A block already hidden is refused, so it cannot burst twice.
  if (!block || !block->gameObject()->activeSelf()) return;
  SpawnEffect(block);
  block->gameObject()->SetActive(false);
  SettingController::Haptic();
  if (SoundController* s = Sounds()) s->PlaySoundBreakBlock();
  // Only the first break of a level frees the ball and the blocks; FirstTouch stays set until
  // PlayGame clears it.
  if (!FirstTouch) {
    FirstTouch = true;
    if (PlayerHexa* ball = Player.get()) ball->Release();
    for (auto& b : ListCreateHexa)
      if (BlockHexa* other = b.get()) other->GameIsStart();
  }
}

void HexaFallGame::SpawnEffect(BlockHexa* b) {
  if (!b || !EffectParticle) return;
  SpriteRenderer* image = b->ImageBlock.get();
  Vec3 c = image ? image->transform()->position() : b->transform()->position();
  std::vector<BoxCollider2D*> boxes = b->gameObject()->GetComponentsInChildren<BoxCollider2D>(true);
  Color tone = image ? image->color : Color::White();
  auto inside = [&](int k, Point p) {
    // The block's boxes hold the point, whether or not they are live now.
    BoxCollider2D* box = boxes[k];
    // Measured in the box's own space, so a block that has tipped over is still tested along its
    // sides. A box 1 wide holds points from -0.5 to 0.5 about its offset, edges included.
    Vec3 local = box->transform()->InverseTransformPoint({p.x, p.y, 0});
    Vec2 d{local.x - box->offset.x, local.y - box->offset.y};
    return std::fabs(d.x) <= box->size.x / 2 && std::fabs(d.y) <= box->size.y / 2;
  };
  for (const Point& p : BurstPoints(static_cast<int>(numberCircle), c.x, c.y, static_cast<int>(boxes.size()), inside)) {
    GameObject* chip = GetAParticle();
    if (!chip) return;
    // Must come before the next GetAParticle call, which could otherwise hand out the same chip
    // again.
    chip->SetActive(true);
    chip->transform()->SetPosition({p.x, p.y, c.z});
    float s = Random::Range(0.05f, 0.2f);
    chip->transform()->localScale = {s, s, 1};
    if (auto* r = chip->GetComponent<SpriteRenderer>()) r->color = tone;
    if (auto* body = chip->GetComponent<Rigidbody2D>()) {
      body->SetPosition({p.x, p.y});
      // A reused chip may still carry the speed of its last fall.
      body->SetVelocity({0, 0});
      body->AddForce({Random::Range(-forceM / 10, forceM / 10), Random::Range(-forceM / 2, forceM / 2)});
    }
  }
}

GameObject* HexaFallGame::GetAParticle() {
  // The pool grows only when no chip is free, and PlayGame does not empty it, so its size follows
  // the most chips in use at once.
  for (auto& p : ListEffectParticle)
    if (GameObject* g = p.get(); g && !g->activeSelf()) return g;
  GameObject* parent = ParticleParent.get() ? ParticleParent->gameObject() : gameObject();
  GameObject* copy = GameObject::Instantiate(EffectParticle, parent);
  ListEffectParticle.emplace_back(copy);
  return copy;
}

void HexaFallGame::ShowResult() { StartResult(); }

void HexaFallGame::StartResult() { StartCoroutine(DelayShowResult()); }

Routine HexaFallGame::DelayShowResult() {
  // Copied because PlayGame may clear IsWin during the half-second wait, and the result must still
  // report the win.
  bool won = IsWin;
  if (won) {
    ++Level;
    // Set before the wait, so the new level does not depend on the effect playing out. Each call
    // on a won level raises it again, so ShowResult must be called once per win.
    Prefs::SetInt("LevelHexa", Level);
    if (GameObject* fx = EffectResult.get()) fx->SetActive(true);
    co_await WaitForSeconds{0.5};
  }
  if (ResultHexaFall* r = ResultHexa.get()) r->OnGameOver(won ? 1 : 0, "");
}

void HexaFallGame::OnButtonBack() {
  if (SoundController* s = Sounds()) s->PlaySoundClick();
  ShellHooks::GoHome(false);
}

void HexaFallGame::OnButtonSetting() {
  if (SoundController* s = Sounds()) s->PlaySoundClick();
  ShellHooks::ShowSetting();
}

}  // namespace twelve::hexafall
