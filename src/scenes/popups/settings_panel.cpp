#include "scenes/popups/settings_panel.h"

#include "scenes/kit/pieces.h"

namespace lumora {
namespace {

constexpr float kRowHeight = 130;

void Heading(Ui list, std::string text) {
  const Ui line = list.Box().Top(88);
  line.Label(std::move(text), theme::kHeading).Across(48).Down(16, 0).Aligned(Align::Left);
}

Ui Group(Ui list) { return list.Card().Top(0).Across(theme::kMargin).Line(Axis::Vertical, 0); }

Ui Row(Ui group, std::string icon, std::string caption) {
  const bool is_first = group.node().children().empty();
  const Ui row = group.Box().Top(kRowHeight);
  if (!is_first) row.Panel(theme::kLine).Top(2).Across(140, 32);
  row.Disc(84, theme::kSoftAction).At(Anchor::Left, 74).Icon(std::move(icon), 50, theme::kAction);
  row.Label(std::move(caption)).Across(140, 290).Aligned(Align::Left);
  return row;
}

// A whole row that sank as far as a small button would look as if it jumped.
Ui Pressable(Ui row, Handler handler) {
  row.OnClick(std::move(handler)).Get<Button>().pressed_scale = 0.985f;
  return row;
}

Switcher& SwitchRow(Ui group, std::string icon, std::string caption, Handler handler) {
  const Ui row = Pressable(Row(group, std::move(icon), std::move(caption)), std::move(handler));
  const Ui track = row.Pill(theme::kLine).Size(136, 76).At(Anchor::Right, 100);
  auto& switcher = track.Add<Switcher>();
  switcher.m_background = track.Get<Shape>();
  switcher.m_pointer = track.Disc(60, kWhite).Shadowed();
  switcher.m_switchDelta = 30;
  switcher.m_onColor = theme::kDone;
  switcher.m_offColor = Lerp(theme::kLine, theme::kQuietText, 0.25f);
  return switcher;
}

void LinkRow(Ui group, std::string icon, std::string caption, Handler handler,
             Event<>& cannot_open) {
  const Ui row = Pressable(Row(group, std::move(icon), std::move(caption)), std::move(handler));
  row.Icon("open_in_new", 48, theme::kQuietText).At(Anchor::Right, 64);
  TellWhen(row, cannot_open, "No web browser");
}

Ui Swatch(Ui parent, Color color, float from_right) {
  return parent.Panel(color, 20).Size(76, 76).At(Anchor::Right, from_right);
}

void BuildHighlightChoice(Ui group, SettingsPopup& popup) {
  const Ui row = Row(group, "palette", "Highlight colour");

  const Ui collapsed = Pressable(row.Box(), HANDLER(popup, ExtendSelectColor));
  collapsed.Icon("chevron_left", 56, theme::kQuietText).At(Anchor::Right, 146);
  popup.imgHightLightSelected = Swatch(collapsed, theme::kBlueHighlight, 70).Get<Shape>();
  popup.SelectColor = collapsed;

  const Ui expanded = row.Box("Choices").Hidden();
  popup.imgSelectBlueHightLight = Swatch(expanded, theme::kBlueHighlight, 198)
                                      .OnClick(HANDLER(popup, SelectedColorBlue))
                                      .Get<Shape>();
  popup.imgSelectPinkHightLight = Swatch(expanded, theme::kPinkHighlight, 70)
                                      .OnClick(HANDLER(popup, SelectedColorPink))
                                      .Get<Shape>();
  popup.SelectColorExtend = expanded;
}

void BuildSwitches(Ui group, SettingsPopup& popup) {
  popup.m_soundsSwitcher = SwitchRow(group, "volume_up", "Sound", HANDLER(popup, SoundButtonClick));
  popup.m_vibrationSwitcher =
      SwitchRow(group, "vibration", "Vibration", HANDLER(popup, VibrationButtonClick));
  popup.m_ColorSwitcher =
      SwitchRow(group, "skip_next", "Move on to the next colour", HANDLER(popup, ColorAutoClick));
  popup.m_highlightSwitcher =
      SwitchRow(group, "lightbulb", "Highlight cells", HANDLER(popup, HighlightCellsClick));
  BuildHighlightChoice(group, popup);
}

Ui TutorialCard(Ui parent, Color color, const std::string& emoji, std::string caption) {
  const Ui card = parent.Card(color);
  card.Emoji(emoji, 112).At(Anchor::Top, 0, 86);
  card.Label(std::move(caption)).Bottom(60, 20).Across(20);
  return card;
}

void BuildTutorials(Ui line, SettingsPopup& popup) {
  TutorialCard(line, theme::kSoftReward, "🎨", "Pictures")
      .Column(0, 2, 24)
      .OnClick(HANDLER(popup, TutorialButtonClick));
  TutorialCard(line, theme::kSoftAction, "🧊", "3D models")
      .Column(1, 2, 24)
      .OnClick(HANDLER(popup, Tutorial3DButtonClick));
}

void BuildLinks(Ui group, SettingsPopup& popup) {
  LinkRow(group, "description", "Terms of use", HANDLER(popup, TermsButtonClick),
          popup.OnTermsCannotOpen);
  LinkRow(group, "shield", "Privacy policy", HANDLER(popup, PrivacyButtonClick),
          popup.OnPrivacyCannotOpen);
  LinkRow(group, "apps", "More games", HANDLER(popup, MoreAppsButtonClick),
          popup.OnMoreAppsCannotOpen);
}

}  // namespace

SettingsPopup& BuildSettingsPanel(Ui screen, SettingsExit exit) {
  const Ui root = screen.Box("Settings").Hidden();
  auto& popup = root.Add<SettingsPopup>();
  const Ui page = Page(root);

  const Ui list = page.Scroll(Axis::Vertical).Down(theme::kTopBarHeight - 20, 0).Content();
  list.Line(Axis::Vertical, 10, 24);
  BuildSwitches(Group(list), popup);
  Heading(list, "How to play");
  BuildTutorials(list.Box().Top(236).Across(theme::kMargin), popup);
  Heading(list, "About");
  BuildLinks(Group(list), popup);

  const Ui bar = page.Box("TopBar").Top(theme::kTopBarHeight);
  const bool slides = exit == SettingsExit::Slides;
  bar.RoundButton("close", slides ? HANDLER(popup, CloseButtonClick) : HANDLER(popup, HideSetting))
      .At(Anchor::Left, 86);
  bar.Label("Settings", theme::kTitle).Across(172, 40).Aligned(Align::Left);
  return popup;
}

}  // namespace lumora
