#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "scenes/kit/theme.h"

namespace lumora {

// What a button does, and so what it is called.
struct Handler {
  std::string name;
  Callback<> action;
};

// HANDLER(menu, ShopButtonClick) binds a button to that method and names it after it.
#define HANDLER(component, method) \
  (::lumora::Handler{#method, {&(component), [&target = (component)] { target.method(); }}})

enum class Anchor { Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// The vocabulary that scenes are written in: a handle to a node, cheap to copy. The first group of
// words makes a child and gives that; the others change this node and give it again.
//
//   Ui card = page.Card().Top(400, 200).Across(theme::kMargin);
//   card.Label("Shop", theme::kTitle).Top(120).Across(40).Aligned(Align::Left);
//   card.RoundButton("close", HANDLER(shop, FastClose)).At(Anchor::TopRight, 80, 80);
class Ui {
 public:
  Ui(Node& node) : node_(&node) {}

  Node& node() const { return *node_; }
  operator Ref<Node>() const { return node_; }

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return node_->Add<T>(std::forward<Args>(args)...);
  }
  template <class T>
  T& Get() const {
    return *Ref(node_->Get<T>());
  }

  // --- Children. One without a size of its own fills this node until it is placed. ---
  Ui Box(std::string name = "") const;
  Ui Panel(Color color, float radius = 0) const;
  Ui Card(Color color = theme::kCard) const;
  Ui Pill(Color color) const { return Panel(color, Shape::kRound); }
  Ui Disc(float size, Color color) const { return Pill(color).Size(size, size); }
  Ui Ring(float size, float stroke, Color color) const;

  // One line, which shrinks rather than overflow its box.
  Ui Label(std::string text, float size = theme::kLabel, Color color = theme::kText) const;
  // Wrapped to its box.
  Ui Paragraph(std::string text, float size = theme::kLabel, Color color = theme::kQuietText) const;
  // By its name in the icon font; it is a Text.
  Ui Icon(std::string name, float size, Color color = theme::kText) const;
  // These two are RawImages.
  Ui Emoji(const std::string& emoji, float size) const;
  Ui Picture(TexturePtr texture = nullptr) const;

  // A Slider without a handle, from 0 to `max_value`.
  Ui ProgressBar(float max_value, Color color = theme::kAction) const;
  // A ScrollView; build into its Content().
  Ui Scroll(Axis axis) const;

  // Their children are named "Label" and "Icon".
  Ui PillButton(std::string label, Handler handler, Color color = theme::kAction) const;
  Ui RoundButton(std::string icon, Handler handler, Color icon_color = theme::kText) const;

  // --- Placement, in canvas units. Each word sets one axis, or both; the pivot stays central. ---
  // A strip of that thickness, `gap` away from that side of the parent.
  Ui Top(float height, float gap = 0) const;
  Ui Bottom(float height, float gap = 0) const;
  Ui Left(float width, float gap = 0) const;
  Ui Right(float width, float gap = 0) const;
  // Stretched between the parent's sides, with these margins.
  Ui Across(float left, float right) const;
  Ui Across(float margin) const { return Across(margin, margin); }
  Ui Down(float top, float bottom) const;
  Ui Inset(float margin) const { return Across(margin).Down(margin, margin); }
  // The `index`th of `count` equal columns of the parent, with `gap` between them.
  Ui Column(int index, int count, float gap = 0) const;
  // A fixed size; an axis that was stretched is centred.
  Ui Width(float width) const;
  Ui Height(float height) const;
  Ui Size(float width, float height) const { return Width(width).Height(height); }
  // Puts the centre that far inwards from the anchor; along a centred axis, rightwards or upwards.
  Ui At(Anchor anchor, float x = 0, float y = 0) const;

  // --- The rest ---
  Ui Named(std::string name) const;
  Ui Hidden() const;
  Ui Shadowed() const;
  Ui Aligned(Align align) const;
  // Lines the children up and takes their length, about its own centre.
  Ui Line(Axis axis, float spacing, float padding = 0) const;
  // Lets no finger through.
  Ui Blocking() const;
  // The same for what opens over the screen: as it shows, it takes the fingers held behind it.
  Ui Covering() const;
  Ui Clipping() const;
  // Makes this node a Button.
  Ui OnClick(Handler handler) const;

  Ui Child(std::string_view name) const { return *Ref(node_->FindChild(name)); }
  Ui Content() const { return *Get<ScrollView>().content; }

 private:
  Ui Span(Axis axis, float anchor_min, float anchor_max, float size, float position) const;

  Node* node_;
};

// Dark on a light colour, white on a dark one.
Color InkOn(Color background);

}  // namespace lumora
