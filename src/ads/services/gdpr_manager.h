#pragma once

#include "app/singleton.h"
#include "platform/online/consent.h"

namespace lumora {

// The steps of the consent form. The game does not ask for consent information; a build that must
// hands the answer to OnConsentInfoUpdated.
class GDPRManager : public Singleton<GDPRManager> {
 public:
  void OnConsentInfoUpdated(const ConsentError& error);

 private:
  void LoadForm();
  void OnFormLoaded(const ConsentError& error);
  void OnFormDismissed(const ConsentError& error);
};

}  // namespace lumora
