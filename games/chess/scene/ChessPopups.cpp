// The chess popups (see ChessPopups.h).
#include "games/chess/scene/ChessPopups.h"

#include <algorithm>

#include "games/chess/scene/SaveController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve::chess {

namespace {
constexpr float kFadeSeconds = 0.3f;
}

void PopupFade::Show(GameObject* root) {
  root->SetActive(true);
  root->transform()->SetAsLastSibling();
  showing = true;
  t = 0;
  Step(root, 0);
}

void PopupFade::Hide(GameObject* root) {
  if (!root->activeSelf()) return;
  showing = false;
  t = 0;
}

void PopupFade::Step(GameObject* root, float dt) {
  t = std::min(1.0f, t + dt / kFadeSeconds);
  float v = showing ? t : 1 - t;
  if (Group) {
    Group->alpha = v;
    Group->blocksRaycasts = showing;  // a popup fading out no longer takes touches
  }
  if (Background) Background->color.a = kBackdropAlpha * v;
  if (Panel) {
    float s = 0.7f + 0.3f * v;
    Panel->transform()->localScale = {s, s, 1};
  }
  if (!showing && t >= 1) root->SetActive(false);
}

void ChessPopup::Update() { fade.Step(gameObject(), Time::unscaledDeltaTime()); }

void PopupResultChess::CheckGameOver(int code, const std::string&) {
  if (title) title->text = titleFor ? titleFor(code) : "";
  if (next) next->gameObject()->SetActive(canGoNext && canGoNext(code));
  fade.Show(gameObject());
}

void PopupResultChess::Hide() {
  Prefs::SetInt("Rate", 1);
  fade.Hide(gameObject());
}

void PopupResultChess::Update() { fade.Step(gameObject(), Time::unscaledDeltaTime()); }

void PopupSavePuzzle::Show(const std::string& name) {
  if (saveName) saveName->SetTextWithoutNotify(name);
  ChessPopup::Show();
}

void PopupChosePromote::Show(int from, int to, bool isBlack, const std::function<SpritePtr(char)>& sprite) {
  from_ = from;
  to_ = to;
  chosen_ = false;
  const char letters[] = "nbrq";
  for (size_t i = 0; i < choices.size() && i < 4; i++) {
    if (!choices[i]) continue;
    char letter = isBlack ? letters[i] : static_cast<char>(letters[i] - 'a' + 'A');
    choices[i]->sprite = sprite ? sprite(letter) : nullptr;
  }
  ChessPopup::Show();
}

void PopupChosePromote::Choose(int code) {
  // Only the first tap counts: the chooser is fading out after it.
  if (chosen_ || !IsOpen()) return;
  chosen_ = true;
  Hide();
  if (onChosen) onChosen(from_, to_, code);
}

void PopupConfirm::Ask(const std::string& heading, const std::string& question, std::function<void()> yes,
                       std::function<void()> no) {
  if (title) title->text = heading;
  if (content) content->text = question;
  onYes = std::move(yes);
  onNo = std::move(no);
  Show();
}

void PopupList::ShowItems(const std::vector<Item>& items, std::function<void(int)> onPick) {
  for (int i = 0; i < static_cast<int>(rows.size()); i++) {
    Button* b = rows[i].get();
    if (!b) continue;
    b->gameObject()->SetActive(i < static_cast<int>(items.size()));
    if (i >= static_cast<int>(items.size())) continue;
    if (Text* label = b->gameObject()->GetComponentInChildren<Text>()) label->text = items[i].label;
    if (Image* img = b->gameObject()->GetComponent<Image>()) img->color = items[i].colour;
    int id = items[i].id;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this, id, onPick] {
      Hide();
      if (onPick) onPick(id);
    });
  }
  if (empty) empty->gameObject()->SetActive(items.empty());
  Show();
}

void PopupHistory::ShowHistory() {
  SaveController* save = SaveController::Instance.get();
  int count = save ? static_cast<int>(save->matchHistoryList.size()) : 0;
  std::vector<Item> items;
  for (int id = count - 1; id >= 0 && static_cast<int>(items.size()) < kRows; id--) {
    const MatchHistory& h = save->matchHistoryList[id];
    bool won = (h.result == 1 && !h.isBlack) || (h.result == 2 && h.isBlack);
    const char* word = h.result == 0 ? "DRAW" : won ? "WIN" : "LOSE";
    Color c = h.result == 0 ? Style::Rgb(0x64748B) : won ? Style::Rgb(0x16A34A) : Style::Rgb(0xDC2626);
    items.push_back({std::string(word) + "   " + h.date, c, id});
  }
  ShowItems(items, onWatch);
}

void PopupSelectBotLevel::ShowLevels(int unlockedLevel) {
  for (size_t i = 0; i < rows.size(); i++) {
    bool open = static_cast<int>(i) <= unlockedLevel;
    if (rows[i]) {
      if (Image* img = rows[i]->gameObject()->GetComponent<Image>())
        img->color = open ? Style::Rgb(0x6366F1) : Style::Rgb(0x475569);
    }
    if (i < locks.size() && locks[i]) locks[i]->gameObject()->SetActive(!open);
  }
  SelectColour(pColor);
  Show();
}

void PopupSelectBotLevel::SelectColour(int colour) {
  pColor = colour;
  for (size_t i = 0; i < colours.size(); i++)
    if (colours[i])
      if (Image* img = colours[i]->gameObject()->GetComponent<Image>())
        img->color = static_cast<int>(i) == colour ? Style::Rgb(0xF59E0B) : Style::Rgb(0x334155);
}

}  // namespace twelve::chess
