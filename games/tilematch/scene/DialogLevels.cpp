// The level select (see DialogLevels.h).
#include "games/tilematch/scene/DialogLevels.h"

#include <string>

#include "games/tilematch/rules/Progress.h"
#include "games/tilematch/scene/PlayController.h"
#include "games/tilematch/scene/Preference.h"
#include "platform/tween/Motions.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace twelve::tilematch {

// Shows one chapter at a time by reusing a fixed set of cells. SetChapter gives each cell its
// level, and SetLevel picks the cell's mark by comparing that level with the record's UnlockLevel.
// A tap on an open level writes it to the record and starts the game.
void LevelItem::Start() {
  if (GoCurrent)
    Motions::Scale(GoCurrent->transform(), kPulseScale, kPulseSeconds).Repeat(-1, LoopMode::PingPong).RealTime();
}

void LevelItem::SetLevel(int level) {
  Level = level;
  // Levels count from 0 in the record and from 1 on screen, so level 0 reads "1".
  if (TextLevel) TextLevel->text = std::to_string(level + 1);
  const LevelMark mark = MarkOf(level, Preference::Instance().dataGame.UnlockLevel);
  if (GoLock) GoLock->SetActive(mark == LevelMark::Lock);
  if (GoCurrent) GoCurrent->SetActive(mark == LevelMark::Current);
  if (GoDone) GoDone->SetActive(mark == LevelMark::Done);
}

void LevelItem::OnClick() {
  DataGame& d = Preference::Instance().dataGame;
  // The level equal to UnlockLevel is playable; only those above it ignore the tap.
  if (d.UnlockLevel < Level) return;
  if (owner) owner->Hide();
  // StartGame takes no level, so the choice is put in the record before the call.
  d.CurrentLevel = Level;
  if (PlayController::Instance) PlayController::Instance->StartGame();
}

void DialogLevels::Show() {
  Popup::Show();
  DataGame& d = Preference::Instance().dataGame;
  const int chapter = OpenChapter(d);
  if (TextLevel) TextLevel->text = TextData::Format(TextData::TEXT_LEVEL, d.CurrentLevel + 1);
  SetChapter(chapter);
}

void DialogLevels::SetChapter(int chapter) {
  _chapter = chapter;
  if (TextChapter) TextChapter->text = TextData::Format(TextData::TEXT_CHAPTER, chapter + 1);
  if (ButtonNext) ButtonNext->alpha = chapter == kLastChapter ? kDimAlpha : 1;
  if (ButtonBack) ButtonBack->alpha = chapter == 0 ? kDimAlpha : 1;
  for (size_t i = 0; i < levelItems.size(); ++i) {
    if (!levelItems[i]) continue;
    const int level = CellLevel(chapter, static_cast<int>(i));
    // A negative level means the cell has none in this chapter, so it is hidden and SetLevel is
    // skipped.
    levelItems[i]->gameObject()->SetActive(level >= 0);
    if (level >= 0) levelItems[i]->SetLevel(level);
  }
}

void DialogLevels::OnButtonNext() {
  if (_chapter < kLastChapter) SetChapter(_chapter + 1);
}

void DialogLevels::OnButtonBack() {
  if (_chapter > 0) SetChapter(_chapter - 1);
}

}  // namespace twelve::tilematch
