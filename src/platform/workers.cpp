/*
 * Runs queued tasks on a few threads that the first `Queue` starts. All of them serve one queue
 * under one mutex, and `unfinished_` counts the waiting tasks and the running ones, so `Finish`
 * does not return while a task is still at work.
 */
#include "platform/workers.h"

#include <algorithm>

namespace lumora {
namespace {

// Half the cores stay free for drawing, and each thread may hold a whole photo in memory.
size_t ThreadCount() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u); }

}  // namespace

void Workers::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return unfinished_ == 0; });
}

void Workers::Queue(std::function<void()> task) {
  // `threads_` is read and filled before the lock is taken, so calls to `Queue` must not overlap.
  if (threads_.empty()) {
    threads_.resize(ThreadCount());
    for (std::jthread& thread : threads_) {
      thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }
  }
  const std::lock_guard lock(mutex_);
  queue_.push_back(std::move(task));
  ++unfinished_;
  // `Finish` waits on the same condition, so waking just one waiter could miss the threads that
  // serve.
  changed_.notify_all();
}

void Workers::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // A stop ends the loop even with tasks still queued, and those are dropped.
  while (changed_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
    const std::function<void()> task = std::move(queue_.front());
    queue_.pop_front();
    // The task runs unlocked, so that others can queue and take work meanwhile.
    lock.unlock();
    task();
    lock.lock();
    --unfinished_;
    changed_.notify_all();
  }
}

}  // namespace lumora
