#pragma once

#include <deque>
#include <functional>

#include "engine/core/ref.h"

namespace lumora {

// Lets a stand-in answer as an outside service does: on a later frame, in order, and also while the
// game is paused. What is still posted goes with the mailbox.
class Mailbox : public Object {
 public:
  Mailbox();

  void Post(std::function<void()> news);

 private:
  struct Letter {
    int64_t frame;
    std::function<void()> news;
  };

  void Deliver();

  std::deque<Letter> letters_;
};

}  // namespace lumora
