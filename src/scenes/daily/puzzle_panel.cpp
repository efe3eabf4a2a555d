/*
 * Builds the daily puzzle popup: a card with one row for each day, a hint line and two lines of
 * text at the bottom. BuildPuzzlePanel adds the script first, then fills its fields with the
 * widgets that it later changes. Each row carries its own PuzzleDay component, which the helpers
 * fill and the script reaches through its days array. Texts that depend on the day start blank
 * here.
 */
#include "scenes/daily/puzzle_panel.h"

#include "scenes/kit/pieces.h"
#include "scenes/tiles/tiles.h"
#include "screens/daily/get_name_script.h"

namespace lumora {
namespace {

// Indexed by a day's age, with 0 for today. A longer list than kCount does not compile, but a
// shorter one would leave null pointers for BuildDay to pass on.
constexpr const char* kDayNames[PuzzleDays::kCount] = {"Today", "Yesterday", "2 days ago"};
constexpr float kDayHeight = 220;

void BuildPicture(Ui row, PuzzleDay& day) {
  const Ui frame = row.Panel(theme::kCard, 32).Size(180, 180).At(Anchor::Left, 110);
  day.puzzleReadyImg = BuildPictureView(frame.Box().Inset(18));
  day.placeholder = frame.Emoji("🧩", 96);
  day.dlSpinner = Spinner(frame, 72);
  const Ui date = frame.Disc(64, theme::kAction).At(Anchor::TopLeft, 14, 14);
  day.dateNumText = date.Label("", 30, kWhite).Get<Text>();
}

// Outline and earned star share one place, 68 units wide and 68 from the next: 256, 324, 392. The
// earned one is added later, so it covers its outline.
void BuildStars(Ui row, PuzzleDay& day) {
  for (int star = 0; star < DailyGame::kStars; ++star) {
    const Ui place = row.Box().At(Anchor::Left, 256 + 68 * float(star), -36);
    day.starMarkers[star] = place.Icon("star_border", 68, theme::kQuietText.WithAlpha(0.45f));
    day.earnedStars[star] = place.Icon("star", 68, theme::kReward);
  }
}

PuzzleDay& BuildDay(Ui card, int age) {
  const Ui row = card.Panel(age == 0 ? theme::kSoftAction : theme::kPage, theme::kCardRadius);
  // Rows are 220 high with gaps of 20, so they start at 250, 490 and 730. The last ends at 950,
  // within the card's height of 1160.
  row.Top(kDayHeight, 250 + (kDayHeight + 20) * float(age)).Across(theme::kMargin);
  auto& day = row.Add<PuzzleDay>();
  BuildPicture(row, day);
  row.Label(kDayNames[age], 38).Size(220, 60).At(Anchor::Left, 338, 36).Aligned(Align::Left);
  BuildStars(row, day);

  const Ui button = row.PillButton("", HANDLER(day, PressDownloadorPlay));
  button.Size(366, 104).At(Anchor::Right, 203);
  // The button makes its own label, so the Text is looked up by child name. Renaming that child
  // would break this.
  day.buttonText = button.Child("Label").Get<Text>();
  day.buttonText->size = 36;
  return day;
}

}  // namespace

void BuildPuzzlePanel(Ui root) {
  auto& panel = root.Add<GetNameScript>();
  panel.m_openStyle = BasePopup::PopupOpenStyle::None;

  const Ui card = Modal(root, 1160);
  card.Label("Daily puzzle", theme::kTitle).Top(100, 36).Across(150);
  card.RoundButton("close", HANDLER(panel, PressCloseButton)).At(Anchor::TopRight, 84, 84);
  const Ui hint = card.Box().Top(70, 156).Across(theme::kMargin);
  hint.Label("Colour quickly and cleanly to earn three stars", theme::kCaption, theme::kQuietText);
  // The pill shares the hint's box and is added after the hint, so it covers the hint while it
  // shows.
  const Ui result = hint.Pill(theme::kAlert);
  result.Label("This puzzle is not available. Are you online?", theme::kCaption, kWhite).Across(24);
  panel.resultText = result;

  // Today's comes last and so lies on top: it is the one a script taps by name.
  for (int age = PuzzleDays::kCount - 1; age >= 0; --age) panel.days[age] = BuildDay(card, age);

  panel.rolloverTimeText =
      card.Label("", theme::kHeading, theme::kAction).Bottom(64, 108).Across(40).Get<Text>();
  panel.bestTimeText =
      card.Label("", theme::kCaption, theme::kQuietText).Bottom(56, 46).Across(40).Get<Text>();
}

}  // namespace lumora
