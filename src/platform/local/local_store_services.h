#pragma once

#include "platform/local/mailbox.h"
#include "platform/online/consent.h"
#include "platform/online/messaging.h"
#include "platform/online/store_review.h"

// The services that have little to offer on a machine without a store.
namespace lumora {

// Hands out a token, and the messages that it is given.
class LocalMessaging : public Messaging {
 public:
  static constexpr char kToken[] = "placeholder-push-token";

  void Register() override {
    mailbox_.Post([this] { OnTokenReceived(kToken); });
  }
  void Send(PushMessage message) {
    mailbox_.Post([this, message] { OnMessageReceived(message); });
  }

 private:
  Mailbox mailbox_;
};

// Placeholder ads need no consent, so there is no form.
class LocalConsent : public Consent {
 public:
  bool IsFormAvailable() const override { return false; }
  bool IsRequired() const override { return false; }
  void LoadForm(Callback<const ConsentError&> loaded) override { Refuse(loaded); }
  void ShowForm(Callback<const ConsentError&> dismissed) override { Refuse(dismissed); }

 private:
  void Refuse(Callback<const ConsentError&> answer) {
    mailbox_.Post([answer] { answer("There is no consent form"); });
  }

  Mailbox mailbox_;
};

// Always unavailable, which leads the player to the store's page.
class LocalStoreReview : public StoreReview {
 public:
  ReviewOperationPtr RequestReviewFlow() override { return Unavailable(); }
  ReviewOperationPtr LaunchReviewFlow(const ReviewInfo&) override { return Unavailable(); }

 private:
  ReviewOperationPtr Unavailable() {
    const auto operation = std::make_shared<ReviewOperation>();
    mailbox_.Post([operation] { operation->done = operation->failed = true; });
    return operation;
  }

  Mailbox mailbox_;
};

}  // namespace lumora
