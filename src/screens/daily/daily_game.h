#pragma once

#include <array>

#include "engine/render/graphic.h"
#include "engine/scene/animator.h"

namespace lumora {

// Rates the colouring of a daily puzzle with up to three stars, by time and wrong taps. Each
// colouring scene has one (BuildStarRating). The reports do nothing for any other picture.
class DailyGame : public Component {
 public:
  enum class PuzzleState {
    PUZZLE_PLAYING = 1,
    PUZZLE_PAUSED,
    PUZZLE_COMPLETE_SEQUENCE,
    PUZZLE_COMPLETE,
  };

  static constexpr int kStars = 3;
  // The state that each empty star plays as the sequence begins.
  static constexpr char kAppear[] = "Appear";

  // Says whether the picture being opened is a daily puzzle. GameManager::StartWorkbook says no for
  // every picture, and the puzzle's opening says yes after that.
  static void ResetState(bool isDailyArt);
  static bool IsDaily();

  // --- Reports of the colouring engines ---
  // Colouring starts, with that many cells or cubes open.
  static void UpdateGUI(int numOfcells);
  // A wrong tap.
  static void IncresetError();
  // Plays the star sequence, once.
  static void Complete();

  static int StarsFor(float seconds, int cells, int errors);

  // For the scene to show that the puzzle is rated: colouring began, and no star is earned yet.
  Event<> OnPlay;
  // For the scene to bring in what lies behind the stars.
  Event<> OnSequenceShown;
  std::array<Ref<Animator>, kStars> emptyStarsArray;
  // Inactive until earned.
  std::array<Ref<Node>, kStars> fullStarsArray;

 private:
  void OnCreate() override;
  Routine ShowStars();

  PuzzleState puzzleState = PuzzleState::PUZZLE_PAUSED;
  float startTime = 0;
  int numberOfCells = 0;
  int errorsCount = 0;
};

}  // namespace lumora
