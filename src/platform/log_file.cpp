#include "platform/log_file.h"

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/dup_filter_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace lumora {
namespace {

constexpr size_t kBytesPerFile = 1 << 20;
constexpr size_t kOlderFiles = 2;

}  // namespace

LogFile::LogFile(const std::string& path, bool verbose)
    // A copy that programs the game starts do not inherit.
    : terminal_(fdopen(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0), "w"), &fclose) {
  namespace sinks = spdlog::sinks;
  const auto outputs = std::make_shared<sinks::dup_filter_sink_st>(std::chrono::seconds(30));
  const std::shared_ptr<spdlog::sinks::sink> console =
      terminal_ ? std::make_shared<sinks::stdout_sink_base<spdlog::details::console_nullmutex>>(
                      terminal_.get())
                : std::make_shared<sinks::stderr_sink_st>();
  console->set_level(verbose ? spdlog::level::info : spdlog::level::critical);
  outputs->add_sink(console);
  try {
    outputs->add_sink(
        std::make_shared<sinks::rotating_file_sink_st>(path, kBytesPerFile, kOlderFiles));
  } catch (const spdlog::spdlog_ex& error) {
    fmt::print(stderr, "lumora: playing without a log file: {}\n", error.what());
  }

  const auto logger = std::make_shared<spdlog::logger>("lumora", outputs);
  logger->set_pattern("%Y-%m-%d %T.%e %L %v");
  logger->flush_on(spdlog::level::info);
  Log::SetSink([logger](Log::Level level, std::string_view message) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err, spdlog::level::critical};
    logger->log(kLevels[int(level)], message);
  });
}

LogFile::~LogFile() { Log::SetSink(nullptr); }

}  // namespace lumora
