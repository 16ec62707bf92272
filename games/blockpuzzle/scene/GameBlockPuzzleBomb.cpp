// The bomb power and its diamond gauge (see GameBlockPuzzle.h). A move that clears lines earns one
// diamond; at ten the bomb button empties the whole board, scoring a point a cell.
#include "games/blockpuzzle/scene/DestroyBlock.h"
#include "games/blockpuzzle/scene/GameBlockPuzzle.h"
#include "games/blockpuzzle/scene/GameDataManager.h"
#include "games/common/scene/BurstEffect.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/SoundController.h"

namespace twelve::blockpuzzle {

namespace {

// Gives null for a missing parent as well as for a path that Find does not resolve, so a caller
// with one test can skip the visual part and still run its counters and timers.
GameObject* Child(const Ref<GameObject>& parent, const char* path) {
  if (!parent) return nullptr;
  Transform* t = parent->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

}  // namespace

// Has to follow each change of totalDiamond, as nothing else redraws the gauge. With 4 of 10
// diamonds the label reads "4/10" and the fill is 0.4; the cast keeps the division from being done
// in integers, which would give 0.
void GameBlockPuzzle::ShowDiamondCount() {
  if (GameObject* count = Child(btnUndo, "CountDiamond"))
    if (Text* t = count->GetComponent<Text>()) t->text = std::to_string(totalDiamond) + "/" + std::to_string(kMaxDiamonds);
  if (GameObject* fill = Child(btnUndo, "Bomb/Background"))
    if (Image* img = fill->GetComponent<Image>()) img->fillAmount = static_cast<float>(totalDiamond) / kMaxDiamonds;
}

void GameBlockPuzzle::OnButtonBomb() {
  // UseBomb repeats none of these tests, so a new caller has to make them itself.
  if (IsEndGame || IsPause || blockSelected || totalDiamond < kMaxDiamonds) return;
  if (SoundController* s = SoundController::Instance.get()) s->PlaySoundClick();
  UseBomb();
}

void GameBlockPuzzle::UseBomb() { StartCoroutine(UseBombRoutine()); }

Routine GameBlockPuzzle::UseBombRoutine() {
  // The gauge is spent before the first wait, so a second press during the animation fails the
  // button's full-gauge test.
  totalDiamond = 0;
  ShowDiamondCount();
  GameObject* effect = Child(btnUndo, "EffectBomb");
  if (effect) {
    effect->SetActive(true);
    // The previous run ended with this alpha at 0.
    if (Image* img = effect->GetComponent<Image>()) img->color.a = 1;
  }
  // Update takes over from here: it lowers the effect by 500 units a second while isBomb is set
  // and stops by itself after about one second.
  timeBomb = 0;
  isBomb = true;
  co_await WaitForSeconds(0.9);
  if (effect)
    if (Image* img = effect->GetComponent<Image>()) img->color.a = 0;
  if (explosionEffect) explosionEffect->Play();
  co_await WaitForSeconds(2.5);
  // By now about 3.4 seconds have passed and Update's one-second drop is over, so the start
  // position set here stays put for the next bomb.
  if (effect) UI::RectOf(effect)->anchoredPosition = {-342, 0};
  BlockManager* board = Board();
  GameDataManager* keeper = GameDataManager::instance.get();
  int emptied = 0;
  // Without a layer there are no falling copies, but the cells are still emptied and scored.
  GameObject* layer = sampleBlock ? sampleBlock->parent() : nullptr;
  for (int r = 0; board && r < kBoardSide; ++r)
    for (int c = 0; c < kBoardSide; ++c) {
      BlockData* d = board->Cell(r, c);
      if (!d || !d->isFilled || !d->block) continue;
      if (layer) {
        GameObject* box = GameObject::Create<RectTransform>("BoxFalling", layer);
        UI::RectOf(box)->sizeDelta = UI::RectOf(d->block.get())->sizeDelta;
        box->transform()->SetPosition(d->block->transform()->position());
        Image* img = box->AddComponent<Image>();
        img->sprite = d->block->sprite;
        img->raycastTarget = false;
        // The delay grows with the cells emptied so far, row by row: the first copy starts at
        // once, the fifth after 0.04 seconds.
        box->AddComponent<DestroyBlock>()->DelayTime = 0.01f * emptied;
      }
      d->block->color = blockColor;
      d->isFilled = false;
      d->spriteId = kEmptySprite;
      if (keeper) keeper->createBlockElement(r, c, kEmptySprite);
      ++emptied;
    }
  // The false flag leaves out the floating gain text and, with it, the tutorial step that
  // UpdateScore takes in the same branch.
  StartCoroutine(UpdateScore(emptied, 0, Vec3{}, false));
  if (keeper) keeper->SaveCurrentGame();
  // An emptied board takes every piece again.
  CheckForRestObjectPlacing();
}

// CheckForRowColumn calls this once for a move, however many lines it cleared. A full gauge
// neither grows nor plays the effect.
void GameBlockPuzzle::BonusDiamond() {
  if (totalDiamond >= kMaxDiamonds) return;
  ++totalDiamond;
  ShowDiamondCount();
  StartCoroutine(DiamondEffect(1, Vec3{}));
}

Routine GameBlockPuzzle::DiamondEffect(int amount, Vec3 position) {
  co_await WaitForSeconds(0.1);
  if (GameObject* gain = addDiamond.get()) {
    gain->SetActive(true);
    if (Text* t = gain->GetComponentInChildren<Text>(true)) t->text = "+" + std::to_string(amount);
    if (Transform* img = gain->transform()->Find("imgDiamond")) img->gameObject()->SetActive(true);
    // Update leaves the scale well below 1 at the end of a run, so each run starts by restoring
    // it.
    gain->transform()->localScale = {1, 1, 1};
    UI::RectOf(gain)->anchoredPosition = {position.x * 113.6f, position.y * 113.6f};
  }
  timeDia = 0;
  isEffectDiamond = true;
  co_await WaitForSeconds(0.005);
}

void GameBlockPuzzle::HidePopup() {
  for (const char* name : {"PopupBomb1", "PopupBomb2"})
    if (GameObject* popup = Child(btnUndo, name)) StartCoroutine(SlideOut(popup));
}

Routine GameBlockPuzzle::SlideOut(GameObject* popup) {
  // The popup is tested again after each frame, as it may be destroyed while the routine waits.
  Ref<GameObject> keep(popup);
  while (keep && UI::RectOf(keep.get())->anchoredPosition.x > -630.1024f) {
    // The step is per frame: from x = 0 the 50th step reaches -640, passes the limit and ends the
    // loop.
    UI::RectOf(keep.get())->anchoredPosition.x -= 12.8f;
    co_await NextFrame{};
  }
  if (keep) keep->SetActive(false);
}

void GameBlockPuzzle::Update() {
  const float dt = Time::deltaTime();
  if (isBomb) {
    if (timeBomb < 1) {
      timeBomb += dt;
      if (GameObject* effect = Child(btnUndo, "EffectBomb")) UI::RectOf(effect)->anchoredPosition.y -= 500 * dt;
    } else {
      isBomb = false;
    }
  }
  if (isEffectDiamond) {
    GameObject* gain = addDiamond.get();
    if (timeDia < 1 && gain) {
      timeDia += dt;
      const float t = timeDia;
      RectTransform* rt = UI::RectOf(gain);
      const Vec2 target{323, 500};
      // The share of the remaining distance covered in a frame grows with time, 0.1 at half a
      // second and about 0.2 at the end, so the gain starts slowly and then speeds up.
      const float f = std::clamp(t / 5, 0.0f, 1.0f);
      rt->anchoredPosition = rt->anchoredPosition + (target - rt->anchoredPosition) * f;
      Vec3& s = gain->transform()->localScale;
      // From 1 the scale rises to about 1.25 in the first quarter second, then falls to about 0.31
      // by the end.
      if (t < 0.25f) s = {s.x + dt, s.y + dt, s.z};
      else if (t < 1) s = {s.x - 1.25f * dt, s.y - 1.25f * dt, s.z};
    } else {
      isEffectDiamond = false;
      if (gain) gain->SetActive(false);
    }
  }
}

}  // namespace twelve::blockpuzzle
