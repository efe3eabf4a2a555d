#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

namespace lumora {

// None means success.
using ConsentError = std::optional<std::string>;

// The form that asks the player's consent to personalised ads.
class Consent {
 public:
  virtual ~Consent() = default;

  virtual bool IsFormAvailable() const = 0;
  virtual bool IsRequired() const = 0;
  virtual void LoadForm(Callback<const ConsentError&> loaded) = 0;
  virtual void ShowForm(Callback<const ConsentError&> dismissed) = 0;
};

}  // namespace lumora
