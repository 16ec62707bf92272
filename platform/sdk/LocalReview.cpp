// The review stand-in (see LocalReview.h).
#include "platform/sdk/LocalReview.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace twelve {

// Answers review requests after a delay and keeps at most one rating flow open. Callers watch the
// returned operation: Update completes a request with a positive info id, LaunchReviewFlow takes
// that info, and Answer completes the launch.
std::shared_ptr<ReviewOperation> LocalReview::RequestReviewFlow() {
  auto op = std::make_shared<ReviewOperation>();
  requests_.push_back({op, kAnswerDelay});
  return op;
}

std::shared_ptr<ReviewOperation> LocalReview::LaunchReviewFlow(const ReviewInfo& info) {
  auto op = std::make_shared<ReviewOperation>();
  // A refusal is an operation that is already done and carries an error; the open flow and the
  // launch count are untouched.
  if (info.id <= 0 || launch_) {
    op->done = true;
    op->error = launch_ ? "a review flow is already open" : "invalid review info";
    return op;
  }
  ++launches_;
  launch_ = op;
  return op;
}

void LocalReview::Update(float realDeltaSeconds) {
  for (auto it = requests_.begin(); it != requests_.end();) {
    it->left -= std::max(0.0f, realDeltaSeconds);
    if (it->left <= 0) {
      // Filled in before done is set, so a caller that sees done finds a valid id.
      it->op->info.id = nextInfo_++;
      it->op->done = true;
      it = requests_.erase(it);
    } else {
      ++it;
    }
  }
}

void LocalReview::Answer(int stars) {
  if (!launch_) return;
  // Out-of-range answers are pulled in, so 9 counts as 5 and -2 as 0, which means "Not now".
  lastStars_ = std::clamp(stars, 0, 5);
  Log::Info(lastStars_ ? Log::Cat("Review: rated ", lastStars_, " stars") : std::string("Review: not now"));
  launch_->done = true;
  launch_.reset();
}

// nextInfo_ keeps counting, so ids given out before a reset are not repeated.
void LocalReview::ResetState() {
  requests_.clear();
  launch_.reset();
  lastStars_ = -1;
  launches_ = 0;
}

}  // namespace twelve
