// Where the app reaches the outside services. Each starts as its local stand-in; tests install fakes.
// The registry advances the services' own clocks once a frame (real time) and resets them at an
// engine reset.
#pragma once

#include <memory>

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/AttributionService.h"
#include "platform/sdk/ChessEngineService.h"
#include "platform/sdk/Haptics.h"
#include "platform/sdk/NotificationCentre.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/sdk/ReviewService.h"
#include "platform/sdk/UrlOpener.h"

namespace twelve {

class LocalAdMediation;
class LocalReview;

class Sdk {
 public:
  static AdMediation& Ads();
  static AnalyticsService& Analytics();
  static AttributionService& Attribution();
  static RemoteConfigService& RemoteConfig();
  static NotificationCentre& Notifications();
  static ReviewService& Review();
  static UrlOpener& Urls();
  static Haptics& Haptic();
  // Shared, so a search running on a worker task keeps its engine even if another is installed meanwhile.
  static std::shared_ptr<ChessEngineService> ChessEngine();

  static void Install(std::shared_ptr<AdMediation> service);
  static void Install(std::shared_ptr<AnalyticsService> service);
  static void Install(std::shared_ptr<AttributionService> service);
  static void Install(std::shared_ptr<RemoteConfigService> service);
  static void Install(std::shared_ptr<NotificationCentre> service);
  static void Install(std::shared_ptr<ReviewService> service);
  static void Install(std::shared_ptr<UrlOpener> service);
  static void Install(std::shared_ptr<Haptics> service);
  static void Install(std::shared_ptr<ChessEngineService> service);
  // Every service back to a fresh stand-in.
  static void InstallLocal();

  // The stand-ins when they are the installed services (the views draw them), else null.
  static LocalAdMediation* LocalAds();
  static LocalReview* LocalReviews();
};

}  // namespace twelve
