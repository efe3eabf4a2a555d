/*
 * Builds the island in the world: its ground, the figures that decorate it, a numbered stop for
 * each picture and the gift at the end. Positions come from the layout in world units and are
 * turned into finer units here, which the scale of the land node undoes. What is drawn in front is
 * decided first by sorting order, then by a z taken from the place's y. Motion comes from looping
 * animators that set poses from a wave. The stops and the gift are linked to the map's popup,
 * which gets their buttons, hidden decorations and animator.
 */
#include "scenes/map/island.h"

#include "engine/render/particle_system.h"
#include "engine/ui/sprites.h"
#include "scenes/map/event_art.h"
#include "scenes/map/island_layout.h"
#include "scenes/tiles/tiles.h"
#include "screens/widgets/ui_shaker.h"

namespace lumora {
namespace {

using island::Motion;

// The island is built in units of which this many make a world unit. Close up they are about as
// large as canvas units, so the UI's words and sizes serve here too.
constexpr float kUnits = 320;
constexpr Color kShade = Color::Hex(0x45401C).WithAlpha(0.17f);

// Sorting orders; within one, what stands further south is in front.
enum Depth { kGround = -3, kMarks, kFigures, kSigns = 1 };

// Gives one sorting order to all drawables under the root, at any depth. It reaches what exists at
// the time of the call, so it has to come after the children are built, and a later call on a
// parent overrides an earlier one.
void SetDepth(Ui root, int depth) {
  for (const auto& component : root.node().components()) {
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) drawable->sorting_order = depth;
  }
  for (const auto& child : root.node().children()) SetDepth(*child, depth);
}

// A node without size at a place on the island.
Ui Place(Ui parent, Vec2 at) {
  const Ui place = parent.node().AddChild("");
  // A smaller y gives a smaller z, which is nearer to the camera at z = -10. The land's z scale is
  // 1, so z is not multiplied by kUnits: a place at y = -5 gets -0.5.
  place.node().position = Vec3(at * kUnits, at.y / 10);
  return place;
}

Ui Squashed(Ui round) {
  round.node().scale.y = 0.34f;
  return round;
}

float Wave(float t) { return std::sin(2 * kPi * t); }

// Starts at once and repeats. The pose is called with t from 0 to 1, so to avoid a jump it should
// look the same at both ends.
void Loop(Ui owner, float seconds, std::function<void(float)> pose) {
  owner.Add<Animator>()
      .AddState("Loop", {.seconds = seconds, .loops = true, .pose = std::move(pose)})
      .Play("Loop");
}

// `wave` goes round from -1 to 1, with `ahead` a quarter turn before it.
void Pose(Node& body, Motion motion, float wave, float ahead) {
  const float size = body.size_delta.x;
  switch (motion) {
    case Motion::Stands:
    case Motion::Hangs: break;
    case Motion::Sways: body.rotation = Euler(0, 0, 2.5f * wave); break;
    case Motion::Floats:
      body.rotation = Euler(0, 0, 2 * ahead);
      body.position.y = 5 * wave;
      break;
    case Motion::Leaps:
      // Multiplying by the scale makes a mirrored figure tilt the other way, so that it still
      // leans along its leap.
      body.rotation = Euler(0, 0, -9 * ahead * body.scale.x);
      // The height runs from 0 to a fifth of the size and never below the water line: a dolphin of
      // 272 units rises by up to 54.4.
      body.position.y = size * 0.1f * (1 + wave);
      break;
    case Motion::Flies: body.SetAnchoredPosition({8 * ahead, 10 * wave}); break;
  }
}

// What shows that a figure touches the ground or the water.
void Footing(Ui place, Motion motion, float size) {
  // Things in the air touch nothing, so they get neither shadow nor ripple.
  if (motion == Motion::Flies || motion == Motion::Hangs) return;
  const bool swims = motion == Motion::Floats || motion == Motion::Leaps;
  // What sways is mostly a palm, whose foot is narrower than its crown.
  const float width = size * (motion == Motion::Sways ? 0.7f : 1);
  SetDepth(Squashed(place.Disc(width, swims ? kWhite.WithAlpha(0.4f) : kShade)), kMarks);
}

void BuildFigure(Ui place, const island::Figure& figure) {
  const float size = figure.size * kUnits;
  const Ui sprite = place.Emoji(figure.emoji, size);
  SetDepth(sprite, kFigures);
  Footing(place, figure.motion, size);
  Node& body = sprite.node();
  // Turning about a point near the foot keeps the base in place while the top sways.
  body.pivot.y = 0.1f;
  body.scale.x = figure.mirrored ? -1 : 1;
  // Neighbours must not move in step.
  const float phase = 3 * figure.at.x + figure.at.y;
  // Wave has a period of 1, so adding a phase keeps the loop seamless, and 0.25 more is the
  // quarter turn ahead. Figures 0.5 apart in x differ by 1.5 turns and so move in opposition. The
  // body is a child of the node that owns the animator, which makes the reference to it last.
  Loop(place, 3.2f, [&body, phase, motion = figure.motion](float t) {
    Pose(body, motion, Wave(t + phase), Wave(t + phase + 0.25f));
  });
}

// The average of the figures' places, each raised from the foot by a third of its size. The list
// must not be empty, since the sum is divided by its length.
Vec2 MiddleOf(const island::Decoration& figures) {
  Vec2 sum{0};
  for (const island::Figure& figure : figures) sum += figure.at + Vec2(0, figure.size / 3);
  return sum / float(figures.size());
}

// Its figures spring up one after another when it is shown.
Ui BuildDecoration(Ui land, const island::Decoration& figures) {
  const Vec2 focus = MiddleOf(figures);
  const Ui item = Place(land, focus).Named("Decoration");
  // Subtracting the focus cancels out with the item's own place. The z values add up in the same
  // way, so a figure keeps the depth of its absolute y.
  for (const island::Figure& figure : figures) BuildFigure(Place(item, figure.at - focus), figure);

  const auto spring_up = [&node = item.node()](float t) {
    const float count = float(node.children().size());
    float delay = 0;
    for (const auto& figure : node.children()) {
      // Figure i of n starts at t = i / 2n and takes half of the time. With four figures the last
      // starts at 0.375 and is full at 0.875, so all are done before the end. The counter begins
      // at 0 on every call.
      const float grown = Eased(Ease::OutBack, Clamp01(2 * t - delay++ / count));
      figure->scale = {grown, grown, 1};
    }
  };
  item.Add<Animator>().AddState("Appear", {.seconds = 0.6f, .pose = spring_up}).Play("Appear");
  return item;
}

// A round stone on the path.
Ui Stone(Ui land, Vec2 at, Color color) {
  const Ui stone = Place(land, at);
  // A darker disc, 14 units lower, shows as the stone's thick edge.
  stone.Disc(176, Lerp(color, theme::kText, 0.25f)).At(Anchor::Center, 0, -14);
  stone.Disc(176, kWhite).Disc(152, color);
  stone.node().scale.y = 0.86f;
  return stone;
}

// A ring that keeps spreading from what can be tapped.
Ui Beacon(Ui parent) {
  const Ui ring = parent.Ring(300, 12, kWhite);
  Loop(ring, 1.6f, [&node = ring.node(), &shape = ring.Get<Shape>()](float t) {
    // The ring has faded to nothing when it is largest, so its jump back to the small size is not
    // seen. The factor 0.86 matches the flattened stone.
    node.scale = Vec3(Vec2(1, 0.86f) * glm::mix(0.6f, 1.15f, t), 1);
    shape.color.a = 1 - t;
  });
  return ring;
}

// The picture on a card that hovers over its stone.
void BuildSign(Ui sign, ElementInMap& element) {
  const Ui card = sign.Box().Top(440);
  const Ui tip = card.Panel(theme::kCard, 10).Size(64, 64).At(Anchor::Bottom, 0, 4);
  tip.node().rotation = Euler(0, 0, 45);
  card.Panel(theme::kCard, 52).Get<Shape>().shadow = {kShade.WithAlpha(0.3f), 18, 6};
  element.m_sprite = BuildPictureView(card.Box().Top(280, 32).Width(280));
  element.m_sprite->SetPicture(EventPicture(element.stepEventMap));
  const Ui invitation = card.Pill(theme::kAction).Bottom(80, 26).Across(30);
  invitation.Label("Colour me", theme::kLabel, kWhite).Across(16);
  // The resting height is read after the card is laid out, and the card bobs 10 units to either
  // side of it.
  Loop(card, 1.6f, [&node = card.node(), rest = card.node().position.y](float t) {
    node.position.y = rest + 10 * Wave(t);
  });
}

ElementInMap& BuildElement(Ui land, int step, Vec2 at) {
  const Ui root = Place(land, at).Named("Element");
  auto& element = root.Add<ElementInMap>();
  element.stepEventMap = step;
  element.id = EventPictureId(step);
  element.opacity = root.Add<Opacity>();

  Beacon(root);
  Stone(root, {0, 0}, theme::kAction).Label(std::to_string(step), 84, kWhite);
  // The stone is part of what can be tapped.
  const Ui sign = root.Box().Size(380, 640).At(Anchor::Center, 0, 230);
  sign.OnClick(HANDLER(element, ChooseItem)).Named("element:" + std::to_string(step));
  // BuildMapScene gives the map's input a mask of this layer, so the button has to be on it.
  sign.node().layer = kIslandButtonLayer;
  element.button = sign.Get<Button>();
  BuildSign(sign, element);
  // This comes last so that the beacon, the stone and the sign are all lifted above the figures.
  SetDepth(root, kSigns);
  return element;
}

void BuildStop(Ui land, PopupMapEvent& map, const island::Stop& stop) {
  // The number is the list's length plus one, so it must be taken before the element is added. The
  // order of the stops therefore decides which picture belongs to which.
  const int step = int(map.listElementInMap.size()) + 1;
  const Ui waiting = Stone(land, stop.at, theme::kLine);
  waiting.Label(std::to_string(step), 84, theme::kQuietText);
  SetDepth(waiting, kMarks);

  ElementInMap& element = BuildElement(land, step, stop.at);
  map.listElementInMap.emplace_back(element);
  // Decorations are built hidden and listed in the order of the layout.
  for (const island::Decoration& decoration : stop.decorations) {
    element.List_ItemObject.push_back(BuildDecoration(land, decoration).Hidden());
  }

  // A third stone on the same spot, after the grey one and the element's own. It starts hidden and
  // is left to the element to show.
  const Ui done = Stone(land, stop.at, theme::kDone).Hidden();
  done.Icon("check", 104, kWhite);
  SetDepth(done, kMarks);
  element.GO_Done = done;
}

Ui Twinkles(Ui area) {
  area.Add<ParticleSystem>(ParticleStyle{.per_second = 7,
                                         .loops = true,
                                         .lifetime = {0.9f, 1.5f},
                                         .size = {50, 90},
                                         .twinkles = true,
                                         .colors = {theme::kReward, kWhite},
                                         .texture = Sprites::Icon("auto_awesome")});
  return area;
}

void BuildGift(Ui land, PopupMapEvent& map) {
  SetDepth(Stone(land, island::kGiftPlace, theme::kReward), kMarks);
  const Ui root = Place(land, island::kGiftPlace);
  const Ui beacon = Beacon(root);
  const Ui button = root.Box().Size(340, 520).At(Anchor::Center, 0, 170);
  auto& gift = button.Add<GiftUI>();
  button.OnClick(HANDLER(gift, ClaimGift)).Named("GiftUI").node().layer = kIslandButtonLayer;
  map.gift_button = button.Get<Button>();
  // The gift starts locked. The full opacity keeps it from looking faded while it cannot be
  // pressed.
  map.gift_button->interactable = false;
  map.gift_button->disabled_opacity = 1;

  const Ui box = button.Emoji("🎁", 270).At(Anchor::Center, 0, -60);
  auto& shaker = box.Add<UIShaker>();
  shaker.shake_intensity = 0.2f;
  const Ui lock = box.Disc(92, theme::kCard).Shadowed().At(Anchor::BottomRight, 24, 30);
  lock.Icon("lock", 56, theme::kQuietText);
  const Ui trophy = button.Emoji("🏆", 270).At(Anchor::Center, 0, -55);
  const Ui glitter = Twinkles(button.Box().Down(190, 0));
  const Ui invitation = button.Pill(theme::kCard).Size(280, 80).At(Anchor::Top, 0, 100);
  invitation.Label("Open me", theme::kHeading, theme::kAction).Across(16);
  SetDepth(root, kSigns);

  // Makes one of three looks: locked, due or taken. Every part is set each time, so the states can
  // follow one another in any order. In the taken state the lock is switched on too, but it stays
  // unseen as a child of the hidden box.
  const auto state = [=, &shaker](bool due, bool taken) {
    const auto pose = [=, &shaker](float) {
      box.node().SetActive(!taken);
      trophy.node().SetActive(taken);
      lock.node().SetActive(!due);
      beacon.node().SetActive(due);
      invitation.node().SetActive(due);
      glitter.node().SetActive(due || taken);
      shaker.SetEnabled(due);
    };
    // There is nothing to animate: the pose ignores its time and switches the parts at once.
    return AnimationState{.seconds = 0, .pose = pose};
  };
  map.animGift = root.Add<Animator>()
                     .AddState("GiftIdle", state(false, false))
                     .AddState("GiftClaim", state(true, false))
                     .AddState("GiftTaken", state(false, true));
}

}  // namespace

RawImage& BuildIsland(Node& scene, PopupMapEvent& map) {
  const Ui land = scene.AddChild("Island");
  land.Size(island::kSize.x * kUnits, island::kSize.y * kUnits);
  // The land is 3520 by 6400 units, and 1 / 320 brings it back to 11 by 20 in the world. Leaving z
  // at 1 keeps the depths set by Place.
  land.node().scale = {1 / kUnits, 1 / kUnits, 1};

  auto& ground = land.Add<RawImage>();
  ground.texture = EventTexture("island", Filter::Bilinear);
  ground.sorting_order = kGround;

  BuildDecoration(land, island::Scenery());
  for (const island::Stop& stop : island::Stops()) BuildStop(land, map, stop);
  BuildGift(land, map);
  return ground;
}

}  // namespace lumora
