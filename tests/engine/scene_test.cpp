/*
 * Pins down when the engine runs hooks, routines, events, tweens and animations, mostly by running
 * whole frames and reading back a trace. Probes on nodes write lines such as "a:start" into the
 * fixture's trace, and a test compares them, order included, with what it expects. Taken() empties
 * the trace, so that the next comparison sees new lines alone. The last tests cover layout,
 * angles, dates and repeated runs without probes.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/animator.h"
#include "engine/scene/tween.h"
#include "support/engine_test.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Trace& trace) : trace_(trace) {}

  void Note(const std::string& what) { trace_.push_back(node().name + ":" + what); }

  // Both parameters are taken by value: a coroutine keeps its own copies of them, and the action
  // is first called after a wait, when a caller's temporary would be gone. "acted" needs no
  // further wait; "went on" shows that the owner's routine lasted into another frame.
  Routine After(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
    Note("acted");
    co_await NextFrame();
    Note("went on");
  }

  Routine Load(std::string scene) {
    co_await World::Get().LoadSceneAsync(scene);
    Note("in " + World::Get().SceneName());
  }

 private:
  Trace& trace_;
};

class HookProbe : public Probe {
  using Probe::Probe;
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause() override { Note("pause"); }
  void OnResume() override { Note("resume"); }
};

class SceneTest : public EngineTest {
 protected:
  // The body runs while trace still exists, so hooks called by the shutdown can write to it
  // through their probes' references.
  ~SceneTest() override { World::Get().Shutdown(); }
  Probe& AddProbe(const std::string& name) { return Scene().AddChild(name).Add<Probe>(trace); }
  Trace Taken() { return std::exchange(trace, {}); }

  Trace trace;
};

TEST_F(SceneTest, HooksRunInOrderOnceTheWholeTemplateIsBuilt) {
  const Ref<Node> a = Scene().Instantiate({"a", [this](Node& root) {
                                             root.Add<HookProbe>(trace);
                                             root.AddChild("b").Add<HookProbe>(trace);
                                             Node& hidden = root.AddChild("hidden");
                                             // A component on an inactive node gets none of its
                                             // hooks, so "hidden" must not show up in the trace.
                                             hidden.SetActive(false);
                                             hidden.Add<HookProbe>(trace);
                                             trace.push_back("built");
                                           }});
  EXPECT_THAT(Taken(), ElementsAre("built", "a:create", "b:create", "a:enable", "b:enable"));
  Frames(2);
  EXPECT_THAT(Taken(), ElementsAre("a:start", "b:start", "a:update", "b:update", "a:fixed",
                                   "b:fixed", "a:update", "b:update"));

  a->Destroy();
  // Destroy only marks the node: it lives through one more full frame, and its Ref turns false
  // when that frame ends.
  EXPECT_TRUE(a);
  Frames();
  EXPECT_FALSE(a);
  EXPECT_THAT(Taken(), ElementsAre("a:fixed", "b:fixed", "a:update", "b:update", "a:disable",
                                   "b:disable", "a:destroy", "b:destroy"));
}

TEST_F(SceneTest, ARoutineThatEndsItsOwnerRunsToItsNextWaitOnly) {
  Probe& off = AddProbe("off");
  off.StartRoutine(off.After(NextFrame(), [&] { off.node().SetActive(false); }));
  Probe& gone = AddProbe("gone");
  gone.StartRoutine(gone.After(NextFrame(), [&] { gone.node().DestroyImmediate(); }));
  // Switching off or destroying its own node does not cut a routine short: the note after the
  // action is still written, and the next co_await is where it stops.
  Frames();
  EXPECT_FALSE(off.StartRoutine(off.After(NextFrame(), [] {})).IsRunning());
  off.node().SetActive(true);
  Frames(3);
  EXPECT_THAT(trace, ElementsAre("off:acted", "gone:acted"));
}

TEST_F(SceneTest, WaitsFollowTheirOwnClocks) {
  Time::SetScale(0.5f);
  Probe &scaled = AddProbe("scaled"), &real = AddProbe("real"), &end = AddProbe("end");
  scaled.StartRoutine(scaled.After(Seconds(0.5f), [] {}));
  real.StartRoutine(real.After(UnscaledSeconds(0.5f), [] {}));
  end.StartRoutine(end.After(EndOfFrame(), [] {}));
  // At 60 frames a second, half an unscaled second is up in frame 30. Half a scaled second at
  // scale 0.5 takes a whole real one and is up in frame 60. Stopping after 29, 59 and 60 frames
  // shows each by itself.
  Frames(29);
  EXPECT_THAT(Taken(), ElementsAre("end:acted", "end:went on"));
  Frames(30);
  EXPECT_THAT(Taken(), ElementsAre("real:acted", "real:went on"));
  Frames();
  EXPECT_THAT(Taken(), ElementsAre("scaled:acted"));
}

TEST_F(SceneTest, OnlyAKeptNodesRoutineOutlivesTheSceneItLoads) {
  World::Get().AddScene({"Next", [](Node&) {}});
  Probe &kept = AddProbe("kept"), &local = AddProbe("local");
  kept.node().KeepAcrossScenes();
  const Ref<Probe> local_ref = local;
  kept.StartRoutine(kept.Load("Next"));
  local.StartRoutine(local.Load("Next"));
  Frames(3);
  EXPECT_FALSE(local_ref);
  EXPECT_THAT(trace, ElementsAre("kept:in Next"));
}

TEST_F(SceneTest, AnEventToleratesChangesWhileItIsRaised) {
  Event<int> event;
  Probe &first = AddProbe("first"), &second = AddProbe("second"), &late = AddProbe("late");
  // Removing second works within the same raise, so it does not hear 1; late is added during that
  // raise and hears 2 first. This handler goes on using its captures after removing itself, so the
  // event has to keep it alive until it returns.
  event.Add(&first, [&](int) {
    first.Note("heard");
    event.Remove(&first);
    event.Remove(&second);
    event.Add(&late, [&](int value) { late.Note(std::to_string(value)); });
  });
  event.Add(&second, [&](int) { second.Note("heard"); });
  event(1);
  event(2);
  EXPECT_THAT(trace, ElementsAre("first:heard", "late:2"));
}

TEST_F(SceneTest, CallbacksAndTweensAreDroppedWithTheirOwner) {
  Probe &kept = AddProbe("kept"), &gone = AddProbe("gone");
  const Callback<std::string> answer(&gone, &Probe::Note);
  Tweens::DelayedCall(&gone, 0.5f, [&] { gone.Note("late"); });
  Tweens::Scale(kept.node(), Vec3(3), 1).OnComplete([&] { kept.Note("grown"); });
  gone.node().DestroyImmediate();

  Wait(0.5f);
  answer("answered");
  // On the way from 1 to 3, 2.5 is three quarters done after half the time: the tween slows down
  // towards its end, where a steady one would be at 2.
  EXPECT_NEAR(kept.node().scale.x, 2.5f, 1e-3);
  Wait(0.5f);
  EXPECT_EQ(kept.node().scale.x, 3);
  EXPECT_THAT(trace, ElementsAre("kept:grown"));
}

TEST_F(SceneTest, AnExceptionEndsOneCallOnly) {
  Probe &thrower = AddProbe("thrower"), &other = AddProbe("other");
  thrower.StartRoutine(thrower.After(NextFrame(), [] { Ref<Node>()->SetActive(true); }));
  other.StartRoutine(other.After(NextFrame(), [] {}));
  Frames(2);
  expected_failures_ = 1;
  EXPECT_THAT(trace, ElementsAre("other:acted", "other:went on"));
}

TEST_F(SceneTest, APausedGameStandsStillWhileTheDeviceGoesOn) {
  Probe& game = Scene().AddChild("game").Add<HookProbe>(trace);
  Probe& sheet = World::Get().DeviceRoot().AddChild("sheet").Add<Probe>(trace);
  Frames();
  trace.clear();
  game.StartRoutine(game.After(UnscaledSeconds(0.1f), [] {}));
  sheet.StartRoutine(sheet.After(UnscaledSeconds(0.1f), [] {}));

  World::Get().SetPaused(PauseReason::Covered, true);
  World::Get().SetPaused(PauseReason::Background, true);
  const float stopped_at = Time::Now();
  Wait(1);
  // One reason remains, so the game stays paused: its clock has not moved, and the resume comes
  // only once Covered is lifted too. Two reasons give one pause call.
  World::Get().SetPaused(PauseReason::Background, false);
  EXPECT_EQ(Time::Now(), stopped_at);
  EXPECT_THAT(Taken(), ElementsAre("game:pause", "sheet:acted", "sheet:went on"));
  World::Get().SetPaused(PauseReason::Covered, false);
  EXPECT_THAT(Taken(), ElementsAre("game:resume"));
}

TEST_F(SceneTest, AnAnimationStateEndsOnItsLastPoseAndRaisesItsEventOnce) {
  Probe& probe = AddProbe("box");
  float progress = -1;
  auto& animator = probe.node().Add<Animator>();
  animator.AddState("Open", {.seconds = 0.2f,
                             .pose = [&](float t) { progress = t; },
                             .on_end = {&probe, [&] { probe.Note("opened"); }}});
  animator.Play("Open");
  EXPECT_EQ(progress, 0);
  Wait(1);
  EXPECT_EQ(progress, 1);
  EXPECT_THAT(trace, ElementsAre("box:opened"));
}

TEST_F(SceneTest, AnchorsAndWorldPositionsAgree) {
  Node& page = Scene().AddChild("page");
  page.size_delta = {1000, 2000};
  Node& bar = page.AddChild("bar");
  bar.anchor_min = {0, 1};
  bar.anchor_max = bar.pivot = {1, 1};
  bar.SetOffsets({100, -250}, {-100, -50});
  // The page spans -500 to 500 and -1000 to 1000. The bar hangs on its top edge: x from -500 + 100
  // to 500 - 100, y from 1000 - 250 to 1000 - 50, hence 800 by 200.
  EXPECT_EQ(bar.WorldRect(), (Rect{-400, 750, 800, 200}));

  page.scale = Vec3(2);
  bar.SetWorldPosition({0, 0, 0});
  // Counted in the page's own units, from its top right corner at (500, 1000) to the bar's pivot
  // at its centre, so the scale of 2 does not show.
  EXPECT_EQ(bar.AnchoredPosition(), Vec2(-500, -1000));
}

TEST(Maths, EulerAnglesSurviveARoundTrip) {
  const Quat rotation = Euler(22, -35, 0);
  EXPECT_LT(glm::distance(EulerAngles(rotation) * Vec3(1, 1, 0), Vec3(22, 325, 0)), 1e-3);
  // A positive pitch looks down, a negative yaw to the left.
  const Vec3 forward = rotation * Vec3(0, 0, 1);
  EXPECT_LT(forward.y, 0);
  EXPECT_LT(forward.x, 0);
}

TEST(Calendar, ReadsOnlyDatesThatExist) {
  // One second later is half a second into March; ToIso leaves that fraction out.
  EXPECT_EQ(DateTime::ParseIso("2024-02-29 23:59:59.5Z")->AddSeconds(1).ToIso(),
            "2024-03-01T00:00:00");
  for (const char* text : {"", "2025-02-29", "2026-3-15", "2026-03-15T24:00:00", "2026-03-15T1"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
}

TEST(Runs, ASecondRunStartsFromCleanAndRepeatsTheFirst) {
  const auto run = [] {
    Engine engine;
    Random::Seed(7);
    EXPECT_EQ(World::Get().FindNode("left behind"), nullptr);
    World::Get().SceneRoot().AddChild("left behind").KeepAcrossScenes();
    engine.RunFrame(0.25f);
    return std::pair(Time::Now(), Random::Guid());
  };
  // Either call may be evaluated first, which does not matter, as each run builds and ends its own
  // engine.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace lumora
