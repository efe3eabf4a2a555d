/*
 * Translates a recipe of voices and steps into timed notes. ScoreReader carries step length,
 * voice, level and time from line to line, so a setting applies to the lines after it. Each voice
 * line starts again at time 0, so voices written one after another sound together.
 */
#include "pack/sounds/score.h"

#include <ranges>

#include "pack/recipe.h"

namespace lumora::pack {
namespace {

// A letter, perhaps # or b, and the octave: A4 is 440 Hz.
double Frequency(std::string_view pitch, const RecipeLine& line) {
  // The index of a letter is its distance from C in semitones: E is 4, F is 5 and A is 9.
  const size_t step = pitch.empty() ? pitch.npos : std::string_view("C D EF G A B").find(pitch[0]);
  const bool sharp = pitch.size() == 3 && pitch[1] == '#';
  const bool flat = pitch.size() == 3 && pitch[1] == 'b';
  if (step == pitch.npos || pitch.size() != size_t(2 + sharp + flat) ||
      !std::isdigit(uint8_t(pitch.back()))) {
    line.Fail("expected a pitch like F#4, found " + std::string(pitch));
  }
  // F#4 gives 5 - 9 + 1 = -3, so about 370 Hz.
  const int semitones_from_a4 = int(step) - 9 + sharp - flat + 12 * (pitch.back() - '4');
  return 440 * std::exp2(semitones_from_a4 / 12.0);
}

class ScoreReader {
 public:
  void Read(RecipeLine& line) {
    if (line.Accept("step")) {
      step_ = line.Number();
    } else if (line.Accept("loop")) {
      // Uses the step length known so far, so a `step` line belongs before it: 32 steps of 0.25
      // make 8 seconds.
      score.loop_length = line.Number() * step_;
    } else if (line.Accept("reverb")) {
      score.reverb = line.Number();
    } else if (line.Accept("peak")) {
      score.peak = line.Number();
    } else if (line.Accept("voice")) {
      instrument_ = &line.OneOf(Instruments());
      level_ = line.Number();
      time_ = 0;
    } else {
      ReadSteps(line);
    }
    line.ExpectEnd();
  }

  Score score;

 private:
  // Each word is one step: a pitch, a chord joined by "+", "-" to hold, or "." to rest.
  void ReadSteps(RecipeLine& line) {
    if (!instrument_) line.Fail("notes need a voice");
    const int times = line.Accept("repeat") ? line.Integer(1, 256) : 1;
    std::vector<std::string> words;
    while (!line.AtEnd()) {
      if (!line.Accept("|")) words.push_back(line.Word());
    }
    for (int i = 0; i < times; ++i) {
      for (const std::string& word : words) Step(word, line);
    }
  }

  // A hold leaves first_held_ alone, so the last chord keeps growing; a rest moves it past all
  // notes, so nothing grows. At 0.25 a step, "C4+E4 - ." makes two notes of 0.5 seconds and then
  // 0.25 seconds of silence.
  void Step(std::string_view word, const RecipeLine& line) {
    if (word != "-") first_held_ = score.notes.size();
    if (word != "-" && word != ".") {
      for (const auto pitch : std::views::split(word, '+')) {
        const double frequency = Frequency({pitch.begin(), pitch.end()}, line);
        score.notes.push_back({instrument_, frequency, time_, 0, level_});
      }
    }
    for (Score::Note& note : score.notes | std::views::drop(first_held_)) note.length += step_;
    time_ += step_;
  }

  double step_ = 0.25;
  double time_ = 0;
  const Instrument* instrument_ = nullptr;
  float level_ = 1;
  size_t first_held_ = 0;
};

}  // namespace

Score ReadScore(const std::filesystem::path& path) {
  ScoreReader reader;
  for (RecipeLine& line : ReadRecipe(path)) reader.Read(line);
  if (reader.score.notes.empty()) throw std::runtime_error(path.string() + ": there are no notes");
  return reader.score;
}

}  // namespace lumora::pack
