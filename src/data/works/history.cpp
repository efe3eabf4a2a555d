#include "data/works/history.h"

#include <algorithm>
#include <optional>

#include "app/system_extends.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {
namespace {

// A line cut short by a kill is read for what it holds.
constexpr std::string_view kEndOfTornLine = "\n";
// A line that a failed append left in part is added again whole, so the part ends in a cell that
// cannot be read, which makes its line pass over as damaged.
constexpr std::string_view kEndOfFailedLine = ";0:x;\n";

// The pieces between any of the separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::optional<int16_t> ParseCoordinate(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  text = text.substr(0, text.find_last_not_of(" \t") + 1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseInteger<int16_t>(text);
}

std::optional<HistoryStep> ParseStep(std::string_view line) {
  HistoryStep step;
  for (const std::string_view cell : Split(line, ";")) {
    const auto parts = Split(cell, ":");
    if (parts.size() != 2) continue;
    const auto x = ParseCoordinate(parts[0]), y = ParseCoordinate(parts[1]);
    if (!x || !y) return std::nullopt;
    step.Add({*x, *y});
  }
  return step;
}

}  // namespace

std::string ShortVector2::ToString() const { return fmt::format("{}:{}", X, Y); }

std::string HistoryStep::ToString() const {
  std::string text;
  for (const ShortVector2 cell : Vectors) text += cell.ToString() + ';';
  return text;
}

std::vector<HistoryStep> ParseHistory(std::string_view text) {
  std::vector<HistoryStep> steps;
  // Reading goes on behind a damaged line, since that is where later sessions append.
  for (const std::string_view line : Split(text, "\r\n")) {
    if (auto step = ParseStep(line)) steps.push_back(std::move(*step));
  }
  return steps;
}

void History::Init(std::string fileName) {
  file_name_ = std::move(fileName);
  Steps.clear();
  FileSystem& files = Service<FileSystem>();
  try {
    if (!files.Exists(file_name_)) return files.Append(file_name_, {});
    torn_line_end_ = kEndOfTornLine;
    const Bytes content = files.Read(file_name_);
    if (content.empty() || content.back() == '\n') torn_line_end_ = {};
    Steps = ParseHistory(AsText(content));
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
}

void History::AddStep(HistoryStep historyStep) {
  unsaved_lines_.push_back(historyStep.ToString() + '\n');
  Steps.push_back(std::move(historyStep));
}

bool History::Save() {
  if (waiting_ || file_name_.empty()) return unsaved_lines_.empty();
  if (unsaved_lines_.empty() && !unsynced_) return true;
  FileSystem& files = Service<FileSystem>();
  size_t added = 0;
  try {
    // A line at a time, so that a failure leaves at most a part of one in the file.
    for (; added < unsaved_lines_.size(); ++added) {
      const std::string text = std::string(torn_line_end_) + unsaved_lines_[added];
      torn_line_end_ = kEndOfFailedLine;
      unsynced_ = true;
      files.Append(file_name_, AsBytes(text));
      torn_line_end_ = {};
    }
    files.Sync(file_name_);
    unsynced_ = false;
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
  unsaved_lines_.erase(unsaved_lines_.begin(), unsaved_lines_.begin() + ptrdiff_t(added));
  return unsaved_lines_.empty() && !unsynced_;
}

void History::Shuffle() { SystemExtends::Shuffle(Steps); }

}  // namespace lumora
