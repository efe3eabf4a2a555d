/*
 * Checks what scenes rely on while they run: single instances, pooled objects, localized texts,
 * deep links, sizes fitted to the screen and the loading overlay. The fixture registers a second
 * scene, "Next", so a test can set something up, load that scene and see what outlives the change.
 * Results of a load are looked at after frames have run. The tests of texts and links need no
 * scene change and go through tables of inputs instead.
 */
#include <gmock/gmock.h>

#include "app/fitting/loading.h"
#include "app/fitting/screen_fitting.h"
#include "app/lifetime_markers.h"
#include "app/localization/localization_manager.h"
#include "app/pools/object_pooling_manager.h"
#include "app/services/deep_link_wrapper.h"
#include "app/services/system_tools_wrapper.h"
#include "app/singleton.h"
#include "drive/recorders.h"
#include "engine/render/screen.h"
#include "platform/service.h"
#include "scenes/kit/ui.h"
#include "support/engine_test.h"

namespace lumora {

class Keeper : public Singleton<Keeper> {};

namespace {

class FrameServicesTest : public EngineTest {
 protected:
  FrameServicesTest() {
    Provide<Device, RecordingDevice>();
    World::Get().AddScene({"Next", [](Node& scene) { scene.AddChild("only").Add<OnlyObject>(); }});
  }

  void LoadNextScene() {
    World::Get().LoadScene("Next");
    Frames();
  }
};

TEST_F(FrameServicesTest, SingleInstancesAreFoundMadeOrKept) {
  const Ref<Keeper> made = Keeper::Instance();
  EXPECT_EQ(made->node().name, "lumora::Keeper");
  EXPECT_EQ(&Keeper::Instance(), made.get());

  // The instance made on demand goes with its scene. Existing() shows that without making a new
  // one, as Instance() would; afterwards Instance() finds the placed component.
  LoadNextScene();
  EXPECT_EQ(Keeper::Existing(), nullptr);
  const Keeper& placed = Scene().AddChild("placed").Add<Keeper>();
  EXPECT_EQ(&Keeper::Instance(), &placed);

  // Each load of "Next" builds another "only" node. The first survives outside the new scene's
  // children, and the newcomer removes itself, which leaves the scene empty.
  const Ref<Node> first_holder = World::Get().FindNode("only");
  LoadNextScene();
  EXPECT_TRUE(first_holder);
  EXPECT_TRUE(Scene().children().empty());
}

TEST_F(FrameServicesTest, APoolNeverHandsOneObjectToTwoCallers) {
  auto& pools = Scene().AddChild("pools").Add<ObjectPoolingManager>(
      std::vector<Template>{{"spark", [](Node&) {}}});
  Frames();
  EXPECT_EQ(pools.SpawnPooling("unknown", Vec3(0)), nullptr);

  Node* first = pools.SpawnPooling("spark", Vec3(0));
  pools.DespawnPool(first);
  // The second despawn must not list the object as free twice. If it did, the spawn after the next
  // would return first again instead of making "spark (2)".
  pools.DespawnPool(first);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(pools.SpawnPooling("spark", {1, 2, 3}), first);
  EXPECT_EQ(first->WorldPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(pools.SpawnPooling("spark", Vec3(0))->name, "spark (2)");

  // The pool outlives the load, but the object that lay free in it is not handed out again, so the
  // next one is numbered 3.
  pools.DespawnPool(first);
  LoadNextScene();
  EXPECT_EQ(pools.SpawnPooling("spark", Vec3(0))->name, "spark (3)");
}

TEST_F(FrameServicesTest, TextsFallBackOnTheirLanguageAndThenOnTheirKey) {
  using Texts = std::vector<std::pair<std::string, std::string>>;
  // The en-US text comes first, the later of two winning, with line breaks cut but spaces kept.
  // When it is empty or absent, the first English text stands in: en-GB in the third case, but the
  // empty en-AU in the fourth, which leaves the key.
  const std::pair<Texts, std::string> cases[] = {
      {{{"en-GB", "colour"}, {"en-US", "\n color \n"}}, " color "},
      {{{"en-US", "old"}, {"en-US", "new"}}, "new"},
      {{{"de-DE", "Farbe"}, {"en-GB", "colour"}, {"en-US", ""}}, "colour"},
      {{{"en-AU", ""}, {"en-GB", "colour"}}, "key"},
      {{{"de-DE", "Farbe"}}, "key"},
  };
  for (const auto& [texts, expected] : cases) {
    std::string xml = "<All><TextPair><Key>key</Key><Value>";
    for (const auto& [locale, text] : texts) {
      xml += "<Text><Key>" + locale + "</Key><Value>" + text + "</Value></Text>";
    }
    LocalizationManager::Instance().Init(xml + "</Value></TextPair></All>");
    EXPECT_EQ(LocalizationManager::GetString("key\r\n"), expected) << xml;
  }

  LocalizationManager::Instance().Init("<All><TextPair><Key>key</Key></TextPair></All>");
  EXPECT_TRUE(Logged("cannot be read"));
  EXPECT_EQ(LocalizationManager::GetString("key"), "key");
}

TEST_F(FrameServicesTest, OnlyLinksToTheMainHostAreRead) {
  using Values = std::map<std::string, std::string>;
  EXPECT_EQ(DeepLinkWrapper::Parse("lumora://main"), (Values{{"host", "main"}}));
  // The first a wins and ends at its second equals sign. The path, the bare flag, the second host
  // and the fragment are dropped, and %20 stays undecoded.
  EXPECT_EQ(DeepLinkWrapper::Parse("lumora://main/x?a=1=2&a=3&flag&host=b&c=%20#d=4"),
            (Values{{"host", "main"}, {"a", "1"}, {"c", "%20"}}));
  for (const char* link : {"", "main", "://main", "lumora://mainly", "lumora://other/main"}) {
    EXPECT_EQ(DeepLinkWrapper::Parse(link), std::nullopt) << link;
  }
}

TEST_F(FrameServicesTest, BoxesAreFittedToTheScreensShape) {
  // Both diagonals come from 200 pixels to the inch: 2560 / 12.8 and about 1101.5 / 5.507. The
  // larger window must come first, since IsTablet() keeps its first answer.
  for (const auto& [window, forced, tablet_inches] :
       {std::tuple(IVec2(1536, 2048), Vec2(100, 100), 12.8f), {{540, 960}, {500, 300}, 5.507f}}) {
    Screen::SetWindowSize(window);
    const Ui canvas = Scene().AddChild("Canvas");
    canvas.Add<Canvas>();
    const Ui box = canvas.Box().Size(500, 300);
    box.Add<ScreenFormatRectSize>().m_takts = 2;
    Frames(3);
    EXPECT_EQ(box.node().Size(), forced);
    EXPECT_NEAR(CheckSystemInfor::DeviceDiagonalSizeInInches(), tablet_inches, 0.01f);
    EXPECT_TRUE(CheckSystemInfor::IsTablet()) << "the first answer stands for the run";
  }
}

TEST_F(FrameServicesTest, TheLoadingOverlayFillsOnlyOnce) {
  Node& overlay = Scene().Instantiate({"Loading", [](Ui root) {
                                         auto& loading = root.Add<Loading>();
                                         loading.slider = root.ProgressBar(100).Get<Slider>();
                                         loading.txtProgress = root.Label("").Get<Text>();
                                       }});
  LoadNextScene();
  Frames(23);
  EXPECT_EQ(overlay.Get<Loading>()->txtProgress->text, "Loading 13%");
  Wait(3);
  EXPECT_FALSE(overlay.IsActive());
  // Once it has filled, the overlay switches itself off again as soon as it is made active.
  overlay.SetActive(true);
  EXPECT_FALSE(overlay.IsActive());
}

}  // namespace
}  // namespace lumora
