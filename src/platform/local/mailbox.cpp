/*
 * Queues callbacks stamped with the frame they were posted in and runs them at the start of a
 * later frame, oldest first.
 */
#include "platform/local/mailbox.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/engine.h"

namespace lumora {

Mailbox::Mailbox() { Engine::OnFrameStart().Add(this, &Mailbox::Deliver); }

void Mailbox::Post(std::function<void()> news) {
  letters_.push_back({Time::Frame(), std::move(news)});
}

void Mailbox::Deliver() {
  // Whoever hears the news may destroy its sender.
  const Ref<Mailbox> self = this;
  while (self && !letters_.empty() && letters_.front().frame < Time::Frame()) {
    // Taken off the queue before it runs, since the news may post again or destroy the mailbox.
    const Letter letter = std::move(letters_.front());
    letters_.pop_front();
    Guarded(letter.news);
  }
}

}  // namespace lumora
