/*
 * Defines the templates for the effects that rewards and boosters play: flying gems, bought
 * booster icons, two booster animations and two star bursts. A template pairs a name with a
 * function that builds its node later, so the builders capture what they need by value. The two
 * tools share AnimateTool, which handles the entrance, the exit and the ring, and takes the tool's
 * own movement as a function of progress. Tools and stars are sized in canvas units and scaled to
 * the camera by KeepsScreenSize.
 */
#include "scenes/rewards/reward_effects.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/sprites.h"
#include "rewards/boosters/booster_object_anim.h"
#include "rewards/effects/booster_claim_fx.h"
#include "rewards/effects/gem_fly.h"
#include "rewards/effects/vfx.h"
#include "scenes/kit/ui.h"
#include "scenes/rewards/booster_look.h"
#include "scenes/rewards/phase.h"

namespace lumora {
namespace {

// Added to the sorting order of the pieces drawn in the world; the small numbers passed to OnTop
// only rank those pieces among themselves.
constexpr int kOverEverything = 1000;
constexpr Color kPaint = Color::Hex(0x42A5F5);

// Lets an effect in the world be built in canvas units, and look the same at every zoom.
class KeepsScreenSize : public Component {
  // The scale is the visible width of the world divided by the canvas width. With an orthographic
  // size of 5, an aspect of 0.5 and a canvas of 1000 units, the camera sees 5 world units, so the
  // scale is 0.005. It is written again at each layout, so animations must scale child nodes and
  // not this one.
  void Layout() override {
    // Looked up again whenever the reference is empty; with no camera found, the scale stays as it
    // was.
    if (!camera_) camera_ = World::Get().Find<Camera>();
    if (camera_)
      node().scale =
          Vec3(2 * camera_->orthographic_size * camera_->Aspect() / Screen::kCanvasWidth);
  }

  Ref<Camera> camera_;
};

// The piece must already have a Drawable. Order 1 is used for the tools, which puts them above the
// ring, the stream and the puddle at 0.
Ui OnTop(Ui drawn, int order = 0) {
  drawn.Get<Drawable>().sorting_order = kOverEverything + order;
  return drawn;
}

void AddIcon(Node& node, const char* emoji, float size) {
  node.size_delta = Vec2(size);
  node.Add<RawImage>().texture = Sprites::Emoji(emoji);
}

void BuildGem(Node& node) {
  AddIcon(node, "💎", 84);
  node.Add<GemFly>();
}

Template BoughtBooster(TypeBooster type) {
  // The name comes from the booster's type, so whoever asks for the icon has to use the same
  // IconTemplate call.
  return {Boosters::IconTemplate(type), [type](Node& node) {
            AddIcon(node, LookOf(type).emoji, 170);
            node.Add<BoosterClaimFX>();
          }};
}

// `reach` sets the range of starting speeds, from half of it to three times it: 340 gives 170 to
// 1020. Drag then slows the stars.
Template Stars(std::string name, int count, float reach, std::vector<Color> colors) {
  return {std::move(name), [=](Node& node) {
            auto& stars = node.Add<ParticleSystem>(ParticleStyle{.burst = count,
                                                                 .lifetime = {0.6f, 1.1f},
                                                                 .size = {44, 104},
                                                                 .speed = {reach / 2, reach * 3},
                                                                 .spin = {-200, 200},
                                                                 .drag = 0.95f,
                                                                 .twinkles = true,
                                                                 .colors = colors,
                                                                 .texture = Sprites::Icon("star")});
            // Being enabled does not start the burst; it has to be played explicitly.
            stars.plays_on_enable = false;
            stars.sorting_order = kOverEverything;
            node.Add<KeepsScreenSize>();
            node.Add<VFX>();
          }};
}

// The booster's icon, which pops up, works as `use` poses it, and shrinks away while a ring spreads
// from the cell.
void AnimateTool(Ui root, Ui tool, float seconds, Color ring_color,
                 std::function<void(float)> use) {
  const Ui ring = OnTop(root.Ring(340, 14, ring_color));
  const auto pose = [tool, ring, use = std::move(use)](float t) {
    // Two factors share one scale: the first grows the tool over the first fifth, the second
    // shrinks it over the last 12 percent. Both ends give 0, so the tool is invisible there.
    tool.node().scale = Vec3(Eased(Ease::OutBack, Phase(t, 0, 0.2f)) * (1 - Phase(t, 0.88f, 1)));
    const float spread = Phase(t, 0.55f, 1);
    ring.node().scale = Vec3(Eased(Ease::OutQuad, spread));
    // Squaring keeps the ring strong early on and clears it as it reaches full size: half spread
    // it still has alpha 0.75, fully spread 0.
    ring.Get<Shape>().color.a = 1 - spread * spread;
    use(t);
  };
  root.Add<KeepsScreenSize>();
  // The idle state holds the pose at 0, where the tool and the ring have no size. A `use` function
  // should show nothing of its own at 0 either, as the bucket's stream and puddle do.
  root.Add<BoosterObjectAnim>().anim =
      root.Add<Animator>()
          .AddState("BoosterFillIdle", {.pose = [pose](float) { pose(0); }})
          .AddState("BoosterFillUse", {.seconds = seconds, .pose = pose});
}

void BuildPouringBucket(Node& node) {
  // The height above the cell from which the paint falls; the stream and the bucket's place both
  // depend on it.
  constexpr float kLip = 170;
  const Ui root = node;
  const Ui stream = OnTop(root.Pill(kPaint).Size(30, 0));
  const Ui puddle = OnTop(root.Disc(120, kPaint));
  const Ui bucket = OnTop(root.Emoji(LookOf(TypeBooster::BUCKET).emoji, 180), 1);
  bucket.At(Anchor::Center, 62, kLip + 44);
  AnimateTool(root, bucket, 0.9f, kPaint, [=](float t) {
    bucket.node().rotation = Euler(0, 0, 100 * Eased(Ease::InOutQuad, Phase(t, 0.1f, 0.45f)));
    // The stream's lower end falls from the lip to the cell, and later its upper end follows. At t
    // = 0.45 the head is at 85 and the tail still at 170, so the stream is 85 long and centred at
    // 127.5. The tail must start and finish after the head, or the height would turn negative.
    const float head = kLip * (1 - Phase(t, 0.35f, 0.55f));
    const float tail = kLip * (1 - Phase(t, 0.75f, 0.92f));
    stream.Height(tail - head).At(Anchor::Center, 0, (head + tail) / 2);
    // Half a sine wave: the puddle is largest at t = 0.75 and gone again at 1.
    puddle.node().scale = Vec3(std::sin(kPi * Phase(t, 0.5f, 1)));
  });
}

void BuildWavingWand(Node& node) {
  const Ui root = node;
  const Ui wand = OnTop(root.Emoji(LookOf(TypeBooster::MAGIC_WAND).emoji, 200), 1);
  // It swings about its handle, with its tip over the cell.
  wand.node().pivot = {0.1f, 0.1f};
  wand.At(Anchor::Center, -120, -120);
  AnimateTool(root, wand, 1.2f, theme::kReward, [=](float t) {
    // Three half swings, to -26, 26 and -26 degrees, ending upright at t = 0.67, well before the
    // wand shrinks away.
    wand.node().rotation = Euler(0, 0, -26 * std::sin(3 * kPi * Phase(t, 0.1f, 0.67f)));
  });
}

}  // namespace

// Appends and leaves what is already in the list. The names are the keys by which the effects are
// requested, so renaming one means changing its callers too.
void AddRewardEffects(std::vector<Template>& templates) {
  using enum TypeBooster;
  templates.insert(
      templates.end(),
      {{"PrefabGem", BuildGem},
       BoughtBooster(AUTO_PAINT),
       BoughtBooster(BUCKET),
       BoughtBooster(MAGIC_WAND),
       BoughtBooster(FINDER),
       {"BoosterFillAnim", BuildPouringBucket},
       {"BoosterMagicAnim", BuildWavingWand},
       Stars("VFX_StarsMagic", 30, 340, {theme::kReward, theme::kAction, theme::kAlert}),
       Stars("VFX_SmallStar", 20, 240, {theme::kReward, theme::kSoftReward, kWhite})});
}

}  // namespace lumora
