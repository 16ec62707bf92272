// Building the service objects under the controller (see ServiceObjects.h).
#include "services/ServiceObjects.h"

#include "platform/core/GameObject.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/sdk/views/AdPanel.h"
#include "platform/sdk/views/BannerBar.h"
#include "platform/sdk/views/RatingDialog.h"
#include "platform/sdk/views/ViewBits.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "services/AdjustTracking.h"
#include "services/AnalyticsController.h"
#include "services/DolmAdSettings.h"
#include "services/MyFireBaseRemoteConfig.h"
#include "services/NotificationController.h"
#include "services/PluginController.h"
#include "services/PopupReview.h"
#include "services/WaitShowAds.h"

namespace twelve {

namespace {
// The break overlay: seconds of countdown, and of each fade.
constexpr float kBreakCountdown = 3;
constexpr float kBreakFade = 0.3f;
// The ad stand-in's timings (real seconds).
constexpr LocalAdMediation::Timings kAdTimings{
    .initDelay = 0.5f, .loadDelay = 1.0f, .interstitialClosableAfter = 3.0f, .rewardedLength = 5.0f,
    .appOpenClosableAfter = 2.0f};
constexpr Color kAccent = Style::Rgb(0x7C3AED);

// Builds the layer from the backdrop up and hands the component what it drives: the group for
// fading and the label for the countdown. The layer starts at alpha 0, so nothing shows before the
// first fade.
void BuildBreakOverlay(GameObject* canvas) {
  GameObject* layer = SdkViews::MakeLayer(canvas, "WaitShowAds");
  CanvasGroup* group = layer->AddComponent<CanvasGroup>();
  group->alpha = 0;
  UI::MakeModalBackdrop(layer);
  GameObject* card = UI::MakePanel(layer, {560, 500});
  SdkViews::MakeLabel(card, "Ad break", Style::HeaderSize, Style::TextOnLight, {0, 170}, {500, 60}, true);
  SdkViews::MakeLabel(card, "A short ad starts in", Style::BodySize, Style::Rgb(0x6B7280), {0, 110}, {500, 40});
  GameObject* ring = UI::CreateObject("Ring", card);
  UI::RectOf(ring)->sizeDelta = {170, 170};
  UI::RectOf(ring)->anchoredPosition = {0, -10};
  Image* ringImage = ring->AddComponent<Image>();
  ringImage->sprite = Style::CircleSprite();
  ringImage->color = kAccent;
  // The starting text matches kBreakCountdown; change both together, or the first number shown may
  // disagree with the countdown.
  Text* count = SdkViews::MakeLabel(ring, "3", 96, Style::TextOnDark, {0, 0}, {170, 170}, true);
  SdkViews::MakeLabel(card, "Thanks for keeping Twelve free!", Style::BodySize, Style::Rgb(0x6B7280), {0, -170},
                      {500, 40});
  // Created last so that its Awake (which hides the overlay) sees the finished layer.
  WaitShowAds* overlay = layer->AddComponent<WaitShowAds>();
  // Assigned after the component has been added, so its Awake cannot rely on these four fields.
  overlay->Group = group;
  overlay->CountdownText = count;
  overlay->TimeShowAds = kBreakCountdown;
  overlay->TimeShowPopup = kBreakFade;
}

// Builds the popup and its input blocker, then stores both in the review component, whose Show and
// Hide do nothing useful until Group is set.
void BuildReviewPopup(GameObject* canvas, PopupReview* review) {
  GameObject* popup = SdkViews::MakeLayer(canvas, "PopupReview");
  CanvasGroup* group = popup->AddComponent<CanvasGroup>();
  UI::MakeModalBackdrop(popup);
  GameObject* card = UI::MakePanel(popup, {600, 440});
  SdkViews::MakeLabel(card, "Do you like Twelve?", Style::HeaderSize, Style::TextOnLight, {0, 130}, {540, 60}, true);
  SdkViews::MakeLabel(card, "A quick rating helps other players find it.", Style::BodySize, Style::Rgb(0x6B7280),
                      {0, 60}, {540, 60});
  Button* later = UI::MakeButton(card, "Later", Style::Rgb(0x94A3B8), {240, 88});
  // The two buttons sit 270 apart and are 240 wide, which leaves a gap of 30 between them.
  UI::RectOf(later)->anchoredPosition = {-135, -110};
  Button* rate = UI::MakeButton(card, "Rate it", kAccent, {240, 88});
  UI::RectOf(rate)->anchoredPosition = {135, -110};
  // The listeners hold a Ref, so a tap after the review component is destroyed does nothing.
  Ref<PopupReview> self(review);
  later->onClick.AddListener([self] {
    // Both buttons fade the popup out; the argument decides what follows. With 0 it simply closes,
    // while 1 makes DoneHide go on to ShowRate once the fade has ended.
    if (self) self->Hide(0);
  });
  rate->onClick.AddListener([self] {
    if (self) self->Hide(1);
  });
  GameObject* che = SdkViews::MakeLayer(canvas, "Che");
  Image* blocker = che->AddComponent<Image>();
  // Fully transparent but still a raycast target, so it catches taps without being seen. This
  // keeps a second tap from restarting the fade.
  blocker->color = Color::Clear();
  blocker->raycastTarget = true;
  review->Group = group;
  review->Che = che;
  // Both start inactive: Show turns the popup on, Hide turns the blocker on, and DoneHide turns
  // both off.
  popup->SetActive(false);
  che->SetActive(false);
}
}  // namespace

// The components share one Services object, and the views are built after them because the review
// popup is wired into the PopupReview made in the first half. Each canvas or view takes its place
// from ServiceCanvasOrder.
void AddServiceObjects(GameObject* controllerRoot) {
  Sdk::Ads();
  if (LocalAdMediation* ads = Sdk::LocalAds()) ads->SetTimings(kAdTimings);

  GameObject* services = GameObject::Create("Services", controllerRoot);
  services->AddComponent<AnalyticsController>();
  services->AddComponent<AdjustTracking>();
  // Reaches the two components above through their Instance pointers and skips the matching
  // reports when either is null.
  services->AddComponent<PluginController>();
  services->AddComponent<MyFireBaseRemoteConfig>();
  services->AddComponent<NotificationController>();
  PopupReview* review = services->AddComponent<PopupReview>();
  services->AddComponent<DolmAdSettings>()->AndroidAppID = ServiceSettings::Get().storeAppId;

  BannerBar::Build(controllerRoot, ServiceCanvasOrder::Banner);
  GameObject* overlays = SdkViews::MakeCanvas(controllerRoot, "CanvasServices", ServiceCanvasOrder::Overlays);
  BuildBreakOverlay(overlays);
  BuildReviewPopup(overlays, review);
  AdPanel::Build(controllerRoot, ServiceCanvasOrder::AdPanel);
  RatingDialog::Build(controllerRoot, ServiceCanvasOrder::RatingDialog);
}

}  // namespace twelve
