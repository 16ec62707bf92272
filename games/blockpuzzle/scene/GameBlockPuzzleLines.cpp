// Full lines and the score (see GameBlockPuzzle.h).
#include <algorithm>

#include "games/blockpuzzle/rules/Tutorial.h"
#include "games/blockpuzzle/scene/ClassicHelp_Gameplay.h"
#include "games/blockpuzzle/scene/DestroyBlock.h"
#include "games/blockpuzzle/scene/GameBlockPuzzle.h"
#include "games/blockpuzzle/scene/GameDataManager.h"
#include "games/blockpuzzle/scene/SavedGameDocument.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Motions.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/SoundController.h"

namespace twelve::blockpuzzle {

// Settles a move: empties the full lines, waits for their animation, then scores and records the
// result. It runs its course with no full line too, since the placed cells (ObjectCount) still go
// into MoveScore. Position is where the gain text appears.
Routine GameBlockPuzzle::CheckForRowColumn(int ObjectCount, Vec3 Position) {
  BlockManager* board = Board();
  GameDataManager* keeper = GameDataManager::instance.get();
  if (!board) co_return;
  // All lines are found before any cell is emptied. Clearing while searching would break a column
  // that crosses a full row.
  const std::vector<FullLine> lines = FindFullLines(board->Model());
  if (keeper && keeper->isHelpRunning == 1) {
    if (auto* help = GetComponent<ClassicHelp_Gameplay>()) {
      for (const FullLine& line : lines) {
        if (line.kind == LineKind::Column) help->OnColumnComplete();
        else help->OnRowComplete();
      }
    }
  }
  if (SoundController* s = SoundController::Instance.get(); s && !lines.empty()) {
    if (lines.size() == 1) s->PlaySoundSingleLine();
    else if (lines.size() == 2) s->PlaySoundDoubleLine();
    else s->PlaySoundMultiLine();
  }
  // Every cell of every full line is emptied now, in the board and the document, so that a quick next
  // drop can neither count these lines again nor lose a new block to a clear still under way; only
  // the copies' animation is staggered.
  int cleared = 0;
  GameObject* layer = sampleBlock ? sampleBlock->parent() : nullptr;
  for (const FullLine& line : lines) {
    int k = 0;
    // There is no isFilled test here, so a cell listed in two lines gets two copies and counts
    // twice in cleared. That only lengthens the wait below; the score uses the number of lines.
    for (CellPos p : line.cells) {
      BlockData* d = board->Cell(p);
      if (!d || !d->block) continue;
      if (sampleBlock && layer) {
        GameObject* copy = GameObject::Create<RectTransform>(sampleBlock->name + "(Clone)", layer);
        RectTransform* rt = UI::RectOf(copy);
        rt->sizeDelta = UI::RectOf(sampleBlock.get())->sizeDelta;
        copy->transform()->SetPosition(d->block->transform()->position());
        Image* img = copy->AddComponent<Image>();
        img->sprite = d->block->sprite;
        img->raycastTarget = false;
        auto* fx = copy->AddComponent<DestroyBlock>();
        // k restarts with each line, so several lines vanish side by side, the fourth cell of each
        // after 3 * kClearStagger.
        fx->DelayTime = k * kClearStagger;
      }
      d->isFilled = false;
      d->spriteId = kEmptySprite;
      d->block->color = blockColor;
      if (keeper) keeper->createBlockElement(d->rowId, d->columnId, kEmptySprite);
      ++k;
      ++cleared;
    }
  }
  // The pause grows with the number of cleared cells, and a move without lines scores without
  // delay.
  if (cleared > 0) co_await WaitForSeconds(kClearStep * cleared);
  const int lineCount = static_cast<int>(lines.size());
  // The last argument decides on the floating text and the tutorial step, so both need at least
  // one cleared line.
  StartCoroutine(UpdateScore(MoveScore(ObjectCount, lineCount), 0, Position, lineCount > 0));
  if (lineCount > 0) BonusDiamond();
  SaveBoardData();
}

// Score and the stored values change at once and only the display counts up afterwards, so code
// that reads Score never sees a half-counted value. The unnamed second argument is ignored.
Routine GameBlockPuzzle::UpdateScore(int ScoreToUpdate, int, Vec3 Position, bool IsUpdateText) {
  const int oldScore = Score;
  Score += ScoreToUpdate;
  Prefs::SetInt(LastScoreKey(GamePlayMode), Score);
  if (Score > BestScore) {
    BestScore = Score;
    Prefs::SetInt(BestScoreKey(GamePlayMode), BestScore);
    if (txtBestScore) txtBestScore->text = "BEST SCORE: " + std::to_string(BestScore);
  }
  // Score already holds the new total, so the counter needs the old one to start from.
  StartCoroutine(CountUp(ScoreToUpdate, oldScore));
  if (IsUpdateText) {
    if (Text* gain = txtScoreAdd.get()) {
      GameObject* go = gain->gameObject();
      go->SetActive(true);
      gain->text = "+" + std::to_string(ScoreToUpdate);
      // The label is reused, and motions of an earlier gain could still be moving and fading it.
      gainMove_.Stop();
      gainFade_.Stop();
      go->transform()->SetPosition(Position);
      // A gain at the board's edge stays wholly on screen.
      if (RectTransform* rt = UI::RectOf(go); rt && rt->parentRect()) {
        // In a parent 720 wide, a label 200 wide may move 260 to either side. The lower bound of 0
        // covers a label wider than its parent, where std::clamp would otherwise get its limits in
        // the wrong order.
        const float limit = std::max(0.0f, rt->parentRect()->rect().width / 2 - rt->rect().width / 2);
        Vec3 at = go->transform()->localPosition;
        at.x = std::clamp(at.x, -limit, limit);
        go->transform()->localPosition = at;
      }
      gain->color.a = 1;
      const Vec3 from = go->transform()->localPosition;
      // The callbacks hold Refs and test them, as the label may be destroyed before the motions
      // end.
      Ref<GameObject> keep(go);
      gainMove_ = Motions::MoveLocal(go->transform(), from + Vec3{0, 200, 0}, 0.8f)
                      .Eased(EaseKind::OutBack)
                      .WhenDone([keep] {
                        if (keep) keep->SetActive(false);
                      });
      Ref<Text> text(gain);
      gainFade_ = Motions::Fade([text] { return text ? text->color : Color::Clear(); },
                                [text](Color c) {
                                  if (text) text->color = c;
                                },
                                0.2f, 0.4f)
                      .After(0.2f)
                      .OwnedBy(go);
    }
    // The new step is stored before its board is laid out, so a restart continues from there.
    if (TutorialRunning(Tutorial)) {
      ++Tutorial;
      Prefs::SetInt("TutorialBlock", Tutorial);
      SetBoardTutorial();
    }
  }
  co_await WaitForSeconds(0.005);
}

// Shows one point more per step, each step lasting 0.1 / gain seconds: a gain of 20 asks for 20
// waits of 0.005.
Routine GameBlockPuzzle::CountUp(int gain, int oldScore) {
  Text* text = txtScore.get();
  if (!text) co_return;
  Ref<Text> keep(text);
  if (gain <= 0) {
    ShowScoreText(Score);
    text->transform()->localScale = {1, 1, 1};
    co_return;
  }
  text->transform()->localScale = {1.2f, 1.2f, 1};
  // The loop compares with the live Score. If another gain lands meanwhile it counts on to the new
  // total, and if Score drops it stops; the line after the loop shows the true value in both
  // cases.
  for (int shown = oldScore; shown < Score; ++shown) {
    ShowScoreText(shown);
    co_await WaitForSeconds(0.1 / gain);
  }
  ShowScoreText(Score);
  if (keep) keep->transform()->localScale = {1, 1, 1};
}

// Puts the scores into the document in memory only; SaveCurrentGame is what stores the text. After
// ResetGameData there is no root and the scores are left out.
void GameBlockPuzzle::SaveBoardData() {
  if (GameDataManager* keeper = GameDataManager::instance.get(); keeper && keeper->GameDoc.Root())
    SavedGameDocument::SetScores(keeper->GameDoc, BestScore, Score);
  if (GamePlayMode != GameMode::bomb && btnUndo) btnUndo->SetActive(true);
}

}  // namespace twelve::blockpuzzle
