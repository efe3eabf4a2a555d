/*
 * Keeps the star rating of the current daily puzzle behind static reports, so callers need no
 * pointer to the scene's game. ResetState sets the daily flag, OnCreate registers the game,
 * UpdateGUI starts the count and Complete ends it with the star sequence. Without both flag and
 * game, the reports return early.
 */
#include "screens/daily/daily_game.h"

#include "engine/core/clock.h"
#include "engine/core/run_store.h"

namespace lumora {
namespace {

// The seconds of grace that each star less allows.
constexpr int starAwardIncrement = 5;

struct Rating {
  bool isdaily = false;
  Ref<DailyGame> Instance;
};

// None unless the picture is a daily puzzle.
DailyGame* Rater() {
  const Rating& rating = PerRun<Rating>();
  return rating.isdaily ? rating.Instance.get() : nullptr;
}

}  // namespace

// A no also drops the old game, so reports find none until a scene creates the next.
void DailyGame::ResetState(bool isDailyArt) {
  Rating& rating = PerRun<Rating>();
  rating.isdaily = isDailyArt;
  if (rating.Instance) rating.Instance->puzzleState = PuzzleState::PUZZLE_PAUSED;
  if (!isDailyArt) rating.Instance = nullptr;
}

bool DailyGame::IsDaily() { return PerRun<Rating>().isdaily; }

void DailyGame::UpdateGUI(int numOfcells) {
  DailyGame* game = Rater();
  if (!game) return;
  game->puzzleState = PuzzleState::PUZZLE_PLAYING;
  game->errorsCount = 0;
  game->startTime = Time::Now();
  game->numberOfCells = numOfcells;
  for (const Ref<Node>& star : game->fullStarsArray) star->SetActive(false);
  game->OnPlay();
}

void DailyGame::IncresetError() {
  if (DailyGame* game = Rater()) ++game->errorsCount;
}

void DailyGame::Complete() {
  DailyGame* game = Rater();
  // Lets a repeated report, or one before colouring started, pass without a second sequence.
  if (!game || game->puzzleState != PuzzleState::PUZZLE_PLAYING) return;
  game->puzzleState = PuzzleState::PUZZLE_COMPLETE_SEQUENCE;
  game->StartRoutine(game->ShowStars());
}

// Time and errors must both fit for two or three stars; one star depends on time alone. With 100
// cells, 104 seconds and 4 errors, the errors rule out three stars and the result is 2.
int DailyGame::StarsFor(float seconds, int cells, int errors) {
  const auto in_time = [&](int steps) {
    return seconds <= float(cells + steps * starAwardIncrement);
  };
  if (in_time(1) && errors < 3) return 3;
  if (in_time(2) && errors < 10) return 2;
  return in_time(3) ? 1 : 0;
}

void DailyGame::OnCreate() { PerRun<Rating>().Instance = this; }

Routine DailyGame::ShowStars() {
  co_await Seconds(1);
  OnSequenceShown();
  for (const Ref<Animator>& outline : emptyStarsArray) outline->Play(kAppear);
  co_await Seconds(0.6f);

  const int stars = StarsFor(Time::Now() - startTime, numberOfCells, errorsCount);
  for (int star = 0; star < kStars; ++star) {
    if (star > 0) co_await Seconds(0.2f);
    // For two stars, indexes 0 and 1 light up and 2 stays inactive.
    fullStarsArray[star]->SetActive(star < stars);
  }
  puzzleState = PuzzleState::PUZZLE_COMPLETE;
}

}  // namespace lumora
