/*
 * Runs the game as a child process and talks to it in lines over one socket that serves as its
 * input and output. The constructor starts it, Tell sends a command, and Ask also reads one line
 * of JSON back. The destructor kills the game wherever it happens to be.
 */
#include "soak/drive_process.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/paths.h"

namespace lumora {

DriveProcess::DriveProcess(std::vector<std::string> arguments) {
  std::string program =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("lumora-drive");
  // Under an emulator the game is started through it, since the machine cannot run it itself.
  std::string emulator = Emulator();
  // Holds pointers into the strings above, which must stay unchanged until the process is spawned.
  std::vector<char*> argv;
  if (!emulator.empty()) argv.push_back(emulator.data());
  argv.push_back(program.data());
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2];
  // Both ends close when the game is started; the copies made by dup2 do not, and they are all it
  // keeps.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::runtime_error("no socket for " + program);
  }
  posix_spawn_file_actions_t actions;
  int error = posix_spawn_file_actions_init(&actions);
  const bool has_actions = error == 0;
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) {
    if (!error) error = posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
  }
  if (!error) error = posix_spawnp(&process_, argv[0], &actions, nullptr, argv.data(), environ);
  if (has_actions) posix_spawn_file_actions_destroy(&actions);
  // If this end stayed open here, Ask would wait forever for a game that has died instead of
  // reading the end of the stream.
  close(ends[1]);
  socket_ = ends[0];
  // A constructor that throws gets no destructor call, so the socket is closed here.
  if (error != 0) {
    close(socket_);
    throw std::runtime_error("cannot start " + program);
  }
}

DriveProcess::~DriveProcess() {
  kill(process_, SIGKILL);
  // Collects the dead child, so that no zombie remains and its files are closed before the next
  // step.
  waitpid(process_, nullptr, 0);
  close(socket_);
}

void DriveProcess::Tell(const std::string& command) {
  const std::string line = command + "\n";
  // With MSG_NOSIGNAL a dead game gives an error here rather than a SIGPIPE that would end the
  // test.
  if (send(socket_, line.data(), line.size(), MSG_NOSIGNAL) != ssize_t(line.size())) {
    throw std::runtime_error("the game ended before: " + command);
  }
}

nlohmann::json DriveProcess::Ask(const std::string& command) {
  Tell(command);
  std::string line;
  // A reply may arrive in pieces, so reading goes on until the newline. An answer still due to an
  // earlier Tell would be taken for this one.
  while (!line.ends_with('\n')) {
    char buffer[4096];
    const ssize_t count = read(socket_, buffer, sizeof buffer);
    if (count <= 0) throw std::runtime_error("the game ended during: " + command);
    line.append(buffer, size_t(count));
  }
  nlohmann::json reply = nlohmann::json::parse(line);
  if (reply.at("ok") != true) throw std::runtime_error(command + ": " + line);
  return reply;
}

}  // namespace lumora
