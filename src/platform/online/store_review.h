#pragma once

#include <memory>
#include <optional>
#include <string>

namespace lumora {

// The store's permission for one review.
struct ReviewInfo {
  std::string ticket;
};

struct ReviewOperation {
  bool done = false;
  bool failed = false;
  // Of a request that did not fail.
  std::optional<ReviewInfo> info;
};

using ReviewOperationPtr = std::shared_ptr<const ReviewOperation>;

// The store's own dialogue for rating the game without leaving it.
class StoreReview {
 public:
  virtual ~StoreReview() = default;

  virtual ReviewOperationPtr RequestReviewFlow() = 0;
  virtual ReviewOperationPtr LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace lumora
