// The review stand-in: a request is answered after a short delay, and the launched flow is our own
// in-app rating dialog (drawn by views/RatingDialog); the launch is done when the player closes it.
#pragma once

#include <vector>

#include "platform/sdk/ReviewService.h"

namespace twelve {

class LocalReview : public ReviewService {
 public:
  static constexpr float kAnswerDelay = 0.3f;  // real seconds before the store answers a request

  std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;
  void Update(float realDeltaSeconds) override;
  void ResetState() override;

  bool DialogOpen() const { return launch_ != nullptr; }
  // The player's answer: 1 to 5 stars, or 0 for "Not now". Closes the dialog.
  void Answer(int stars);
  int lastStars() const { return lastStars_; }
  int launches() const { return launches_; }

 private:
  struct Pending {
    std::shared_ptr<ReviewOperation> op;
    float left;
  };
  std::vector<Pending> requests_;
  std::shared_ptr<ReviewOperation> launch_;
  int nextInfo_ = 1;
  int lastStars_ = -1;
  int launches_ = 0;
};

}  // namespace twelve
