#pragma once

#include <sys/types.h>

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace lumora {

// The real lumora-drive. It is killed without warning when this object goes.
class DriveProcess {
 public:
  explicit DriveProcess(std::vector<std::string> arguments);
  DriveProcess(const DriveProcess&) = delete;
  ~DriveProcess();

  // Does not wait for the command to be carried out; no Ask may follow.
  void Tell(const std::string& command);
  // Gives the reply, and throws when there is none or it reports a failure.
  nlohmann::json Ask(const std::string& command);

 private:
  pid_t process_ = 0;
  // Both its input and its output.
  int socket_ = -1;
};

}  // namespace lumora
