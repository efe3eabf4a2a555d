#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene/routine.h"

namespace lumora {

// Work given to another thread. Letting go of it before it has begun cancels it.
template <class T>
struct Job {
  std::atomic<bool> done = false;
  // Not to be touched until `done`. Work that throws leaves it as it was made.
  T result{};
};

template <class T>
using JobPtr = std::shared_ptr<Job<T>>;

// Lasts until the next frame at least.
template <class T>
Routine UntilDone(JobPtr<T> job) {
  do {
    co_await NextFrame();
  } while (!job->done);
}

// Threads for the platform's slow file work, started when first needed. The work must touch nothing
// of the run: no node, texture, service or log.
class Workers {
 public:
  template <class Work>
  auto Start(Work work) {
    auto job = std::make_shared<Job<decltype(work())>>();
    Queue([wanted = std::weak_ptr(job), work = std::move(work)] {
      const auto running = wanted.lock();
      if (!running) return;
      try {
        running->result = work();
      } catch (const std::exception&) {
        // Whoever waits finds the empty result and reports it, on the main thread.
      }
      running->done = true;
    });
    return job;
  }

  // Blocks until all work is done: for a stepped clock, whose frames take no real time.
  void Finish();

 private:
  void Queue(std::function<void()> task);
  void Serve(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> queue_;
  int unfinished_ = 0;
  // Last, so that they end before what they use.
  std::vector<std::jthread> threads_;
};

}  // namespace lumora
