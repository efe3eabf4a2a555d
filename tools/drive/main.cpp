/*
 * Answers script lines from standard input one by one, flushing each reply, and exits with 1 after
 * an escaped exception or a nonzero FailureCount.
 */
#include <iostream>

#include "drive/commands.h"

int main(int argc, char** argv) {
  using namespace lumora;
  try {
    if (const auto options = ParseOptions(argc, argv, Program::Driver)) {
      Driver driver(*options);
      for (std::string line; std::getline(std::cin, line);) {
        std::cout << RunCommand(driver, line) << std::endl;
      }
    }
    return FailureCount() == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "lumora-drive: " << error.what() << "\n";
    return 1;
  }
}
