#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// One cell of a picture; rows count from the bottom.
struct ShortVector2 {
  ShortVector2() = default;
  ShortVector2(int x, int y) : X(int16_t(x)), Y(int16_t(y)) {}

  std::string ToString() const;
  bool operator==(const ShortVector2&) const = default;

  static void Describe(auto& stored) {
    stored.Named("ShortVector2");
    stored("X", &ShortVector2::X);
    stored("Y", &ShortVector2::Y);
  }

  int16_t X = 0;
  int16_t Y = 0;
};

// The cells that one action coloured, in their order.
struct HistoryStep {
  void Add(ShortVector2 vector) { Vectors.push_back(vector); }
  std::string ToString() const;
  bool operator==(const HistoryStep&) const = default;

  static void Describe(auto& stored) {
    stored.Named("HistoryStep");
    stored("Vectors", &HistoryStep::Vectors);
  }

  std::vector<ShortVector2> Vectors;
};

// The steps of a history file's text. A damaged line makes no step.
std::vector<HistoryStep> ParseHistory(std::string_view text);

// The paint history of one saved work, kept in a text file that only grows, a line for each step.
// A file that cannot be read or written is logged and never stops the colouring.
class History {
 public:
  // Reads the file's steps, or makes the file.
  void Init(std::string fileName);
  // The step reaches the file with the next Save or Close.
  void AddStep(HistoryStep historyStep);
  // Tells whether every step is in the file. A step that could not be added is kept, and added
  // in its order by the next Save. Neither writes while the steps wait.
  bool Save();
  void Close() { Save(); }
  // While the save file could not be written, the steps wait in memory for one that holds the
  // cells they colour.
  void SetWaiting(bool waiting) { waiting_ = waiting; }
  // Only in memory.
  void Shuffle();

  std::vector<HistoryStep> Steps;

 private:
  std::string file_name_;
  std::vector<std::string> unsaved_lines_;
  // What goes before the next line, to end a line that the file may hold only in part.
  std::string_view torn_line_end_;
  bool unsynced_ = false;
  bool waiting_ = false;
};

}  // namespace lumora
