/*
 * Builds UI nodes by chaining short words on a handle: a word that makes a child returns the
 * child, while one that places or styles returns the same node. Children start in Box, stretched
 * over their parent, and the placement words then rewrite anchors, size and position, mostly
 * through Span and one axis at a time. Words that look up a component need it to be there already,
 * so Shadowed must follow a shape and Aligned a text.
 */
#include "scenes/kit/ui.h"

#include "app/localization/text_components.h"
#include "engine/ui/sprites.h"
#include "screens/widgets/button_effect_component.h"

namespace lumora {
namespace {

Ui WithText(Ui box, std::string text, float size, Color color) {
  Text& component = box.Add<Text>();
  component.text = std::move(text);
  component.size = size;
  component.color = color;
  return box;
}

// Darkens the button's own shape while it is held.
Ui DarkensWhenHeld(Ui button) {
  // Needs a node that already has a Shape and a Button, so callers run OnClick first. The held
  // colour is worked out once, 12% of the way from the current colour to the text colour, and does
  // not follow later changes of the shape's colour.
  Shape& shape = button.Get<Shape>();
  auto& effect = button.Add<ButtonEffectComponent>();
  effect.m_elements = {{.element = shape,
                        .buttonEffectType = ButtonEffectType::HighlightColor,
                        .activeColor = Lerp(shape.color, theme::kText, 0.12f)}};
  button.Get<Button>().OnDown.Add(&effect, &ButtonEffectComponent::ButtonDownHandler);
  button.Get<Button>().OnUp.Add(&effect, &ButtonEffectComponent::ButtonUpHandler);
  return button;
}

}  // namespace

// A luminance of exactly 0.7 still gets white. On a white card, luminance 1, the ink is the dark
// text colour.
Color InkOn(Color background) { return background.Luminance() > 0.7f ? theme::kText : kWhite; }

// Inset(0) stretches both axes over the parent, which is why an unplaced child fills it.
Ui Ui::Box(std::string name) const { return Ui(node_->AddChild(std::move(name))).Inset(0); }

Ui Ui::Panel(Color color, float radius) const {
  const Ui panel = Box("Panel");
  Shape& shape = panel.Add<Shape>();
  shape.color = color;
  shape.radius = radius;
  return panel;
}

Ui Ui::Card(Color color) const { return Panel(color, theme::kCardRadius).Shadowed(); }

Ui Ui::Ring(float size, float stroke, Color color) const {
  const Ui ring = Disc(size, color);
  ring.Get<Shape>().stroke = stroke;
  return ring;
}

Ui Ui::Label(std::string text, float size, Color color) const {
  const Ui label = WithText(Box("Label"), std::move(text), size, color);
  label.Add<FontSwitcher>();
  return label;
}

Ui Ui::Paragraph(std::string text, float size, Color color) const {
  const Ui paragraph = Label(std::move(text), size, color);
  // Built on Label, so it keeps the FontSwitcher as well. The limit is set before Refit so that
  // the first fit already respects it.
  BestFit& fit = paragraph.Add<BestFit>();
  fit.MaxSize = int(size);
  fit.Refit();
  return paragraph;
}

Ui Ui::Icon(std::string name, float size, Color color) const {
  // Uses WithText rather than Label, so no FontSwitcher sits beside the icon font set below.
  const Ui icon = WithText(Box("Icon").Size(size, size), std::move(name), size, color);
  icon.Get<Text>().font = &Font::ForIcons();
  return icon;
}

Ui Ui::Emoji(const std::string& emoji, float size) const {
  return Picture(Sprites::Emoji(emoji)).Size(size, size);
}

Ui Ui::Picture(TexturePtr texture) const {
  const Ui picture = Box("Picture");
  RawImage& image = picture.Add<RawImage>();
  image.texture = std::move(texture);
  image.preserve_aspect = true;
  return picture;
}

Ui Ui::ProgressBar(float max_value, Color color) const {
  const Ui track = Pill(theme::kLine);
  Slider& slider = track.Add<Slider>();
  slider.max_value = max_value;
  slider.fill = track.Pill(color);
  return track;
}

Ui Ui::Scroll(Axis axis) const {
  const Ui view = Box("Scroll");
  const Ui content =
      axis == Axis::Vertical ? view.Box("Content").Top(0) : view.Box("Content").Left(0);
  // The content starts with no length, pinned to the leading edge. With the pivot on that edge it
  // grows downwards, or rightwards when horizontal, instead of both ways from its centre.
  content.node().pivot = axis == Axis::Vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
  view.Add<ScrollView>(axis).content = content;
  return view;
}

Ui Ui::PillButton(std::string label, Handler handler, Color color) const {
  const Ui button = Pill(color).Shadowed().Size(560, theme::kButtonHeight);
  button.Label(std::move(label), theme::kHeading, InkOn(color)).Across(28);
  // OnClick runs first because it adds the Button that the darkening listens to.
  return DarkensWhenHeld(button.OnClick(std::move(handler)));
}

Ui Ui::RoundButton(std::string icon, Handler handler, Color icon_color) const {
  const Ui button = Disc(theme::kRoundButton, theme::kCard).Shadowed();
  button.Icon(std::move(icon), 60, icon_color);
  return DarkensWhenHeld(button.OnClick(std::move(handler)));
}

Ui Ui::Top(float height, float gap) const {
  // The position is that of the strip's centre, and y grows upwards. Top(400, 200) gives size 400
  // and position -400, so the strip covers 200 to 600 below the parent's top edge.
  return Span(Axis::Vertical, 1, 1, height, -gap - height / 2);
}

Ui Ui::Bottom(float height, float gap) const {
  return Span(Axis::Vertical, 0, 0, height, gap + height / 2);
}

Ui Ui::Left(float width, float gap) const {
  return Span(Axis::Horizontal, 0, 0, width, gap + width / 2);
}

Ui Ui::Right(float width, float gap) const {
  return Span(Axis::Horizontal, 1, 1, width, -gap - width / 2);
}

Ui Ui::Across(float left, float right) const {
  // On a stretched axis the size is what is added to the parent's length. Across(84, 28) gives
  // -112 and a shift of 28, so in a parent 560 wide the node runs from 84 to 532.
  return Span(Axis::Horizontal, 0, 1, -left - right, (left - right) / 2);
}

Ui Ui::Down(float top, float bottom) const {
  // The shift has the opposite sign to Across because y grows upwards: Down(0, 150) moves the
  // centre up by 75.
  return Span(Axis::Vertical, 0, 1, -top - bottom, (bottom - top) / 2);
}

Ui Ui::Column(int index, int count, float gap) const {
  const float from = float(index) / float(count), to = float(index + 1) / float(count);
  // Shares the gap out so that all columns stay equally wide. With 4 columns and a gap of 12,
  // column 0 gives up 9 on its right and column 1 gives up 3 on its left, 12 between them; each
  // loses 9 in total.
  const float left = gap * from, right = gap * (1 - to);
  return Span(Axis::Horizontal, from, to, -left - right, (left - right) / 2);
}

Ui Ui::Width(float width) const {
  // Collapses the anchors to their midpoint and keeps the position. A stretched axis, 0 to 1,
  // becomes 0.5, while one pinned to an edge stays pinned there.
  const float middle = (node_->anchor_min.x + node_->anchor_max.x) / 2;
  return Span(Axis::Horizontal, middle, middle, width, node_->position.x);
}

Ui Ui::Height(float height) const {
  const float middle = (node_->anchor_min.y + node_->anchor_max.y) / 2;
  return Span(Axis::Vertical, middle, middle, height, node_->position.y);
}

Ui Ui::At(Anchor anchor, float x, float y) const {
  // Indexed by Anchor, so the points must keep the order of that enum.
  constexpr Vec2 kPoints[] = {{0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0},
                              {0, 1},       {1, 1},    {0, 0},    {1, 0}};
  const Vec2 point = kPoints[int(anchor)];
  node_->anchor_min = node_->anchor_max = point;
  // The sign flips at the right and top edges so that positive offsets lead inwards: TopRight with
  // 84, 84 becomes (-84, -84). The size is untouched, so a node that was stretched also needs
  // Size.
  node_->SetAnchoredPosition({point.x == 1 ? -x : x, point.y == 1 ? -y : y});
  return *this;
}

Ui Ui::Named(std::string name) const {
  node_->name = std::move(name);
  return *this;
}

Ui Ui::Hidden() const {
  node_->SetActive(false);
  return *this;
}

Ui Ui::Shadowed() const {
  Get<Shape>().shadow = theme::kShadow;
  return *this;
}

Ui Ui::Aligned(Align align) const {
  Get<Text>().align = align;
  return *this;
}

Ui Ui::Line(Axis axis, float spacing, float padding) const {
  Add<LayoutGroup>(axis, spacing, padding);
  return *this;
}

Ui Ui::Blocking() const {
  Add<Widget>();
  return *this;
}

Ui Ui::Covering() const {
  Add<Cover>();
  return *this;
}

Ui Ui::Clipping() const {
  Add<Mask>();
  return *this;
}

Ui Ui::OnClick(Handler handler) const {
  Add<Button>().OnClick.Add(std::move(handler.action));
  // Replaces any earlier name, so Child() finds the node by the handler's name from here on.
  return Named(std::move(handler.name));
}

Ui Ui::Span(Axis axis, float anchor_min, float anchor_max, float size, float position) const {
  // Writes one axis only, which lets a vertical word such as Top be combined with a horizontal one
  // such as Across in either order.
  node_->anchor_min[int(axis)] = anchor_min;
  node_->anchor_max[int(axis)] = anchor_max;
  node_->size_delta[int(axis)] = size;
  node_->position[int(axis)] = position;
  return *this;
}

}  // namespace lumora
