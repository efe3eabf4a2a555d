#pragma once

#include "app/singleton.h"
#include "platform/device.h"
#include "platform/online/store_review.h"

namespace lumora {

// The store's review dialogue, with the store's page to fall back on.
class AppRating : public Singleton<AppRating> {
 public:
  void RateAndReview() { StartRoutine(LaunchReview()); }
  // Opens the game's page in the store.
  UrlOpeningPtr DirectlyOpen();

 private:
  void OnStart() override { request_ = StartRoutine(RequestReview(/*force=*/false)); }

  // With `force`, a failure leads to the store's page.
  Routine RequestReview(bool force);
  Routine LaunchReview();

  std::optional<ReviewInfo> _playReviewInfo;
  RoutineHandle request_;
};

}  // namespace lumora
