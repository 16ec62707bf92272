// A review fake for tests: hands out operations the test completes itself.
#pragma once

#include <vector>

#include "platform/sdk/ReviewService.h"

namespace twelve {

class FakeReview : public ReviewService {
 public:
  std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
    requests.push_back(std::make_shared<ReviewOperation>());
    return requests.back();
  }
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override {
    launchedWith.push_back(info.id);
    launches.push_back(std::make_shared<ReviewOperation>());
    return launches.back();
  }
  std::vector<std::shared_ptr<ReviewOperation>> requests, launches;
  std::vector<int> launchedWith;
};

}  // namespace twelve
