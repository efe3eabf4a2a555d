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
    last_line_may_be_torn_ = true;
    const Bytes content = files.Read(file_name_);
    last_line_may_be_torn_ = !content.empty() && content.back() != '\n';
    Steps = ParseHistory(AsText(content));
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
}

void History::AddStep(HistoryStep historyStep) {
  unsaved_lines_ += historyStep.ToString() + '\n';
  Steps.push_back(std::move(historyStep));
}

void History::Save() {
  if (waiting_ || file_name_.empty() || unsaved_lines_.empty()) return;
  FileSystem& files = Service<FileSystem>();
  const std::string text = (last_line_may_be_torn_ ? "\n" : "") + unsaved_lines_;
  try {
    // A failed append may have written a part; the next Save tries all the lines again.
    last_line_may_be_torn_ = true;
    files.Append(file_name_, AsBytes(text));
    last_line_may_be_torn_ = false;
    unsaved_lines_.clear();
    files.Sync(file_name_);
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
}

void History::Shuffle() { SystemExtends::Shuffle(Steps); }

}  // namespace lumora
