/*
 * Keeps the board, score, gifts and phase of a game and resolves merges. Start builds the cell
 * views, and LoadGame resumes a stored game or opens a new one. A drop queues its cells in
 * ListCheckMerge; CheckMerge starts MergeRoutine for the first cell with a group of three or more,
 * and the routine calls CheckMerge again, so chains run one group at a time until the queue is
 * empty and the end test follows. SetCell changes the board and the store together, while the
 * views are updated separately. The phase decides whether merges, the continue offer or the result
 * may go ahead.
 */
#include "games/dicemerge/scene/GameKrestal.h"

#include <algorithm>
#include <cmath>

#include "games/dicemerge/rules/StoredGame.h"
#include "games/dicemerge/scene/BlockKrestal.h"
#include "games/dicemerge/scene/BlockKrestalSpawn.h"
#include "games/dicemerge/scene/GrowFade.h"
#include "games/dicemerge/scene/PopupContinue.h"
#include "games/dicemerge/scene/ResultKrestal.h"
#include "games/dicemerge/scene/StarEffect.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/gfx/Camera.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/PluginController.h"
#include "services/RewardReceivers.h"
#include "shell/SettingController.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::dicemerge {

Ref<GameKrestal> GameKrestal::Instance;
bool GameKrestal::RecoveredOnce = false;

namespace {

constexpr float kBounceTime = 0.15f;
constexpr float kClearStep = 0.05f;
const Vec3 kFakePocketStart{0.37f, -3.3f, -0.37f};

SoundController* Sounds() { return SoundController::Instance.get(); }

int ReadInt(const std::string& key, int fallback) { return Prefs::GetInt(key, fallback); }

}  // namespace

void GameKrestal::Awake() {
  Instance = this;
  Time::SetTargetFrameRate(60);
  // Reward() asks for a video under the same id. HelpGame tests the phase itself, so a reward that
  // comes at another moment changes nothing.
  RewardReceivers::Set(RewardId::KrestalContinue, this, [this] { HelpGame(); });
}

void GameKrestal::OnDestroy() {
  // Another game object may have taken over Instance by now, and clearing it then would cut that
  // one off.
  if (Instance.get() == this) Instance = nullptr;
}

SpritePtr GameKrestal::DiceSprite(int index) const {
  // An index outside the first list gives nullptr instead of reading past its end.
  if (ListDice.empty() || index < 0 || index >= static_cast<int>(ListDice[0].size())) return nullptr;
  return ListDice[0][index];
}

// Counts how often a value was shown, not how many such dice lie on the board: nothing is taken
// off when a die leaves, and ResetGame clears the tally.
void GameKrestal::CountShown(int v) {
  if (v >= 0 && v < static_cast<int>(Dem.size())) ++Dem[v];
}

Cell GameKrestal::CellOfWorldPoint(Vec3 world) const {
  Transform* parent = ParentBlock.get();
  if (!parent) return kNoCell;
  // The cells are laid out in the parent's local space, so the point is converted first and the
  // board may be moved or scaled.
  Vec3 local = parent->InverseTransformPoint(world);
  return CellAt(local.x, local.y);
}

Vec3 GameKrestal::CellCentreLocal(Cell c) const {
  float x, y;
  CellCentre(c, x, y);
  return {x, y, 0};
}

BlockKrestal* GameKrestal::GetBlockFromVector(Cell c) const {
  if (!DiceBoard::Inside(c)) return nullptr;
  // Views are stored with x as the outer index, so {2, 3} is entry 2 * kSize + 3. BuildViews adds
  // an entry even when a view is missing, which keeps this arithmetic valid.
  size_t i = static_cast<size_t>(c.x * kSize + c.y);
  return i < ListBlock.size() ? ListBlock[i].get() : nullptr;
}

// Writing both at once means a game that is cut off resumes with the same cells. The view is left
// to the caller.
void GameKrestal::SetCell(Cell c, int value) {
  board_.Set(c, value);
  Prefs::SetInt(BoardKey(c), value);
}

void GameKrestal::NewBoardSprites() {
  ListDice.push_back(ListDice1);
  ListDice.push_back(ListDice2);
}

void GameKrestal::BuildViews() {
  GameObject* parent = ParentBlock.get() ? ParentBlock->gameObject() : gameObject();
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      std::string label = std::to_string(x) + " -- " + std::to_string(y);
      Vec3 centre = CellCentreLocal({x, y});
      if (SpritePrefab) {
        GameObject* bg = GameObject::Instantiate(SpritePrefab, parent);
        bg->name = label;
        // The z offsets of 0.5 and -0.5 put the background and the mark on opposite sides of the
        // die.
        bg->transform()->localPosition = centre + Vec3{0, 0, 0.5f};
        auto* r = bg->GetComponent<SpriteRenderer>();
        if (r) r->color = ColorNenToi;
        ListSpriteRender.emplace_back(r);
      }
      if (SpriteMoPrefab) {
        GameObject* mo = GameObject::Instantiate(SpriteMoPrefab, parent);
        mo->name = label;
        mo->transform()->localPosition = centre + Vec3{0, 0, -0.5f};
        auto* r = mo->GetComponent<SpriteRenderer>();
        if (r) r->SetEnabled(false);
        ListSpriteRenderMo.emplace_back(r);
      }
      BlockKrestal* view = nullptr;
      if (BlockPrefab) {
        GameObject* go = GameObject::Instantiate(BlockPrefab, parent);
        go->transform()->localPosition = centre;
        view = go->GetComponent<BlockKrestal>();
      }
      if (view) {
        view->x = x;
        view->y = y;
        // SetBlock, unlike SetNumber, leaves the tally of shown values alone, so building the
        // views does not affect the draws.
        view->SetBlock(board_.At({x, y}));
        if (board_.At({x, y}) == 0) view->SetActive(false);
      }
      ListBlock.emplace_back(view);
    }
}

void GameKrestal::ShowScores() {
  if (Text* t = TextScore.get()) t->text = std::to_string(Score);
  if (Text* t = TextHighScore.get()) t->text = std::to_string(HighScore);
}

void GameKrestal::Start() {
  CountStart = ReadInt("CountStart", 0);
  board_.Clear();
  NewBoardSprites();
  BuildViews();
  Score = ReadInt("ScoreKrestal", 0);
  HighScore = ReadInt("HighScoreKrestal", 0);
  // Equal scores mean the running game already holds the record, so its effect does not play again
  // after a resume.
  IsHighScore = HighScore == Score;
  StepTutorial = ReadInt("StepTutorial", 0);
  if (StepTutorial < 0 || StepTutorial > 5) {
    Log::Warning("Dice merge: stored tutorial step " + std::to_string(StepTutorial) + " is outside 0..5; the tutorial counts as done");
    StepTutorial = 5;
  }
  // The tutorial state has to be settled before LoadGame, because the first deal depends on it.
  Tutorial = StepTutorial < 5;
  if (GameObject* tutorial = ObjectTutorial.get()) tutorial->SetActive(Tutorial);
  if (Tutorial) ShowTutorial(StepTutorial);
  ShowScores();
  LoadGame();
  // The size is half the visible height. At an aspect of 0.45 a size of 8 shows 7.2 units across,
  // where 7 would show only 6.3.
  if (Camera* cam = Camera::main()) cam->orthographicSize = cam->aspect() < 0.5f ? 8 : 7;
}

void GameKrestal::Recover(const std::string& why) {
  Log::Error("Dice merge: the stored game cannot be resumed (" + why + "); it is cleared");
  ResetGame(true);
}

void GameKrestal::LoadGame() {
  CountFakePocket = 0;
  if (Transform* pile = FakePocket.get()) pile->localPosition = kFakePocketStart;
  BlockKrestalSpawn* spawn = BlockSpawn.get();
  if (!spawn) {
    Log::Error("Dice merge: the scene has no piece spawner");
    return;
  }
  if (ReadInt("HaveSave", 0) != 0) {
    StoredGame stored = StoredGame::Read(ReadInt);
    // The stored game is checked as a whole before any of it is applied, so a bad value cannot
    // leave the board half filled.
    if (std::string problem = stored.Problem(); !problem.empty()) {
      Recover(problem);
      return;
    }
    RecoveredOnce = false;
    for (int x = 0; x < kSize; ++x)
      for (int y = 0; y < kSize; ++y) {
        board_.Set({x, y}, stored.board.At({x, y}));
        if (BlockKrestal* view = GetBlockFromVector({x, y})) view->SetNumber(board_.At({x, y}));
      }
    // The board must be filled by now, because a resumed magnet marks the cells without a partner.
    // The gifts are loaded next, as CheckEnd needs their count.
    spawn->LoadGame();
    LoadGift();
    // A game stored when no move was left gets its offer straight away. The magnet needs a
    // matching pair rather than room for dice, so it has its own test.
    bool stuck = spawn->HaveNamCham ? !board_.AnyMagnetPair() : CheckEnd();
    if (stuck) ShowPopupContinue();
    return;
  }
  RecoveredOnce = false;
  Score = 0;
  ShowScores();
  Prefs::SetInt("ScoreKrestal", 0);
  // With no record yet, the first points would beat it at once; raising the flag beforehand keeps
  // the effect silent.
  IsHighScore = HighScore == 0;
  Prefs::SetInt("GiftProcess", 0);
  Prefs::SetInt("GiftNeed", 15);
  Prefs::SetInt("CountGift", 0);
  LoadGift();
  // The counter goes up with each new game and stops at 5.
  if (CountStart <= 4) Prefs::SetInt("CountStart", ++CountStart);
  Prefs::SetInt("HaveSave", 1);
  spawn->CreateSpawn();
  // The board in memory is already empty, from Start or ResetGame; this brings the stored cells in
  // line with it.
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) Prefs::SetInt(BoardKey({x, y}), 0);
}

void GameKrestal::ResetGame(bool reload) {
  for (const char* key : {"ScoreKrestal", "HaveSave", "CountGift", "GiftProcess", "BlockSpawn_HaveNamCham",
                          "BlockSpawn_FirstBlock", "BlockSpawn_Count", "BlockSpawn_NextCount"})
    Prefs::SetInt(key, 0);
  Prefs::SetInt("GiftNeed", 15);
  if (reload) {
    // The game reloads once by name behind the shell's curtain; a second failure in the same run goes
    // home rather than loop.
    std::string next = RecoveredOnce ? "Home" : "Krestal";
    RecoveredOnce = true;
    phase_ = Phase::Ended;
    ShellHooks::LoadScene(next, false);
    return;
  }
  for (auto& mo : ListSpriteRenderMo)
    if (SpriteRenderer* r = mo.get()) r->SetEnabled(false);
  Tutorial = StepTutorial < 5;
  if (GameObject* tutorial = ObjectTutorial.get()) tutorial->SetActive(Tutorial);
  if (Tutorial) ShowTutorial(0);
  IsShowContinue = false;
  phase_ = Phase::Playing;
  ListCheckMerge.clear();
  // A merge or help routine still waiting would write its cells into the new board, so the
  // routines are stopped before the board is cleared.
  StopAllCoroutines();
  board_.Clear();
  NewBoardSprites();
  Score = 0;
  HighScore = ReadInt("HighScoreKrestal", 0);
  ShowScores();
  Dem.fill(0);
  IsHighScore = Score == HighScore;
  for (auto& view : ListBlock)
    if (BlockKrestal* b = view.get()) b->SetNumber(0);
  SetHandCheck(false);
  LoadGift();
  if (BlockKrestalSpawn* spawn = BlockSpawn.get()) spawn->ResetBlockSpawn();
  // HaveSave is 0 by now, so this takes the new-game path. The spawner has to be reset first, or
  // the deal would not begin with the opening pieces.
  LoadGame();
}

void GameKrestal::AddToBoard(Vec3 worldPosition, Cell cell, int value) {
  SetCell(cell, value);
  BlockKrestal* view = GetBlockFromVector(cell);
  if (!view) return;
  view->SetNumber(value);
  // The view jumps to where the die was released and bounces home from there, so the die seems to
  // pass from hand to board.
  view->transform()->SetPosition(worldPosition);
  view->MoveToBounce(CellCentreLocal(cell), kBounceTime);
}

void GameKrestal::SetAddScore(int add) {
  int from = Score;
  if (Text* t = TextScore.get()) {
    Ref<Text> text(t);
    t->transform()->localScale = {1.1f, 1.1f, 1};
    Motions::StopAll(t->gameObject());
    // Only the label counts up over 0.3 s. Score itself changes at once, so another merge during
    // the count starts from the true total.
    Motions::Number(static_cast<float>(from), static_cast<float>(from + add), 0.3f, [text](float v) {
      if (Text* x = text.get()) x->text = std::to_string(static_cast<int>(v));
    }).OwnedBy(t->gameObject()).WhenDone([text] {
      if (Text* x = text.get()) x->transform()->localScale = {1, 1, 1};
    });
  }
  Score += add;
  if (Score > HighScore) {
    // The effect plays on the first crossing in a game; later points just raise the record. The
    // review request is tied to the same moment and is skipped once RateApp is stored.
    if (!IsHighScore) {
      IsHighScore = true;
      if (GrowFade* e = EffectHighScore.get()) e->Play();
      if (ReadInt("RateApp", 0) == 0) StartCoroutine(ReviewRoutine());
    }
    HighScore = Score;
    if (Text* t = TextHighScore.get()) t->text = std::to_string(HighScore);
    Prefs::SetInt("HighScoreKrestal", HighScore);
  }
  Prefs::SetInt("ScoreKrestal", Score);
}

Routine GameKrestal::ReviewRoutine() {
  co_await WaitForSeconds{2};
  IsRate = true;
  Prefs::SetInt("RateApp", 1);
  if (PluginController* p = PluginController::Instance.get()) p->RequestReview();
}

void GameKrestal::OnButtonSetting() {
  if (SoundController* s = Sounds()) s->PlaySoundTuongTac();
  ShellHooks::ShowSetting();
}

void GameKrestal::OnButtonBack() {
  if (SoundController* s = Sounds()) s->PlaySoundClick();
  ShellHooks::GoHome(false);
}

void GameKrestal::Reward() {
  if (PluginController* p = PluginController::Instance.get()) p->XemVideo(RewardId::KrestalContinue);
}

// ---- merges ----

bool GameKrestal::CheckMerge() {
  // A routine may call back after the offer or the result has come up; the chain then ends here.
  if (phase_ != Phase::Playing) return false;
  while (true) {
    if (ListCheckMerge.empty()) {
      if (CheckEnd()) ShowPopupContinue();
      return false;
    }
    Cell head = ListCheckMerge.front();
    int v = board_.At(head);
    // A queued cell can have been emptied by an earlier merge, and it is then dropped as having no
    // group.
    std::vector<Cell> group = v == 0 ? std::vector<Cell>{} : board_.FindGroup(head);
    if (group.size() < 3) {
      ListCheckMerge.erase(ListCheckMerge.begin());
      continue;
    }
    if (SoundController* s = Sounds()) s->PlaySoundAnDice();
    // The head stays in the queue while its group merges, so the next call tests it again with its
    // raised value: three 2s become a 3, which may complete a group of 3s.
    StartCoroutine(MergeRoutine(std::move(group), 0.2f));
    return true;
  }
}

// Makes the die that flies while the cell's own view stays on the board. Without a prefab or its
// component this gives nullptr, and callers then go on without the flight.
BlockKrestal* GameKrestal::CloneDie(int value, Vec3 worldPosition) {
  if (!BlockPrefab) return nullptr;
  GameObject* parent = ParentBlock.get() ? ParentBlock->gameObject() : gameObject();
  GameObject* go = GameObject::Instantiate(BlockPrefab, parent);
  auto* die = go->GetComponent<BlockKrestal>();
  if (!die) return nullptr;
  die->IsClone = true;
  die->SetNumberMerge(value);
  die->transform()->SetPosition(worldPosition);
  return die;
}

Routine GameKrestal::MergeRoutine(std::vector<Cell> group, float partnerSlide) {
  Cell head = group.front();
  int v = board_.At(head);
  // Three dice of value 2 add 2 * 3 = 6 points and leave a single 3. Both values are taken before
  // the head cell is overwritten.
  int add = v * static_cast<int>(group.size());
  int merged = v + 1;
  // All cells of the group get their final values before the first wait, so the board and the
  // store never hold a half-done merge across frames.
  SetCell(head, merged);
  Vec3 target = CellCentreLocal(head);
  for (size_t i = 1; i < group.size(); ++i) {
    Cell member = group[i];
    BlockKrestal* view = GetBlockFromVector(member);
    if (BlockKrestal* copy = CloneDie(board_.At(member), view ? view->transform()->position() : Vec3{})) {
      float slide = i == 1 ? partnerSlide : 0.2f;
      // The number 0 makes the copy go on to the pocket after reaching the head, and the order
      // lets the copies leave one after another.
      copy->MoveToNumber(target, slide, 0, static_cast<int>(i));
    }
    SetCell(member, 0);
    if (view) view->SetNumber(0);
  }
  co_await WaitForSeconds{0.2};
  if (BlockKrestal* view = GetBlockFromVector(head)) {
    // The move has no distance to cover; it serves to set Number, which the wobble then shows. It
    // must come first, because it stops the tweens on the die and would end the wobble.
    view->MoveToNumber(target, 0, merged, 0);
    view->RotateQuaLai();
  }
  SetAddScore(add);
  AddProcessGift(target);
  if (merged == kBlastValue) {
    Blast(head);
    // The blast has emptied the head and its surroundings, so the remaining queue is dropped and
    // CheckMerge goes straight to the end test.
    ListCheckMerge.clear();
    CheckMerge();
    co_return;
  }
  co_await WaitForSeconds{0.2};
  CheckMerge();
}

void GameKrestal::Blast(Cell head) {
  BlockKrestal* headView = GetBlockFromVector(head);
  if (GrowFade* e = EffectXoay.get()) {
    Vec3 at = headView ? headView->transform()->position() : Vec3{};
    e->transform()->SetPosition({at.x, at.y, 0});
    e->Play();
  }
  Vec3 centre = headView ? headView->transform()->localPosition : CellCentreLocal(head);
  // The square is three by three around the head and is cut at the edges, so a head at {0, 0}
  // reaches four cells. The head is included; its copy has almost no distance to the centre and
  // spins in place.
  for (int x = head.x - 1; x <= head.x + 1; ++x)
    for (int y = head.y - 1; y <= head.y + 1; ++y) {
      Cell c{x, y};
      if (!DiceBoard::Inside(c) || board_.At(c) == 0) continue;
      BlockKrestal* view = GetBlockFromVector(c);
      // The copy needs the cell's value and the view's position, so it is made before both are
      // cleared.
      if (BlockKrestal* copy = CloneDie(board_.At(c), view ? view->transform()->position() : Vec3{})) copy->XoanOc(centre);
      SetCell(c, 0);
      if (view) view->SetNumber(0);
    }
}

void GameKrestal::UseMergeByNamCham() {
  if (ListPhatSang.size() != 2) return;
  Cell cell = ListPhatSang[0], partner = ListPhatSang[1];
  // The pair was chosen earlier, so its values are compared once more before the merge.
  if (board_.At(cell) == 0 || board_.At(cell) != board_.At(partner)) return;
  // The magnet starts the routine directly, because two dice would not pass the test for three in
  // CheckMerge. Queuing the cell lets its raised value go on to form a normal group afterwards.
  ListCheckMerge.push_back(cell);
  if (SoundController* s = Sounds()) s->PlaySoundAnDice();
  StartCoroutine(MergeRoutine({cell, partner}, 0.3f));
}

bool GameKrestal::CheckEnd() {
  BlockKrestalSpawn* spawn = BlockSpawn.get();
  // The next piece's size matters to the test, since a pair needs more room than a single die;
  // without a spawner one die is assumed.
  int dice = spawn ? spawn->Count : 1;
  EndCheck end = dicemerge::CheckEnd(board_, dice, CountGift);
  if (end.showHint) SetHandCheck(true);
  return end.stuck;
}

void GameKrestal::SetHandCheck(bool on) {
  GameObject* hand = HandCheck.get();
  if (!hand) return;
  // The bobbing is measured from the hand's present height, so restarting it on a visible hand
  // would let it creep upwards.
  if (on && hand->activeSelf()) return;
  hand->SetActive(on);
  Motions::StopAll(hand);
  if (on) Motions::MoveLocal(hand->transform(), TweenAxis::Y, hand->transform()->localPosition.y + 0.25f, 0.45f)
              .Eased(EaseKind::InOutSine)
              .Repeat(-1, LoopMode::PingPong);
}

void GameKrestal::ShowPopupContinue() {
  if (phase_ != Phase::Playing) return;
  // The offer is made once per game; the second time no move is left, the result follows directly.
  if (IsShowContinue) {
    ShowResult();
    return;
  }
  IsShowContinue = true;
  phase_ = Phase::Offering;
  if (PopupContinue* p = PopupContinueView.get()) p->Show();
}

void GameKrestal::ShowResult() {
  if (phase_ == Phase::Ended) return;
  phase_ = Phase::Ended;
  // The save is dropped before the closing animation, so leaving during it does not bring back a
  // finished game.
  Prefs::SetInt("HaveSave", 0);
  if (Score > HighScore) {
    HighScore = Score;
    Prefs::SetInt("HighScoreKrestal", HighScore);
  }
  StartCoroutine(ClearBoardRoutine());
}

Routine GameKrestal::ClearBoardRoutine() {
  std::vector<int> order;
  for (int i = 0; i < kSize * kSize; ++i) order.push_back(i);
  while (!order.empty()) {
    // Picking from the cells that remain and erasing the pick visits each cell once in random
    // order. Empty cells cost no wait, so ten dice take about 0.5 s.
    int pick = Random::Range(0, static_cast<int>(order.size()));
    int index = order[pick];
    BlockKrestal* view = index < static_cast<int>(ListBlock.size()) ? ListBlock[index].get() : nullptr;
    if (view && view->Number != 0) {
      if (BlockKrestal* copy = CloneDie(view->Number, view->transform()->position())) copy->GoToPocket();
      view->SetNumber(0);
      co_await WaitForSeconds{kClearStep};
    }
    order.erase(order.begin() + pick);
  }
  co_await WaitForSeconds{0.5};
  if (SoundController* s = Sounds()) s->PlaySoundGameOver();
  if (ResultKrestal* r = Result.get()) r->OnGameOver(Score, std::to_string(HighScore));
}

void GameKrestal::HelpGame() {
  // Only an open offer can be redeemed, so a second reward for the same offer has no effect.
  if (phase_ != Phase::Offering) return;
  if (PopupContinue* p = PopupContinueView.get()) p->Hide();
  phase_ = Phase::Playing;
  StartCoroutine(HelpRoutine());
}

Routine GameKrestal::HelpRoutine() {
  // Clears the nine cells from 1 to 3 on both axes. Only occupied cells wait, so the routine's
  // waits add up to at most 0.45 s.
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y) {
      Cell c{x, y};
      BlockKrestal* view = GetBlockFromVector(c);
      if (board_.At(c) != 0) {
        if (BlockKrestal* copy = CloneDie(board_.At(c), view ? view->transform()->position() : Vec3{})) copy->GoToPocket();
        co_await WaitForSeconds{kClearStep};
        SetCell(c, 0);
        if (view) view->SetNumber(0);
      } else {
        SetCell(c, 0);
      }
    }
}

// ---- tutorial ----

void GameKrestal::ShowTutorial(int step) {
  StepTutorial = step;
  Prefs::SetInt("StepTutorial", step);
  if (step >= 5) {
    // The flag stays up at step 5 so that the next CreateSpawn reaches its tutorial branch and
    // calls EndTutorial there.
    Tutorial = true;
    return;
  }
  for (size_t i = 0; i < ListStep.size(); ++i)
    if (GameObject* s = ListStep[i].get()) s->SetActive(static_cast<int>(i) == step);
  GameObject* hand = HandTutorial.get();
  if (!hand) return;
  hand->SetActive(true);
  Motions::StopAll(hand);
  if (GameObject* ring = HandRing.get()) ring->SetActive(step == 2);
  if (step == 2) {
    hand->transform()->localPosition = {0.37f, -5.33f, 0};
    Motions::Scale(hand->transform(), 0.85f, 0.35f).Eased(EaseKind::InOutSine).Repeat(-1, LoopMode::PingPong);
    return;
  }
  // The pulse of step 2 may have stopped at any size, so the scale is restored before the hand
  // glides.
  hand->transform()->localScale = {1, 1, 1};
  hand->transform()->localPosition = {0, -5.33f, 0};
  GameObject* entry = static_cast<size_t>(step) < ListStep.size() ? ListStep[step].get() : nullptr;
  if (entry && entry->transform()->childCount() > 0) {
    // The first child of the step's entry marks where the hand glides to.
    Vec3 to = entry->transform()->GetChild(0)->localPosition;
    Motions::MoveLocal(hand->transform(), to, 2.5f).Repeat(-1);
  }
}

void GameKrestal::EndTutorial() {
  Tutorial = false;
  if (GameObject* tutorial = ObjectTutorial.get()) tutorial->SetActive(false);
}

// ---- gifts ----

void GameKrestal::LoadGift() {
  GiftProcess = std::max(0, ReadInt("GiftProcess", 0));
  // GiftNeed is a divisor below, so a stored zero or negative value is raised to 1. A progress of
  // 6 out of 15 fills the bar to 0.4.
  GiftNeed = std::max(1, ReadInt("GiftNeed", 15));
  CountGift = std::max(0, ReadInt("CountGift", 0));
  if (GameObject* g = GiftText.get()) g->SetActive(CountGift > 0);
  if (GameObject* g = GiftObject.get()) g->SetActive(CountGift > 0);
  if (TextRenderer* t = TextCountGift.get()) t->text = std::to_string(CountGift);
  if (Transform* fill = FillCountGift.get()) fill->localScale.x = static_cast<float>(GiftProcess) / GiftNeed;
}

void GameKrestal::StoreGifts() {
  Prefs::SetInt("GiftProcess", GiftProcess);
  Prefs::SetInt("GiftNeed", GiftNeed);
  Prefs::SetInt("CountGift", CountGift);
}

void GameKrestal::AddProcessGift(Vec3 localPosition) {
  SettingController::Haptic();
  // A merge gives one point whatever its size. The point is stored at once, but it is turned into
  // a gift only when the star lands and DoneMoveStar runs.
  ++GiftProcess;
  Prefs::SetInt("GiftProcess", GiftProcess);
  Transform* finish = FinishStar.get();
  if (!finish || !StarPrefab) return;
  StarEffect* star = nullptr;
  // Stars are reused: DoneMoveStar deactivates a star when it lands, and a new one is made only if
  // all are in flight.
  for (auto& s : ListStar)
    if (StarEffect* e = s.get(); e && !e->gameObject()->activeSelf()) {
      star = e;
      break;
    }
  if (!star) {
    GameObject* parent = ParentBlock.get() ? ParentBlock->gameObject() : gameObject();
    GameObject* go = GameObject::Instantiate(StarPrefab, parent);
    star = go->GetComponent<StarEffect>();
    if (!star) return;
    ListStar.emplace_back(star);
  }
  star->Fly(localPosition, finish->localPosition);
}

void GameKrestal::DoneMoveStar(StarEffect* star) {
  if (star) star->gameObject()->SetActive(false);
  if (Transform* fill = FillCountGift.get()) {
    Ref<Transform> f(fill);
    float from = fill->localScale.x;
    // The target is computed before the gift is taken off, so the bar still runs up to full.
    float to = static_cast<float>(GiftProcess) / GiftNeed;
    Motions::Number(from, to, 0.3f, [f](float v) {
      // A full bar shows as empty: the fractional part of the progress.
      if (Transform* t = f.get()) t->localScale.x = v - std::floor(v);
    }).OwnedBy(fill->gameObject());
  }
  // With 15 points of 15 the progress falls to 0 and the next gift needs 20; points beyond the
  // need carry over.
  if (GiftProcess >= GiftNeed) {
    GiftProcess -= GiftNeed;
    GiftNeed += 5;
    ++CountGift;
    if (TextRenderer* t = TextCountGift.get()) t->text = std::to_string(CountGift);
    if (GameObject* g = GiftText.get()) g->SetActive(true);
    StoreGifts();
  }
  if (GameObject* g = GiftText.get()) g->SetActive(CountGift != 0);
  if (GameObject* g = GiftObject.get()) g->SetActive(CountGift != 0);
}

void GameKrestal::OnButtonGift() {
  if (CountGift <= 0) return;
  if (SoundController* s = Sounds()) s->PlaySoundClick();
  // A gift that could not be used now is greyed out; the magnet needs at least one matching pair
  // on the board.
  if (Button* b = ButtonNamCham.get()) b->interactable = board_.AnyMagnetPair();
  if (Button* b = ButtonKimCuong.get()) b->interactable = CheckGiftKimCuong();
  SetHandCheck(false);
  if (GameObject* p = PopupChooseGift.get()) p->SetActive(true);
}

bool GameKrestal::SpendGift() {
  // Both gift pieces are paid for here before they are made, and nothing is taken while the game
  // does not accept input.
  if (CountGift <= 0 || !AcceptsInput()) return false;
  --CountGift;
  Prefs::SetInt("CountGift", CountGift);
  if (TextRenderer* t = TextCountGift.get()) t->text = std::to_string(CountGift);
  if (CountGift == 0) {
    if (GameObject* g = GiftText.get()) g->SetActive(false);
    if (GameObject* g = GiftObject.get()) g->SetActive(false);
  }
  if (GameObject* p = PopupChooseGift.get()) p->SetActive(false);
  return true;
}

void GameKrestal::OnButtonNamCham() {
  if (!SpendGift()) return;
  if (BlockKrestalSpawn* spawn = BlockSpawn.get()) spawn->CreateSpawnNamCham();
}

void GameKrestal::OnButtonDice7() {
  if (!SpendGift()) return;
  if (BlockKrestalSpawn* spawn = BlockSpawn.get()) spawn->CreateSpawnDice7();
}

void GameKrestal::OnButtonClosePopupGift() {
  if (GameObject* p = PopupChooseGift.get()) p->SetActive(false);
}

void GameKrestal::ShowCantMergeByNamCham() {
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      size_t i = static_cast<size_t>(x * kSize + y);
      // The marks share the views' index order, and the bound covers a scene without the mark
      // prefab, where the list is empty.
      if (i >= ListSpriteRenderMo.size()) continue;
      if (board_.MagnetPartner({x, y}) == kNoCell)
        if (SpriteRenderer* r = ListSpriteRenderMo[i].get()) r->SetEnabled(true);
    }
}

void GameKrestal::HideAllMergeByNamCham() {
  for (auto& mo : ListSpriteRenderMo)
    if (SpriteRenderer* r = mo.get()) r->SetEnabled(false);
}

void GameKrestal::FocusNamCham(bool active, Cell a, Cell b) {
  SpriteRenderer* frame = KhungFocusNamCham.get();
  BlockKrestal* va = GetBlockFromVector(a);
  BlockKrestal* vb = GetBlockFromVector(b);
  if (!frame || !va || !vb) return;
  Transform* t = frame->transform();
  // Cells with the same y lie side by side, so the frame stays level; otherwise it is turned
  // upright.
  t->localEulerAngles = {0, 0, a.y == b.y ? 0.0f : 90.0f};
  Vec3 mid = (va->transform()->position() + vb->transform()->position()) * 0.5f;
  t->SetPosition(mid);
  // These local adjustments come after SetPosition, which would overwrite them.
  t->localPosition.y -= 0.02f;
  t->localPosition.z = -1.7f;
  frame->SetEnabled(active);
}

void GameKrestal::FocusNamCham(bool active) {
  if (SpriteRenderer* frame = KhungFocusNamCham.get()) frame->SetEnabled(active);
}

void GameKrestal::PhatSang(const std::vector<Cell>& cells) {
  // The list is the record of which cells are lit, so the old ones are darkened before it is
  // replaced.
  RemovePhatSang();
  for (Cell c : cells) {
    size_t i = static_cast<size_t>(c.x * kSize + c.y);
    // The index bound alone is not enough: {0, kSize} would give the same index as {1, 0}.
    if (DiceBoard::Inside(c) && i < ListSpriteRender.size())
      if (SpriteRenderer* r = ListSpriteRender[i].get()) r->color = ColorNenSang;
  }
  ListPhatSang = cells;
}

void GameKrestal::RemovePhatSang() {
  for (Cell c : ListPhatSang) {
    size_t i = static_cast<size_t>(c.x * kSize + c.y);
    if (DiceBoard::Inside(c) && i < ListSpriteRender.size())
      if (SpriteRenderer* r = ListSpriteRender[i].get()) r->color = ColorNenToi;
  }
  ListPhatSang.clear();
}

void GameKrestal::CountIntoPocket() {
  if (CountFakePocket > 15) return;
  ++CountFakePocket;
  if (Transform* pile = FakePocket.get()) {
    // The pile rises by up to 0.65 over 15 dice: after 6 of them it stands at -3.3 + 0.65 * 0.4 =
    // -3.04.
    float y = -3.3f + 0.65f * std::min(CountFakePocket / 15.0f, 1.0f);
    Motions::MoveLocal(pile, {0.37f, y, -0.37f}, 0.5f).Eased(EaseKind::OutQuad);
  }
}

}  // namespace twelve::dicemerge
