/*
 * Builds the tutorial popup for pictures and the one for 3D models, both from a constexpr table of
 * lessons. BuildPopup makes a page per lesson, passes a clipped stage to the lesson's function and
 * adds hints, dots and a button. The lesson functions put demo pieces on the stage and then start
 * a loop that poses them. The popup component receives the pages in lesson order, and its handlers
 * answer the buttons.
 */
#include "scenes/tutorial/tutorials.h"

#include "scenes/kit/pieces.h"
#include "scenes/tutorial/demo_pieces.h"
#include "screens/tutorial/tutorial_popup.h"

namespace lumora {
namespace {

struct Lesson {
  const char* title;
  void (*illustrate)(Ui stage);
  const char* with_fingers;
  const char* with_mouse;
};

// BuildPopup names one button handler per page, so another page needs another handler there as
// well as a row in both tables.
constexpr int kPages = 3;
using Lessons = std::array<Lesson, kPages>;

// --- Pictures ---

DemoGrid Heart(Ui stage, float cell_size) {
  // Columns and rows count from 0, so cell (2, 3) is the third character of ".11113.", a '1'.
  // Paint looks cells up with at(), which throws for a cell that is not in the map.
  return {stage, {".11.11.", "1211111", "1111113", ".11113.", "..133..", "...3..."}, cell_size};
}

// Gives the ring that marks the first colour as chosen.
Node& PutAbovePalette(Ui stage, Node& picture, int colors) {
  picture.position.y = 66;
  return *DemoPalette(stage, colors).front();
}

void ShowZoomAndPan(Ui stage) {
  const DemoGrid heart = Heart(stage, 120);
  const DemoPinch pinch(stage);
  const DemoHand hand(stage);
  // The pieces are captured by value because these locals are gone while the loop still runs.
  Loop(stage, 6, [=](float now) {
    // Falls from 1 to 0 between 5.3 and 5.9 seconds. As a factor of both zoom and pan it brings
    // the heart back to rest before the loop restarts at 6, so the picture does not jump.
    const float back = 1 - Ramp(now, 5.3f, 5.9f);
    const float zoom = Ramp(now, 0.8f, 2) * back;
    const Vec2 pan = Vec2(170, -110) * Ramp(now, 3.2f, 4.4f) * back;
    heart.node().scale = Vec3(glm::mix(0.45f, 1.f, zoom));
    heart.node().SetAnchoredPosition(pan);
    heart.ShowNumbers(Ramp(zoom, 0.3f, 0.9f));
    // The first ramp fades the fingers in and the second takes them away: opacity is 1 from 0.6 to
    // 2.2 seconds and 0 from 2.5 on, so the zoom back shows no fingers.
    pinch.Pose(zoom, Ramp(now, 0.3f, 0.6f) - Ramp(now, 2.2f, 2.5f));
    hand.node().SetActive(now > 2.7f && now < 5);
    // The fixed offset from the pan makes the hand seem to drag the heart. The press, from 3.1 to
    // 4.6, encloses the movement from 3.2 to 4.4.
    hand.node().SetAnchoredPosition(pan + Vec2(-60, 90));
    hand.Pose(/*pressed=*/now > 3.1f && now < 4.6f);
  });
}

void ShowTaps(Ui stage) {
  const DemoGrid heart = Heart(stage, 64);
  DemoGesture gesture;
  // The ring is the first mark, so the colour is picked before any cell is tapped. The cells below
  // are all '1' in the heart, to match it.
  gesture.Tap(PutAbovePalette(stage, heart.node(), 3));
  for (const IVec2 cell : {IVec2(2, 3), {1, 2}, {3, 1}, {4, 2}, {5, 0}}) {
    gesture.Tap(heart.Paint(cell.x, cell.y));
  }
  gesture.LoopOn(stage);
}

void ShowStroke(Ui stage) {
  const DemoGrid heart = Heart(stage, 64);
  // No tap picks the colour in this lesson, so the ring is shown from the start.
  PutAbovePalette(stage, heart.node(), 3).scale = Vec3(1);
  heart.Fill('2');
  heart.Fill('3');
  DemoGesture gesture;
  gesture.Hold(heart.Paint(0, 1));
  // With the held cell (0, 1) this way covers the heart's 21 cells of number 1 once each. It goes
  // round (1, 1), which is a '2', so a change to the heart's rows needs a new way.
  constexpr IVec2 kWay[] = {{1, 0}, {2, 0}, {2, 1}, {3, 1}, {4, 1}, {4, 0}, {5, 0},
                            {6, 1}, {5, 1}, {5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2},
                            {0, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {2, 4}};
  for (const IVec2 cell : kWay) gesture.SlideTo(heart.Paint(cell.x, cell.y));
  gesture.LoopOn(stage);
}

constexpr Lessons kPictureLessons{{
    {"Zoom in to see the numbers", ShowZoomAndPan, "Pinch to zoom, swipe to move around",
     "Turn the wheel to zoom, drag with the right button to move around"},
    {"Match colour and number", ShowTaps, "Pick a colour, then tap the cells with its number",
     "Click a colour, then click its cells"},
    {"Colour many cells at once", ShowStroke, "Hold still for a moment, then slide your finger",
     "Hold the left button for a moment, then move the mouse"},
}};

// --- 3D models ---

constexpr float kRestingYaw = 28;

void ShowTurning(Ui stage) {
  const DemoBlock block(stage, 100);
  for (const DemoGrid& face : block.faces()) face.Fill('2');
  const DemoHand hand(stage);
  Loop(stage, 5, [=](float now) {
    // Goes to 1, rests there from 2.1 to 3.1 seconds and returns to 0, so the yaw runs from 28 to
    // 208 and back while the hand crosses from 250 to -280.
    const float swipe = Ramp(now, 0.7f, 2.1f) - Ramp(now, 3.1f, 4.5f);
    block.Turn(kRestingYaw + 180 * swipe);
    hand.node().SetAnchoredPosition({glm::mix(250.f, -280.f, swipe), -70});
    hand.Pose(/*pressed=*/(now > 0.6f && now < 2.2f) || (now > 3 && now < 4.6f));
  });
}

void ShowZoom3D(Ui stage) {
  const DemoBlock block(stage, 124);
  block.Turn(kRestingYaw);
  const DemoPinch pinch(stage);
  Loop(stage, 4.4f, [=](float now) {
    const float zoom = Ramp(now, 0.8f, 2) - Ramp(now, 3.7f, 4.3f);
    block.node().scale = Vec3(glm::mix(0.45f, 1.f, zoom));
    for (const DemoGrid& face : block.faces()) face.ShowNumbers(Ramp(zoom, 0.3f, 0.9f));
    pinch.Pose(zoom, Ramp(now, 0.3f, 0.6f) - Ramp(now, 2.3f, 2.6f));
  });
}

void ShowColouring3D(Ui stage) {
  const DemoBlock block(stage, 88);
  block.Turn(kRestingYaw);
  for (const DemoGrid& face : block.faces()) face.Fill('2');
  const DemoGrid& front = block.Front();
  DemoGesture gesture;
  gesture.Tap(PutAbovePalette(stage, block.node(), 2));
  // Taps the left column from the bottom up; the hold and slide then take the right column from
  // the top down.
  for (int row = 2; row >= 0; --row) gesture.Tap(front.Paint(0, row));
  gesture.Hold(front.Paint(2, 0)).SlideTo(front.Paint(2, 1)).SlideTo(front.Paint(2, 2));
  gesture.LoopOn(stage);
}

constexpr Lessons kModelLessons{{
    {"Turn the model", ShowTurning, "Swipe to look at it from every side",
     "Drag with the right button to turn it"},
    {"Zoom in to see the numbers", ShowZoom3D, "Spread two fingers to come closer",
     "Turn the wheel to zoom"},
    {"Colour the cubes", ShowColouring3D, "Pick a colour and tap its cubes, or hold and then slide",
     "Click them, or hold the left button and then move"},
}};

// --- The popup ---

void BuildHint(Ui page, float from_top, std::string icon, std::string text) {
  const Ui line = page.Box().Top(104, from_top).Across(48);
  line.Disc(84, theme::kSoftAction).At(Anchor::Left, 42).Icon(std::move(icon), 50, theme::kAction);
  line.Paragraph(std::move(text), 36, theme::kText).Across(110, 0).Aligned(Align::Left);
}

void BuildDots(Ui page, int current) {
  const Ui dots = page.Box().Bottom(18, 188).Width(0).Line(Axis::Horizontal, 14);
  for (int i = 0; i < kPages; ++i) {
    dots.Pill(i == current ? theme::kAction : theme::kLine).Size(i == current ? 52 : 18, 18);
  }
}

void BuildPopup(Ui root, const Lessons& lessons) {
  auto& popup = root.Add<TutorialPopup>();
  const Ui card = Modal(root, 1210);
  const Ui pages = card.Box("Pages").Clipping();
  // In page order: the button of page i takes entry i, so the last page's button starts the
  // colouring instead of going on.
  const Handler onwards[kPages] = {HANDLER(popup, Continue_1), HANDLER(popup, Continue_2),
                                   HANDLER(popup, StartButtonClick)};
  for (int i = 0; i < kPages; ++i) {
    const Ui page = pages.Box("TutorialPage");
    // The right margin of 140 keeps the title clear of the close button in the card's corner.
    page.Label(lessons[i].title, 52).Top(100, 26).Across(48, 140).Aligned(Align::Left);
    const Ui stage = page.Panel(theme::kPage, 32).Top(580, 146).Across(40);
    lessons[i].illustrate(stage.Box("Stage").Clipping());
    BuildHint(page, 754, "touch_app", lessons[i].with_fingers);
    BuildHint(page, 870, "mouse", lessons[i].with_mouse);
    BuildDots(page, i);
    page.PillButton(i + 1 < kPages ? "Next" : "Let's colour!", onwards[i])
        .Bottom(theme::kButtonHeight, 36);
    // The order here is the lesson order, and the first page alone starts visible.
    popup.listGO_Tutorial.push_back(i == 0 ? page : page.Hidden());
  }
  card.RoundButton("close", HANDLER(popup, CloseButtonClick)).At(Anchor::TopRight, 78, 74);
}

}  // namespace

void BuildTutorial(Node& root) { BuildPopup(root, kPictureLessons); }
void BuildTutorial3D(Node& root) { BuildPopup(root, kModelLessons); }

}  // namespace lumora
