#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace lumora {

// While it lives, the standard error stream goes nowhere. Sound and display libraries print a page
// about every back end they fail to find, where the game says what matters in one line.
class QuietErrors {
 public:
  QuietErrors() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietErrors(const QuietErrors&) = delete;
  ~QuietErrors() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

}  // namespace lumora
