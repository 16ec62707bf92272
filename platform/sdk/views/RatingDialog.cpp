// The rating dialog view (see RatingDialog.h).
#include "platform/sdk/views/RatingDialog.h"

#include "platform/core/GameObject.h"
#include "platform/sdk/LocalReview.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/views/ViewBits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve {

namespace {
constexpr Color kStarOn = Style::Rgb(0xF59E0B);
constexpr Color kStarOff = Style::Rgb(0xCBD5E1);
constexpr const char* kStar = "\xE2\x98\x85";  // a filled star
}  // namespace

RatingDialog* RatingDialog::Build(GameObject* parent, int sortingOrder) {
  GameObject* canvas = SdkViews::MakeCanvas(parent, "RatingDialog", sortingOrder);
  RatingDialog* dialog = canvas->AddComponent<RatingDialog>();
  GameObject* content = SdkViews::MakeLayer(canvas, "Content");
  dialog->content_ = content;
  UI::MakeModalBackdrop(content);
  GameObject* card = UI::MakePanel(content, {600, 520});
  SdkViews::MakeLabel(card, "Enjoying Twelve?", Style::HeaderSize, Style::TextOnLight, {0, 170}, {540, 60}, true);
  SdkViews::MakeLabel(card, "Tap a star to rate it on the store.", Style::BodySize, Style::Rgb(0x6B7280), {0, 110},
                      {540, 40});
  for (int i = 0; i < 5; ++i) {
    GameObject* hit = UI::CreateObject("Star", card);
    UI::RectOf(hit)->sizeDelta = {96, 96};
    // Centres the row: i = 0 lands at x = -200, i = 2 at 0 and i = 4 at 200. Areas 96 wide at
    // steps of 100 leave a gap of 4.
    UI::RectOf(hit)->anchoredPosition = {(i - 2) * 100.0f, 10};
    Image* area = hit->AddComponent<Image>();
    area->color = Color::Clear();
    Button* b = hit->AddComponent<Button>();
    b->targetGraphic = Ref<Graphic>(area);
    // The index is captured by value, as the loop variable is gone by the time of a tap. Star 0
    // means a rating of 1.
    b->onClick.AddListener([dialog, i] { dialog->Choose(i + 1); });
    dialog->stars_[i] = SdkViews::MakeLabel(hit, kStar, 80, kStarOff, {0, 0}, {96, 96});
  }
  Button* later = UI::MakeButton(card, "Not now", Style::Rgb(0x94A3B8), {240, 88});
  UI::RectOf(later)->anchoredPosition = {-135, -170};
  later->onClick.AddListener([] {
    if (LocalReview* r = Sdk::LocalReviews()) r->Answer(0);
  });
  dialog->submit_ = UI::MakeButton(card, "Submit", Style::Rgb(0x7C3AED), {240, 88});
  UI::RectOf(dialog->submit_)->anchoredPosition = {135, -170};
  dialog->submit_->onClick.AddListener([dialog] {
    if (dialog->chosen_ == 0) return;
    if (LocalReview* r = Sdk::LocalReviews()) r->Answer(dialog->chosen_);
  });
  content->SetActive(false);
  return dialog;
}

void RatingDialog::Choose(int stars) { chosen_ = stars; }

void RatingDialog::Update() {
  LocalReview* review = Sdk::LocalReviews();
  bool open = review && review->DialogOpen();
  // Cleared on each closed frame, so the next dialog starts without the previous choice.
  if (!open) chosen_ = 0;
  content_->SetActive(open);
  if (!open) return;
  // With chosen_ = 3, stars 0 to 2 are lit and 3 and 4 are grey.
  for (int i = 0; i < 5; ++i) stars_[i]->color = i < chosen_ ? kStarOn : kStarOff;
  submit_->interactable = chosen_ > 0;
}

}  // namespace twelve
