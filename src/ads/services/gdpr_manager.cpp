#include "ads/services/gdpr_manager.h"

#include "engine/core/log.h"
#include "platform/service.h"

namespace lumora {
namespace {

bool Succeeded(const ConsentError& error) {
  if (error) Log::Error("{}", *error);
  return !error;
}

}  // namespace

void GDPRManager::OnConsentInfoUpdated(const ConsentError& error) {
  if (Succeeded(error) && Service<Consent>().IsFormAvailable()) LoadForm();
}

void GDPRManager::LoadForm() { Service<Consent>().LoadForm({this, &GDPRManager::OnFormLoaded}); }

void GDPRManager::OnFormLoaded(const ConsentError& error) {
  if (!Succeeded(error) || !Service<Consent>().IsRequired()) return;
  Service<Consent>().ShowForm({this, &GDPRManager::OnFormDismissed});
}

// A form shows once, so the next one is got ready for a player who changes their mind.
void GDPRManager::OnFormDismissed(const ConsentError& error) {
  if (Succeeded(error)) LoadForm();
}

}  // namespace lumora
