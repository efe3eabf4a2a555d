#pragma once

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace lumora {

// Swaps two names, each a file, a folder or a link, over and over until it is destroyed.
class Swapper {
 public:
  Swapper(const std::string& one, const std::string& other)
      : thread_([=, this] {
          while (!done_) renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
        }) {}
  Swapper(const Swapper&) = delete;
  ~Swapper() {
    done_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

// Runs `trial` again and again for a second.
inline void ForASecond(const std::function<void()>& trial) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (std::chrono::steady_clock::now() < end) trial();
}

}  // namespace lumora
