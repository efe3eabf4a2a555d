#include <fmt/core.h>
#include <malloc.h>

#include "app/serializer/serializer.h"
#include "data/content/data_manager.h"
#include "data/storage/game_paths_config.h"
#include "data/works/saved_works_list.h"
#include "platform/build_settings.h"
#include "platform/network/network.h"
#include "platform/service.h"
#include "ratio.h"

namespace lumora {
namespace {

constexpr int kRuns = 15;

// An engine with nothing but files, so that no screen adds to what is measured.
struct BareRun {
  BareRun() {
    Provide<BuildSettings>();
    Provide<Folders>(Folders{data.path(), data.path(), data.path()});
    Provide<FileSystem, DiskFileSystem>(Service<Folders>());
    GamePathsConfig::Init();
  }

  TempDir data;
  Engine engine;
};

class InstantServer : public Network {
 public:
  explicit InstantServer(std::string catalogue) : catalogue_(std::move(catalogue)) {}

 private:
  void Send(const std::string& url, const std::shared_ptr<WebRequest>& request) override {
    request->done = true;
    if (url == GamePathsConfig::Get().Host)
      request->body.assign(catalogue_.begin(), catalogue_.end());
  }
  bool IsConnected() const override { return true; }

  std::string catalogue_;
};

// From the request to the answer, with every second record of the server's list already held.
double MergeMs(int count) {
  BareRun run;
  ImagesInfo packed;
  std::string records;
  for (int i = 0; i < count; ++i) {
    const std::string name = fmt::format("picture {:05}", i);
    if (i % 2 == 0) packed.Add(ImageInfo(name));
    records += fmt::format(R"({}{{"name":"{}","path":{{"url":{{"full":"{}.png"}}}}}})",
                           i ? "," : "", name, name);
  }
  Serializer::SaveToTextFile(run.data.path() + "/images.xml", packed);
  Provide<Network, InstantServer>(R"({"data":{"data":[)" + records + "]}}");
  DataManager& manager = DataManager::Instance();
  manager.m_serverConnector = manager.node().Add<ServerConnector>();

  return MedianMs(kRuns, [&] {
    // A merge in the game finds no memory left over from an earlier one. Without this only the long
    // list would pay for fresh pages, as the allocator keeps what the short one needs.
    malloc_trim(0);
    bool answered = false;
    manager.GetImages(/*force=*/true, {&manager, [&](const ImagesInfo&) { answered = true; }});
    while (!answered) run.engine.RunFrame(Driver::kFrame);
  });
}

// With the index lost, so that every save file has to be read.
double ReindexMs(int count) {
  BareRun run;
  SavedWorkData work;
  for (int i = 0; i < count; ++i) {
    work.Id = std::to_string(i);
    work.Init(ImageInfo("picture " + work.Id), Bytes(2000), /*completed=*/false);
    Serializer::SaveToFile(work.FullFileName(), work);
  }
  return MedianMs(kRuns, [] {
    SavedWorksList().Init();
    Service<FileSystem>().Remove(GamePathsConfig::Get().SavesPath + "swl.swl");
  });
}

}  // namespace

RATIO("Merging a server list of 10,000 records, against 1,000", 15) {
  return MergeMs(10'000) / MergeMs(1'000);
}

RATIO("Re-indexing 1,000 saves, against 100", 15) { return ReindexMs(1'000) / ReindexMs(100); }

}  // namespace lumora
