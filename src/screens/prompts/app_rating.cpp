/*
 * Requests the review info at start so that a later launch can use it at once, and falls back on
 * the store's page when the launch, or a request made for it, fails.
 */
#include "screens/prompts/app_rating.h"

#include "platform/build_settings.h"
#include "platform/service.h"

namespace lumora {

UrlOpeningPtr AppRating::DirectlyOpen() {
  const BuildSettings& settings = Service<BuildSettings>();
  return Service<Device>().OpenUrl(settings.store_url +
                                   "store/apps/details?id=" + settings.application_id);
}

Routine AppRating::RequestReview(bool force) {
  const ReviewOperationPtr request = Service<StoreReview>().RequestReviewFlow();
  while (!request->done) co_await NextFrame();
  _playReviewInfo = request->info;
  if (request->failed && force) DirectlyOpen();
}

Routine AppRating::LaunchReview() {
  if (!_playReviewInfo) {
    // The request from the start runs without force, so its failure would open nothing; a forced
    // one replaces it.
    request_.Stop();
    request_ = StartRoutine(RequestReview(/*force=*/true));
    while (request_.IsRunning()) co_await NextFrame();
    // The request has opened the store's page already.
    if (!_playReviewInfo) co_return;
  }
  const ReviewOperationPtr launch = Service<StoreReview>().LaunchReviewFlow(*_playReviewInfo);
  while (!launch->done) co_await NextFrame();
  // The info serves one launch, so the next call requests it afresh.
  _playReviewInfo.reset();
  if (launch->failed) DirectlyOpen();
}

}  // namespace lumora
