// Every outside service's fake, made and installed together: what service and scene tests start from.
#pragma once

#include <memory>

#include "platform/sdk/Sdk.h"
#include "platform/sdk/fakes/FakeAdMediation.h"
#include "platform/sdk/fakes/FakeAnalytics.h"
#include "platform/sdk/fakes/FakeAttribution.h"
#include "platform/sdk/fakes/FakeChessEngine.h"
#include "platform/sdk/fakes/FakeNotifications.h"
#include "platform/sdk/fakes/FakeRemoteConfig.h"
#include "platform/sdk/fakes/FakeReview.h"
#include "platform/sdk/fakes/FakeUrlOpener.h"

namespace twelve {

struct FakeSdk {
  std::shared_ptr<FakeAdMediation> ads = std::make_shared<FakeAdMediation>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeAttribution> attribution = std::make_shared<FakeAttribution>();
  std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
  std::shared_ptr<FakeNotifications> notifications = std::make_shared<FakeNotifications>();
  std::shared_ptr<FakeReview> review = std::make_shared<FakeReview>();
  std::shared_ptr<FakeUrlOpener> urls = std::make_shared<FakeUrlOpener>();
  std::shared_ptr<FakeChessEngine> chessEngine = std::make_shared<FakeChessEngine>();

  // Puts these fakes in place of the stand-ins (Sdk::InstallLocal() puts the stand-ins back).
  void InstallFakes() const {
    Sdk::Install(ads);
    Sdk::Install(analytics);
    Sdk::Install(attribution);
    Sdk::Install(remote);
    Sdk::Install(notifications);
    Sdk::Install(review);
    Sdk::Install(urls);
    Sdk::Install(chessEngine);
  }
};

}  // namespace twelve
