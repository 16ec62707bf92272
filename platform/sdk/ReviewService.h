// The store's in-app review flow as the app sees it: ask for review info, then launch the flow with it.
// Both steps are operations a routine can wait on.
#pragma once

#include <memory>
#include <string>

namespace twelve {

struct ReviewInfo {
  int id = 0;
};

struct ReviewOperation {
  bool done = false;
  std::string error;  // empty: no error
  ReviewInfo info;    // for a request: what the launch needs
  bool isDone() const { return done; }
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
  virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
  virtual void Update(float /*realDeltaSeconds*/) {}
  virtual void ResetState() {}
};

}  // namespace twelve
