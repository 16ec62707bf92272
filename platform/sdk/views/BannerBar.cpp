// The banner view (see BannerBar.h).
#include "platform/sdk/views/BannerBar.h"

#include "platform/core/GameObject.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/views/ViewBits.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve {

BannerBar* BannerBar::Build(GameObject* parent, int sortingOrder) {
  GameObject* canvas = SdkViews::MakeCanvas(parent, "Banner", sortingOrder);
  BannerBar* banner = canvas->AddComponent<BannerBar>();
  GameObject* bar = UI::CreateObject("Bar", canvas);
  RectTransform* rt = UI::RectOf(bar);
  // The anchors span the bottom edge, so the zero width in sizeDelta means the parent's full
  // width, while the height is exactly kHeight.
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 0};
  rt->pivot = {0.5f, 0};
  rt->sizeDelta = {0, kHeight};
  banner->bar_ = bar;
  banner->background_ = bar->AddComponent<Image>();
  banner->background_->raycastTarget = true;

  GameObject* badge = UI::CreateObject("Badge", bar);
  RectTransform* badgeRect = UI::RectOf(badge);
  badgeRect->anchorMin = badgeRect->anchorMax = {0, 0.5f};
  badgeRect->anchoredPosition = {50, 0};
  badgeRect->sizeDelta = {56, 32};
  Image* badgeImage = badge->AddComponent<Image>();
  badgeImage->sprite = Style::PillSprite(32);
  badgeImage->type = Image::Type::Sliced;
  badgeImage->color = Style::Rgb(0xF59E0B);
  SdkViews::MakeLabel(badge, "Ad", Style::SmallSize, Style::TextOnDark, {0, 0}, {56, 32}, true);

  Text* title = SdkViews::MakeLabel(bar, "Harbour Hopper", Style::BodySize, Style::TextOnLight, {-20, 16}, {380, 36}, true);
  title->alignment = TextAlign::MiddleLeft;
  Text* line = SdkViews::MakeLabel(bar, "Ferry the whole town across the bay", Style::SmallSize, Style::Rgb(0x6B7280),
                                   {-20, -18}, {380, 30});
  line->alignment = TextAlign::MiddleLeft;
  GameObject* get = UI::CreateObject("Install", bar);
  RectTransform* getRect = UI::RectOf(get);
  // Tied to the right edge, so the pill keeps its distance from it at any bar width.
  getRect->anchorMin = getRect->anchorMax = {1, 0.5f};
  getRect->anchoredPosition = {-90, 0};
  getRect->sizeDelta = {140, 60};
  Image* getImage = get->AddComponent<Image>();
  getImage->sprite = Style::PillSprite(60);
  getImage->type = Image::Type::Sliced;
  getImage->color = Style::Rgb(0x2563EB);
  SdkViews::MakeLabel(get, "Install", Style::SmallSize, Style::TextOnDark, {0, 0}, {140, 60}, true);
  bar->SetActive(false);
  return banner;
}

void BannerBar::Update() {
  LocalAdMediation* ads = Sdk::LocalAds();
  bool visible = ads && ads->BannerVisible();
  bar_->SetActive(visible);
  if (visible) background_->color = ads->BannerBackground();
}

}  // namespace twelve
