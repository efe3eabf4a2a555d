/*
 * Plays one run with the given options; an exception is told on standard error and gives exit code
 * 1.
 */
#include <cstdio>

#include "host/game.h"

int main(int argc, char** argv) {
  using namespace lumora;
  try {
    if (const auto options = ParseOptions(argc, argv, Program::Game)) {
      Game(*options, Window::Kind::Desktop).Run();
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumora: %s\n", error.what());
    return 1;
  }
}
