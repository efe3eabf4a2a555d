#include "platform/log_file.h"

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dup_filter_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "platform/file_system.h"

namespace lumora {
namespace {

constexpr size_t kBytesPerFile = 1 << 20;
constexpr size_t kOlderFiles = 2;

// Adds each line to the log as the game adds to any of its files, so that a link or a pipe in the
// log's place is never written through or waited for. A full log moves to lumora.1.log, that one to
// lumora.2.log.
class RotatingLog final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  // Throws a FileError when the log cannot be written.
  RotatingLog(std::string path, const Folders& folders) : path_(std::move(path)), files_(folders) {
    files_.Append(path_, {});
    size_ = size_t(files_.Size(path_));
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    if (size_ > 0 && size_ + line.size() > kBytesPerFile) Rotate();
    try {
      files_.Append(path_, AsBytes(std::string_view(line.data(), line.size())));
      size_ += line.size();
    } catch (const FileError&) {
      // There is nowhere to tell of it; the next line tries again.
    }
  }

  void flush_() override {}

 private:
  // Within the log's folder as the game's files are reached, so never in one that a link leads to.
  void Rotate() {
    const std::filesystem::path path(path_);
    for (size_t older = kOlderFiles; older > 0; --older) {
      try {
        files_.Rename(path.parent_path() / NameOf(older - 1), NameOf(older));
      } catch (const FileError&) {
      }
    }
    size_ = 0;
  }

  std::string NameOf(size_t older) const {
    const std::filesystem::path path(path_);
    if (older == 0) return path.filename();
    return fmt::format("{}.{}{}", path.stem().string(), older, path.extension().string());
  }

  std::string path_;
  DiskFileSystem files_;
  size_t size_ = 0;
};

}  // namespace

LogFile::LogFile(const std::string& path, const Folders& folders, bool verbose)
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
    outputs->add_sink(std::make_shared<RotatingLog>(path, folders));
  } catch (const FileError& error) {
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
