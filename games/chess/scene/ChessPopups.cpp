// The chess popups (see ChessPopups.h).
#include "games/chess/scene/ChessPopups.h"

#include <algorithm>
#include <cctype>

#include "games/chess/scene/ChessGameController.h"
#include "games/chess/scene/ChessHomeController.h"
#include "games/chess/scene/SaveController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "services/PluginController.h"

namespace twelve::chess {

namespace {
// Drives the chess popups, from the shared fade to what a tap on a button or a list row does. Show
// puts a popup at the start of its fade, Update steps it on unscaled time, and the end of a
// fade-out deactivates the root. A popup that is fading out is still active, so several tap
// handlers first check IsOpen or a flag of their own. The history and puzzle lists rebuild their
// rows from SaveController's lists and give each row its index there, which a tap hands back.
constexpr float kFadeSeconds = 0.3f;
}

void ChessPopupFade::Show(GameObject* root) {
  root->SetActive(true);
  root->transform()->SetAsLastSibling();
  showing = true;
  t = 0;
  // A step of zero seconds applies alpha 0 and scale 0.7 at once, so the values of the last fade
  // are not seen before the first Update.
  Step(root, 0);
}

void ChessPopupFade::Hide(GameObject* root) {
  // Not showing with t below 1 means a fade-out is under way, and resetting t would throw it back
  // to full alpha. A root that is active but was never shown has t at 1, so it does fade out.
  if (!root->activeSelf() || (!showing && t < 1)) return;
  showing = false;
  t = 0;
}

void ChessPopupFade::Step(GameObject* root, float dt) {
  // t runs from 0 to 1 in both directions. After 0.15 s of opening it is 0.5, which gives alpha
  // 0.5 and a panel scale of 0.7 + 0.3 * 0.5 = 0.85.
  t = std::min(1.0f, t + dt / kFadeSeconds);
  float v = showing ? t : 1 - t;
  if (Group) {
    Group->alpha = v;
    Group->blocksRaycasts = showing;  // a popup fading out no longer takes touches
  }
  if (Background) Background->color.a = kBackdropAlpha * v;
  if (Panel && showing) {
    float s = 0.7f + 0.3f * v;
    Panel->transform()->localScale = {s, s, 1};
  }
  if (!showing && t >= 1) root->SetActive(false);
}

void ShowSwitch(const std::array<Ref<GameObject>, 2>& marks, bool on) {
  if (marks[0]) marks[0]->SetActive(!on);
  if (marks[1]) marks[1]->SetActive(on);
}

void ChessPopup::Update() { fade.Step(gameObject(), Time::unscaledDeltaTime()); }

void PopupResultChess::CheckGameOver(int code, const std::string&) { Show(code); }

void PopupResultChess::Show(int result) {
  if (btnNext) btnNext->gameObject()->SetActive(false);
  canNext = false;
  // Without the hook the mode is NONE, entry stays -1 and the loop below hides all the result
  // panels.
  ChessGameMode mode = modeOf ? modeOf() : ChessGameMode::NONE;
  int entry = -1;
  if (mode == ChessGameMode::PVP) {
    entry = result == 1 ? 3 : result == 2 ? 4 : 0;
  } else if (mode == ChessGameMode::PVE) {
    // Codes outside 0..2 go to the nearest panel: -1 shows the draw and 5 the loss. The next level
    // still needs a result of exactly 1.
    entry = std::clamp(result, 0, 2);
    canNext = result == 1 && botLevelOf && botLevelOf() < ChessHomeController::kLastLevel;
  }
  // Only the panel of this result shows: one left over from an earlier game of another kind would
  // otherwise stay visible under it.
  for (size_t k = 0; k < resultList.size(); k++)
    if (resultList[k]) resultList[k]->SetActive(static_cast<int>(k) == entry);
  if (btnNext) btnNext->gameObject()->SetActive(canNext);
  fade.Show(gameObject());
}

int PopupResultChess::ShownEntry() const {
  // The answer is read from the panels themselves, and Hide does not touch them, so the last entry
  // is still reported after the popup has closed.
  for (size_t k = 0; k < resultList.size(); k++)
    if (resultList[k] && resultList[k]->activeSelf()) return static_cast<int>(k);
  return -1;
}

void PopupResultChess::OnButtonNextLevel() {
  if (!canNext) return;
  canNext = false;
  Hide();
  if (onNext) onNext();
}

void ChessResultPopup::Hide() {
  Prefs::SetInt("Rate", 1);
  fade.Hide(gameObject());
}

void ChessResultPopup::Update() { fade.Step(gameObject(), Time::unscaledDeltaTime()); }

void PopupSavePuzzle::Show(const std::string& name) {
  if (saveName) saveName->SetTextWithoutNotify(name);
  ChessPopup::Show();
}

void PopupChosePromote::Show(int from, int to, bool isBlack, const std::function<SpritePtr(char)>& sprite) {
  from_ = from;
  to_ = to;
  chosen_ = false;
  // The order is that of `choices` and of the codes 2 to 5. Black's pieces keep the small letter
  // and White's get the capital, so 'n' becomes 'N'; i stops at 4 to stay off the string's
  // terminator.
  const char letters[] = "nbrq";
  for (size_t i = 0; i < choices.size() && i < 4; i++) {
    if (!choices[i]) continue;
    char letter = isBlack ? letters[i] : static_cast<char>(letters[i] - 'a' + 'A');
    choices[i]->sprite = sprite ? sprite(letter) : nullptr;
  }
  ChessPopup::Show();
}

void PopupChosePromote::OnSelectPiece(int code) {
  // Only the first tap counts: the chooser is fading out after it.
  if (chosen_ || !IsOpen()) return;
  chosen_ = true;
  Hide();
  if (onChosen) onChosen(from_, to_, code);
}

void PopupConfirm::Ask(const std::string& heading, const std::string& question, std::function<void()> yes,
                       std::function<void()> no) {
  std::string upper = heading;
  // The cast matters for bytes above 0x7F: as a signed char they are negative, and toupper is
  // undefined for such values.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (title) title->text = upper;
  if (content) content->text = question;
  // Both callbacks are replaced at every question, so a `no` from an earlier one cannot run when
  // this one has none.
  onYes = std::move(yes);
  onNo = std::move(no);
  Show();
}

void PopupConfirm::ConfirmRestartGame() {
  confirmType = ConfirmType::RESTART;
  // The controllers are looked up when yes is tapped, not when the question is asked, so the
  // lambda keeps no pointer to them.
  Ask("restart", "Do you want to start new game", [] {
    if (PluginController::Instance) PluginController::Instance->ShowAdsWhenRestart();
    if (ChessGameController::Instance) ChessGameController::Instance->Restart();
  });
}

void PopupConfirm::OnButtonYes() {
  if (!IsOpen()) return;  // a second tap while it fades out
  Hide();
  if (onYes) onYes();
}

void PopupConfirm::OnButtonNo() {
  if (!IsOpen()) return;
  Hide();
  if (onNo) onNo();
}

namespace ListRows {

std::vector<GameObject*> Rebuild(RectTransform* content, const Prefab& item, int count, const std::string& name) {
  std::vector<GameObject*> rows;
  if (!content) return rows;
  GameObject* holder = content->gameObject();
  // The rows are gathered first so that the loop does not walk the child list while it changes.
  // Rows of an earlier rebuild in the same frame are still children here, and the pending check
  // leaves them out.
  std::vector<GameObject*> old;
  for (const auto& child : holder->children())
    if (!child->IsDestroyPending()) old.push_back(child.get());
  for (GameObject* go : old) {
    go->SetActive(false);
    Destroy(go);
  }
  count = std::max(0, count);
  if (item) {
    for (int i = 0; i < count; i++) {
      // Like Instantiate, but the copy's root is a UI rect so it can be placed in the content.
      Engine::BeginBatch();
      GameObject* go = UI::CreateObject(name + std::to_string(i), holder);
      item.build(go);
      Engine::EndBatch();
      RectTransform* rt = UI::RectOf(go);
      // Set after build, which may have chosen an x to keep. Row 2 lands at -20 - 120 * 2 = -260.
      rt->anchoredPosition = {rt->anchoredPosition.x, Y(i)};
      rows.push_back(go);
    }
  }
  // Three rows give 120 * 3 + 20 = 380. This also runs for no rows, leaving the margin alone as
  // the height.
  content->sizeDelta = {content->sizeDelta.x, kPitch * count + kMargin};
  return rows;
}

}  // namespace ListRows

void HistoryItem::OnButtonClick() {
  if (ChessHomeController::Instance) ChessHomeController::Instance->WatchMatch(id);
}

std::string PopupHistory::ResultWord(const MatchHistory& match) {
  if (match.result == 0) return "DRAW";
  bool won = (match.result == 1 && !match.isBlack) || (match.result == 2 && match.isBlack);
  return won ? "WIN" : "LOSE";
}

void PopupHistory::ShowHistory() {
  SaveController* save = SaveController::Instance.get();
  // Stands in when there is no SaveController, so the reference binds without copying the stored
  // list and the popup shows its empty text.
  const std::vector<MatchHistory> none;
  const std::vector<MatchHistory>& matches = save ? save->matchHistoryList : none;
  auto rows = ListRows::Rebuild(content.get(), itemBase, static_cast<int>(matches.size()), "HistoryRow");
  for (size_t i = 0; i < rows.size(); i++) {
    auto* item = rows[i]->GetComponent<HistoryItem>();
    if (!item) continue;
    item->id = static_cast<int>(i);
    std::string word = ResultWord(matches[i]);
    if (item->resultTxt) {
      item->resultTxt->text = word;
      item->resultTxt->color = word == "WIN" ? Style::Rgb(0x16A34A) : word == "LOSE" ? Style::Rgb(0xDC2626) : Style::Rgb(0x64748B);
    }
    if (item->dateTxt) item->dateTxt->text = matches[i].date;
  }
  if (empty) empty->gameObject()->SetActive(rows.empty());
  Show();
}

void BotLevelItem::Refresh(int unlockedLevel) {
  if (id < 0) return;
  bool open = unlockedLevel >= id;
  if (locked) locked->SetActive(!open);
  if (levelName) levelName->gameObject()->SetActive(open);
  // Without its own image the row takes no tap: the lock's button answers instead.
  if (Image* img = gameObject()->GetComponent<Image>()) img->SetEnabled(open);
}

void BotLevelItem::OnButtonClick() {
  if (ChessHomeController::Instance) ChessHomeController::Instance->OnButtonLevel(id, false);
}

void BotLevelItem::OnButtonLocked() {
  if (ChessHomeController::Instance)
    ChessHomeController::Instance->ShowNotice("Locked stage", "Win atleast one game in previous stage to unlock this stage.");
}

void PopupSelectBotLevel::ShowLevels(int unlockedLevel) {
  if (items.empty()) {
    auto rows = ListRows::Rebuild(content.get(), itemBase, kListedLevels, "Level");
    for (size_t i = 0; i < rows.size(); i++) {
      auto* item = rows[i]->GetComponent<BotLevelItem>();
      if (!item) continue;
      item->id = static_cast<int>(i);
      if (item->levelName) item->levelName->text = "LEVEL " + std::to_string(i + 1);
      items.push_back(item);
    }
  }
  for (auto& item : items)
    if (item) item->Refresh(unlockedLevel);
  OnButtonSelected(pColor);
  Show();
  // The highest open level at the top of the view; a level near the end brings the list's end into view
  // instead of scrolling past it.
  Vec2 at{0, ListRows::kPitch * std::max(0, unlockedLevel) + ListRows::kMargin};
  // For level 5 the offset is 120 * 5 + 20 = 620, exactly where ListRows::Y puts the top of row 5.
  // A negative level counts as 0.
  if (scroll) scroll->ScrollTo(at);
  else if (content) content->anchoredPosition = at;
}

void PopupSelectBotLevel::OnButtonSelected(int color) {
  pColor = color;
  for (size_t i = 0; i < selectedColors.size(); i++)
    if (selectedColors[i]) selectedColors[i]->SetActive(static_cast<int>(i) == color);
}

void MyPuzzleItem::OnButtonClick() {
  // The list that made this row: the content's popup.
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* list = t->gameObject()->GetComponent<PopupMyPuzzle>()) {
      list->Open(id);
      return;
    }
}

void PopupMyPuzzle::LoadSavedPuzzles() {
  SaveController* save = SaveController::Instance.get();
  const std::vector<MyPuzzle> none;
  const std::vector<MyPuzzle>& puzzles = save ? save->savedPuzzleList : none;
  auto rows = ListRows::Rebuild(content.get(), puzzleItemBase, static_cast<int>(puzzles.size()), "MyPuzzleRow");
  for (size_t i = 0; i < rows.size(); i++) {
    auto* item = rows[i]->GetComponent<MyPuzzleItem>();
    if (!item) continue;
    item->id = static_cast<int>(i);
    if (item->nameTxt) item->nameTxt->text = puzzles[i].levelName;
    if (item->dateTxt) item->dateTxt->text = puzzles[i].createdDate;
  }
  if (empty) empty->gameObject()->SetActive(rows.empty());
}

void PopupMyPuzzle::Show() {
  // ChessPopup::Show is not virtual, so the list is reloaded only when Show is called on a
  // PopupMyPuzzle, not through a ChessPopup pointer.
  LoadSavedPuzzles();
  ChessPopup::Show();
}

void PopupMyPuzzle::Open(int id) {
  SaveController* save = SaveController::Instance.get();
  if (!IsOpen() || !save || id < 0 || id >= static_cast<int>(save->savedPuzzleList.size())) return;
  if (ChessGameController::Instance) ChessGameController::Instance->LoadPuzzle(save->savedPuzzleList[id].levelFEN);
  Hide();
}

}  // namespace twelve::chess
