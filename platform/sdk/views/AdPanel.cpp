// The full-screen ad view (see AdPanel.h).
#include "platform/sdk/views/AdPanel.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/views/ViewBits.h"
#include "platform/ui/Button.h"
#include "platform/ui/GradientGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve {

namespace {
// Draws the local ad service's current ad over the whole screen. Build makes the object tree once,
// hidden and with empty texts, and keeps pointers to the parts that change. Update then reads the
// service's state, shows or hides the content and fills in texts, colours and progress. The panel
// holds no ad state of its own: its buttons only tell the service of a click or a close, and the
// next Update shows the result.
constexpr Color kBackdrop = Style::Rgb(0x0B1020);
constexpr Color kArtTop = Style::Rgb(0x0EA5E9);
constexpr Color kArtBottom = Style::Rgb(0x6366F1);
constexpr Color kRewardAccent = Style::Rgb(0xF59E0B);
constexpr Color kMuted = Style::Rgb(0x94A3B8);
constexpr float kCardWidth = 600;
constexpr float kCardHeight = 820;

// The made-up products the stand-in advertises, one per format.
struct Creative {
  const char* badge;
  const char* title;
  const char* tagline;
  Color skyTop, skyBottom;
};
// Chosen from the format alone, so repeated calls during one ad give the same content and Update
// can ask again each time.
Creative CreativeFor(AdFormat f) {
  switch (f) {
    case AdFormat::Rewarded:
      return {"Rewarded video", "Star Orchard", "Grow a garden one puzzle at a time.\nWatch to the end for your reward.",
              Style::Rgb(0xF472B6), Style::Rgb(0xF59E0B)};
    case AdFormat::AppOpen:
      return {"Welcome back", "Skyline Sprint", "Run the rooftops of a city that never sleeps.", Style::Rgb(0x1E1B4B),
              Style::Rgb(0xA855F7)};
    // Covers the interstitial and any other format without a case of its own.
    default:
      return {"Advertisement", "Harbour Hopper", "Ferry the whole town across the bay.\nFree to play.", kArtTop,
              kArtBottom};
  }
}
}  // namespace

AdPanel* AdPanel::Build(GameObject* parent, int sortingOrder) {
  GameObject* canvas = SdkViews::MakeCanvas(parent, "AdPanel", sortingOrder);
  // The component sits on the canvas and not on the content it hides, because Update has to keep
  // running to show the content again.
  AdPanel* panel = canvas->AddComponent<AdPanel>();
  GameObject* content = SdkViews::MakeLayer(canvas, "Content");
  panel->content_ = content;
  Image* backdrop = content->AddComponent<Image>();
  backdrop->color = kBackdrop;
  backdrop->raycastTarget = true;  // the ad takes every touch

  panel->badge_ = SdkViews::MakeLabel(content, "", Style::SmallSize, kMuted, {-200, 580}, {280, 48});
  panel->badge_->alignment = TextAlign::MiddleLeft;

  GameObject* card = UI::MakePanel(content, {kCardWidth, kCardHeight});
  UI::RectOf(card)->anchoredPosition = {0, 10};
  GameObject* art = UI::MakeGradientBackground(card, kArtTop, kArtBottom);
  RectTransform* artRect = UI::RectOf(art);
  // The art takes the upper part of the card, from 0.47 of its height to the top, and the negative
  // size trims 24 units from each dimension. On a card of 600 by 820 that gives 576 wide and about
  // 434.6 - 24 = 410.6 high.
  artRect->anchorMin = {0, 0.47f};
  artRect->anchorMax = {1, 1};
  artRect->sizeDelta = {-24, -24};
  artRect->anchoredPosition = {0, -12};
  panel->sky_ = art->GetComponent<GradientGraphic>();
  // A sun and a horizon line: enough of a picture to read as an ad's art.
  GameObject* sun = UI::CreateObject("Sun", art);
  UI::RectOf(sun)->sizeDelta = {170, 170};
  UI::RectOf(sun)->anchoredPosition = {120, 60};
  Image* sunImage = sun->AddComponent<Image>();
  sunImage->sprite = Style::CircleSprite();
  sunImage->color = Style::Rgb(0xFDE68A);
  GameObject* hill = UI::CreateObject("Hill", art);
  RectTransform* hillRect = UI::RectOf(hill);
  // Anchored to the full width of the art's lower edge, so the hill follows the art's width and
  // only its height of 140 is fixed.
  hillRect->anchorMin = {0, 0};
  hillRect->anchorMax = {1, 0};
  hillRect->pivot = {0.5f, 0};
  hillRect->sizeDelta = {0, 140};
  hill->AddComponent<Image>()->color = Style::Rgb(0x1E3A8A, 0.85f);

  panel->title_ = SdkViews::MakeLabel(card, "", Style::HeaderSize, Style::TextOnLight, {0, -110}, {540, 60}, true);
  panel->tagline_ = SdkViews::MakeLabel(card, "", Style::BodySize, Style::Rgb(0x4B5563), {0, -195}, {520, 100});
  Button* more = UI::MakeButton(card, "Learn more", Style::Rgb(0x2563EB), {360, 96});
  UI::RectOf(more)->anchoredPosition = {0, -320};
  more->onClick.AddListener([] {
    // The service is looked up at the moment of the click, not captured when the panel is built,
    // so a service replaced or removed in between is respected.
    if (LocalAdMediation* ads = Sdk::LocalAds()) ads->ClickAd();
  });

  panel->status_ = SdkViews::MakeLabel(content, "", Style::BodySize, Style::TextOnDark, {0, -470}, {600, 48}, true);
  GameObject* track = UI::CreateObject("Progress", content);
  panel->progressTrack_ = track;
  UI::RectOf(track)->sizeDelta = {520, 12};
  UI::RectOf(track)->anchoredPosition = {0, -520};
  Image* trackImage = track->AddComponent<Image>();
  trackImage->sprite = Style::PillSprite(12);
  trackImage->type = Image::Type::Sliced;
  trackImage->color = Style::Rgb(0xFFFFFF, 0.15f);
  GameObject* fill = SdkViews::MakeLayer(track, "Fill");
  panel->progress_ = fill->AddComponent<Image>();
  panel->progress_->color = kRewardAccent;
  // A filled image shows only the share given by fillAmount, so Update moves the bar without
  // resizing it.
  panel->progress_->type = Image::Type::Filled;
  panel->progress_->fillMethod = Image::FillMethod::Horizontal;

  panel->close_ = UI::MakeButton(content, "\xC3\x97", Style::Rgb(0x334155), {88, 88});  // a multiplication sign
  UI::RectOf(panel->close_)->anchoredPosition = {290, 580};
  panel->close_->onClick.AddListener([] {
    if (LocalAdMediation* ads = Sdk::LocalAds()) ads->CloseAd();
  });
  GameObject* ring = UI::CreateObject("Wait", content);
  UI::RectOf(ring)->sizeDelta = {72, 72};
  // The same place as the close button: Update shows exactly one of the two, so the countdown
  // turns into the button.
  UI::RectOf(ring)->anchoredPosition = {290, 580};
  Image* ringImage = ring->AddComponent<Image>();
  ringImage->sprite = Style::CircleSprite();
  ringImage->color = Style::Rgb(0xFFFFFF, 0.12f);
  panel->waitRing_ = ring;
  panel->wait_ = SdkViews::MakeLabel(ring, "", Style::BodySize, Style::TextOnDark, {0, 0}, {72, 72}, true);
  // Hidden until Update finds an ad, so the empty labels do not appear.
  content->SetActive(false);
  return panel;
}

void AdPanel::Update() {
  LocalAdMediation* ads = Sdk::LocalAds();
  // A missing service is treated like having no ad. Past the return below, a non-null ad therefore
  // also proves that ads is non-null.
  const LocalAdMediation::ShownAd* ad = ads ? ads->Showing() : nullptr;
  content_->SetActive(ad != nullptr);
  if (!ad) return;
  Creative c = CreativeFor(ad->format);
  badge_->text = c.badge;
  title_->text = c.title;
  tagline_->text = c.tagline;
  if (sky_) {
    sky_->top = c.skyTop;
    sky_->bottom = c.skyBottom;
  }
  bool closable = ads->CanClose();
  // Rounded up, so 2.1 seconds left reads as 3 and 0 appears only when no time remains.
  int secondsLeft = static_cast<int>(std::ceil(ads->SecondsLeft()));
  bool rewarded = ad->format == AdFormat::Rewarded;
  progressTrack_->SetActive(rewarded);
  if (rewarded) {
    float length = ads->timings().rewardedLength;
    // With a length of 12 and 3 elapsed the bar is a quarter full. A length of zero counts as
    // full, which avoids dividing by zero.
    progress_->fillAmount = length > 0 ? ad->elapsed / length : 1;
    status_->text = ad->rewarded ? "Reward earned! Close the video to collect it."
                                 : "Reward in " + std::to_string(secondsLeft) + " s";
    status_->color = ad->rewarded ? kRewardAccent : Style::TextOnDark;
  } else {
    // Clears the reward text a previous rewarded ad may have left, as the same label serves every
    // format.
    status_->text = "";
  }
  // A rewarded video can be left at any time, but only the interstitial and app-open wait to be closed.
  close_->gameObject()->SetActive(closable);
  waitRing_->SetActive(!closable);
  wait_->text = std::to_string(secondsLeft);
}

}  // namespace twelve
