#include "data/content/data_manager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <thread>

#include "app/serializer/serializer.h"
#include "data/storage/game_paths_config.h"
#include "platform/build_settings.h"
#include "platform/file_system.h"
#include "platform/network/curl_network.h"
#include "platform/service.h"
#include "support/engine_test.h"
#include "support/tls_server.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Fault = TlsServer::Fault;
using Answers = std::vector<std::string>;

// Gives the encoded file as text, usable both as a server's reply and as a file's content.
std::string Png(int width, int height) {
  return std::string(AsText(EncodePng(Image(width, height, {1, 2, 3, 255}))));
}

ImageInfo Picture(const std::string& id, const std::string& url) {
  ImageInfo picture(id);
  picture.Url = url;
  return picture;
}

class DataManagerTest : public EngineTest {
 protected:
  // As at the start of a run.
  void Launch() {
    GamePathsConfig::Init();
    // Removes the previous manager at once, so that two of them never work on the same folders.
    // The files it stored stay for the new one to find.
    if (manager_) manager_->node().DestroyImmediate();
    Node& node = Scene().AddChild("Content");
    manager_ = node.Add<DataManager>();
    // Has to be in place before Init is called.
    manager_->m_serverConnector = node.Add<ServerConnector>();
    manager_->Init();
  }

  // Runs until no request has been open for some frames.
  void Settle() {
    // An open request sets the count back, and nine quiet frames in a row must then follow. A
    // single quiet frame would not do, as an answer may lead to the next request some frames
    // later.
    for (int quiet = 0; quiet < 10; ++quiet) {
      Frames();
      if (!Service<Network>().HasOpenRequests()) continue;
      quiet = 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Each answer as the ids of its pictures.
  Answers Catalogue(bool force = false) {
    Answers answers;
    // The handler writes to a local variable, so Settle has to run before this returns. An empty
    // catalogue gives an empty text, which still differs from no answer at all.
    manager_->GetImages(force, {&Scene(), [&](const ImagesInfo& list) {
                                  std::string& ids = answers.emplace_back();
                                  for (const ImageInfo& picture : list.Images) ids += picture.Id;
                                }});
    Settle();
    return answers;
  }

  DataManager::TextureHandler NoteSize() {
    // Each new handler starts the record afresh, so get the handler first and read the answers
    // before asking for another. A success with a texture gives "2x2", a failure "failed", and a
    // failure that still hands over a texture "failed1x1".
    sizes_.clear();
    return {&Scene(), [this](bool success, TexturePtr texture) {
              sizes_.push_back(success ? "" : "failed");
              if (texture)
                sizes_.back() += fmt::format("{}x{}", texture->width(), texture->height());
            }};
  }

  std::string OnlyAnswer() {
    Settle();
    // A request answered twice or not at all shows up as "2 answers" or "0 answers" and so fails
    // the comparison.
    return sizes_.size() == 1 ? sizes_[0] : fmt::format("{} answers", sizes_.size());
  }

  std::string SizeOf(const ImageInfo& picture) {
    manager_->GetImageAsset(picture, NoteSize());
    return OnlyAnswer();
  }

  Ref<DataManager> manager_;
  Answers sizes_;
};

// The built packed data and the stand-in.
class BuiltInContentTest : public DataManagerTest {
 protected:
  BuiltInContentTest() {
    ProvideNetwork(/*offline=*/false);
    Launch();
  }
};

TEST_F(BuiltInContentTest, EveryPackedPictureAndModelLoads) {
  // Asking for the catalogue also writes the images.xml that is read next.
  ASSERT_EQ(Catalogue().size(), 1u);
  const auto catalogue = Serializer::LoadFromTextFile<ImagesInfo>(data_ / "Downloaded/images.xml");
  ASSERT_GE(catalogue->Count(), 150);
  int waiting = 0;
  // Subtracts 1 for a success and 0 for a failure, so each failure leaves the count above zero.
  // The generic parameter lets the same handler take textures and models.
  const auto loaded = [&](bool success, const auto&) { waiting -= success; };
  for (const ImageInfo& picture : catalogue->Images) {
    // Counted before the request is made, since an answer may arrive within the call.
    waiting += picture.Is3D ? 2 : 1;
    manager_->GetImageAsset(picture, {&Scene(), loaded});
    if (picture.Is3D) manager_->GetImageAsset3D(picture, {&Scene(), loaded});
  }
  Settle();
  EXPECT_EQ(waiting, 0);
}

TEST_F(BuiltInContentTest, TheStandInServesThisMonthAndTheLast) {
  Wait(2);
  const auto& days = manager_->m_dailyImages.Images;
  // The whole of February and the whole of March, whatever day of March it is.
  ASSERT_EQ(days.size(), 28u + 31u);
  EXPECT_EQ(days.front().DailySource + days.front().DayActive, "February1");
  EXPECT_EQ(days.back().DailySource + days.back().DayActive, "March31");
  std::set<std::string> urls;
  for (const DailyImageInfo& day : days) {
    // Insert reports false for a repeated address, so each day must have a picture of its own.
    EXPECT_TRUE(urls.insert(day.URL).second);
    EXPECT_TRUE(manager_->FindDailyTexture(day.Id)) << day.Id;
  }
}

TEST_F(BuiltInContentTest, TellsOnlyOfANetworkThatReturns) {
  int returns = 0;
  manager_->OnInternetAppeared.Add(&Scene(), [&] { ++returns; });
  // Being online from the start and going offline must not be reported. Each turn first checks
  // that the earlier changes gave no call, so the single one comes from the last change.
  for (const bool online : {true, false, true}) {
    EXPECT_EQ(returns, 0);
    Service<Network>().SetOnline(online);
    Wait(5.1f);
  }
  EXPECT_EQ(returns, 1);
}

TEST_F(BuiltInContentTest, ReadsThePicturesThatOtherScreensStored) {
  WriteText(data_ / "Downloaded/photo.png", Png(2, 2));
  WriteText(data_ / "DailyImages/day.png", Png(3, 3));
  WriteText(data_ / "EventImages/step.png", Png(4, 4));
  WriteText(data_ / "EventImages/bad.png", "no picture");
  // The files exist in all the cases, so the failures come from the folder or the content: an id
  // cannot step into another folder, a daily picture is not looked for among the photos, and
  // bad.png does not decode. Daily and event pictures answer a failure with a 1x1 texture, photos
  // with none.
  const std::tuple<decltype(&DataManager::GetPhotoAsset), const char*, const char*> cases[] = {
      {&DataManager::GetPhotoAsset, "photo", "2x2"},
      {&DataManager::GetPhotoAsset, "../DailyImages/day", "failed"},
      {&DataManager::GetDailyImageAsset, "day", "3x3"},
      {&DataManager::GetDailyImageAsset, "photo", "failed1x1"},
      {&DataManager::GetEventImageAsset, "step", "4x4"},
      {&DataManager::GetEventImageAsset, "bad", "failed1x1"},
  };
  for (const auto& [get, id, expected] : cases) {
    (*manager_.*get)(id, NoteSize());
    EXPECT_EQ(OnlyAnswer(), expected) << id;
  }
}

// A packed catalogue of the pictures "a" and "b", and a real server.
class ServedContentTest : public DataManagerTest {
 protected:
  ServedContentTest() {
    // Everything up to the certificate file is set before the network and the manager are made,
    // which start from these values. Picture "a" has a packed file of 5 by 5, "b" has no address.
    Service<Folders>().packed = data_ / "pack";
    WriteText(data_ / "pack/a.bin", Png(5, 5));
    Serializer::SaveToTextFile(data_ / "pack/images.xml",
                               ImagesInfo{.Images = {Picture("a", "a.bin"), Picture("b", "")}});
    Service<BuildSettings>().server = server_.Host();
    Service<BuildSettings>().ca_file = server_.CaFile();
    ProvideNetwork(/*offline=*/false);
    Launch();
  }

  void ServeCatalogue(const std::string& records) {
    server_.Serve("/api/v1/images", {R"({"data": {"data": [)" + records + "]}}"});
  }

  ImageInfo Served(const std::string& id, TlsServer::Reply reply) {
    // Uses one path for every picture, so a later call replaces the reply of an earlier one.
    server_.Serve("/picture", std::move(reply));
    return Picture(id, server_.Url("/picture"));
  }

  std::vector<std::string> Downloads() {
    return Service<FileSystem>().ListFiles(data_ / "Downloaded");
  }

  TlsServer server_;
};

TEST_F(ServedContentTest, TheServersCatalogueFollowsTheLocalOneAndStartsTheNextRun) {
  ServeCatalogue(R"({"name": "c"}, {"name": "a"}, {"name": "d"})");
  // The packed a and b come first, then c and d are added; the a that both lists hold is not
  // repeated. The second call is answered from memory without another request.
  EXPECT_THAT(Catalogue(), ElementsAre("ab", "abcd"));
  EXPECT_THAT(Catalogue(), ElementsAre("abcd"));
  EXPECT_EQ(server_.RequestCount("/api/v1/images"), 1);
  EXPECT_TRUE(manager_->GetImageInfo("d"));
  EXPECT_FALSE(manager_->GetImageInfo("e"));

  Launch();
  // The next run starts from the stored list in the server's own order, without the packed b. A
  // forced call asks again and joins the new reply to the packed list, which drops c and d.
  EXPECT_THAT(Catalogue(), ElementsAre("cad"));
  ServeCatalogue(R"({"name": "e"})");
  EXPECT_THAT(Catalogue(/*force=*/true), ElementsAre("abe"));
}

TEST_F(ServedContentTest, WithoutAUsableReplyThePackedCatalogueServes) {
  const TlsServer::Reply replies[] = {{"<html>"},
                                      {R"({"data": {"data": []}, "note": "Fatal error"})"},
                                      {R"({"data": {"data": []}})", 500}};
  for (const auto& reply : replies) {
    server_.Serve("/api/v1/images", reply);
    // Spoils the stored catalogue too, so neither the server nor the earlier run can help. The
    // packed file is then copied over it byte for byte.
    WriteText(data_ / "Downloaded/images.xml", "<ImagesInfo><Ima");
    Launch();
    EXPECT_THAT(Catalogue(), ElementsAre("ab")) << reply.body;
    EXPECT_EQ(ReadText(data_ / "Downloaded/images.xml"), ReadText(data_ / "pack/images.xml"));
  }
}

TEST_F(ServedContentTest, OfflineNothingIsSentAndAMissingCatalogueIsEmpty) {
  // Comes before any frame has run, because the request for the daily list goes out in the frames
  // after Launch.
  Service<Network>().SetOnline(false);
  fs::remove(data_ / "pack/images.xml");
  // One answer with no pictures, so a caller is not left waiting.
  EXPECT_THAT(Catalogue(), ElementsAre(""));
  EXPECT_EQ(SizeOf(Served("c", {Png(2, 2)})), "failed");
  for (const char* path : {"/api/v1/images", "/api/v1/daily-images", "/picture"}) {
    EXPECT_EQ(server_.RequestCount(path), 0) << path;
  }
}

TEST_F(ServedContentTest, APictureIsFetchedOnceAndAgainWhenItsCopyIsDamaged) {
  const ImageInfo picture = Served("c", {Png(3, 2)});
  EXPECT_FALSE(manager_->CheckLocalAsset(picture));
  EXPECT_EQ(SizeOf(picture), "3x2");
  EXPECT_TRUE(manager_->CheckLocalAsset(picture));
  manager_->GetImageAsset(picture, NoteSize());
  // Read without Settle: a picture already stored is answered within the call.
  EXPECT_THAT(sizes_, ElementsAre("3x2"));
  EXPECT_EQ(server_.RequestCount("/picture"), 1);

  WriteText(data_ / "Downloaded/c.png", "damaged");
  EXPECT_EQ(SizeOf(picture), "3x2");
  // This time the record itself reads well but its three bytes are no picture. Both kinds of
  // damage lead to a new download, hence three requests in all.
  Serializer::SaveToFile(data_ / "Downloaded/c.png", CashImage{{1, 2, 3}});
  EXPECT_EQ(SizeOf(picture), "3x2");
  EXPECT_EQ(server_.RequestCount("/picture"), 3);
}

TEST_F(ServedContentTest, APackedRecordComesBeforeThePackedFile) {
  const std::string png = Png(7, 7);
  Serializer::SaveToFile(data_ / "pack/a.png", CashImage{Bytes(png.begin(), png.end())});
  // The record a.png is preferred to the file a.bin named in the catalogue. Once the record is
  // unreadable, the file serves and is stored under the picture's id.
  EXPECT_EQ(SizeOf(Picture("a", "a.bin")), "7x7");
  WriteText(data_ / "pack/a.png", "no record");
  EXPECT_EQ(SizeOf(Picture("a", "a.bin")), "5x5");
  EXPECT_THAT(Downloads(), ElementsAre("a.png"));
}

TEST_F(ServedContentTest, NoFaultOfTheServerSpoilsTheCache) {
  // Short limits keep the failing cases quick. The trickle sends 1000 bytes over five seconds and
  // so runs into the deadline of two, not into the limit for stalls.
  Provide<Network, CurlNetwork>(CurlNetwork::Options{server_.Host(), server_.CaFile(),
                                                     /*patience_seconds=*/1,
                                                     /*max_body_bytes=*/100'000,
                                                     /*deadline_seconds=*/2});
  const std::string png = Png(8, 8);
  TlsServer plain(TlsServer::PlainText{});
  plain.Serve("/picture", {png});
  const std::pair<const char*, TlsServer::Reply> cases[] = {
      {"stall", {.body = png, .fault = Fault::Stall}},
      {"reset", {.fault = Fault::Reset}},
      // The half that arrives would decode.
      {"truncate", {.body = png + png, .fault = Fault::Truncate}},
      {"endless", {.body = png, .fault = Fault::Endless}},
      {"oversized", {png + std::string(100'000, ' ')}},
      {"error status", {png, 404}},
      {"redirect to a file", {"", 302, "file://" + data_ / "pack/a.bin"}},
      {"redirect loop", {"", 302, "/picture"}},
      // Five seconds for the whole, and never slow enough to count as a stall.
      {"trickle", {.body = png + std::string(1000 - png.size(), ' '), .fault = Fault::Trickle}},
      {"redirect to http", {"", 302, plain.Url("/picture")}},
      {"empty", {""}},
      {"nonsense", {"<html>"}},
      {"cut-off picture", {png.substr(0, png.size() / 2)}},
      {"too many cells", {Png(257, 256)}},
  };
  // Each with a cache of its own, so that one fault spoils no other row.
  for (int row = 0; const auto& [name, reply] : cases) {
    // Each row asks for a fresh id, finds nothing stored afterwards and removes the folder, so no
    // answer can come from an earlier row.
    SCOPED_TRACE(name);
    Launch();
    EXPECT_EQ(SizeOf(Served("c" + std::to_string(row++), reply)), "failed");
    EXPECT_THAT(Downloads(), IsEmpty());
    fs::remove_all(data_ / "Downloaded");
  }

  ProvideNetwork(/*offline=*/false);
  // 256 by 256 is 65,536 cells and accepted, while 257 by 256 in the table above, 65,792, is
  // refused.
  server_.Serve("/moved here", {Png(256, 256)});
  // The escaped space in the redirect must reach the path with a real space, and the next line
  // gives an address whose space is not escaped at all.
  EXPECT_EQ(SizeOf(Served("c", {"", 302, "/moved%20here"})), "256x256");
  EXPECT_EQ(SizeOf(Picture("d", server_.Url("/moved here"))), "256x256");
  // The server may name a picture's address as it likes.
  EXPECT_EQ(SizeOf(Picture("e", plain.Url("/picture"))), "8x8");
}

TEST_F(ServedContentTest, RefusesAnUnknownCertificateAndOneForAnotherHost) {
  TlsServer stranger, impostor("10.1.2.3");
  for (TlsServer* server : {&stranger, &impostor}) {
    server->Serve("/picture", {Png(2, 2)});
    EXPECT_EQ(SizeOf(Picture("c", server->Url("/picture"))), "failed");
    // The connection is dropped during the handshake, before a request is sent.
    EXPECT_EQ(server->RequestCount("/picture"), 0);
    // Takes effect for the second turn: the impostor's authority is now known, so the wrong host
    // is the one reason left to refuse it. The network is made again to pick up the new file.
    Service<BuildSettings>().ca_file = impostor.CaFile();
    ProvideNetwork(/*offline=*/false);
  }
}

TEST_F(ServedContentTest, NoIdOrAddressLeadsOutOfItsFolder) {
  // A valid picture, so a failure below means that the address was refused and not that decoding
  // failed.
  WriteText(data_ / "secret.png", Png(9, 9));
  for (const std::string& url :
       {std::string("../secret.png"), data_ / "secret.png", "file://" + data_ / "secret.png"}) {
    EXPECT_EQ(SizeOf(Picture("c", url)), "failed") << url;
  }

  // Seven ids must give seven files. Escaping "../x" must not produce the same name as "..%2Fx",
  // and the two long ids differ in their last character alone, so cutting them short would make
  // them collide. The length given for the id with a zero byte keeps the part after it.
  const std::string ids[] = {"../x",
                             "..%2Fx",
                             "a\\b",
                             std::string("a\0b", 3),
                             "Café 1.0",
                             std::string(300, 'x') + "1",
                             std::string(300, 'x') + "2"};
  for (const std::string& id : ids) EXPECT_EQ(SizeOf(Picture(id, "a.bin")), "5x5");
  EXPECT_EQ(Downloads().size(), std::size(ids));
  EXPECT_THAT(Downloads(), testing::Contains("Café 1.0.png"));
}

TEST_F(ServedContentTest, A3DPictureHasALargePreviewAndOnlyAReadableModelIsKept) {
  ImageInfo picture = Served("car", {Png(400, 400)});
  // At 400 by 400 the preview is beyond the 65,536 cells allowed to a flat picture, and passes
  // because the picture is marked as 3D.
  picture.Is3D = true;
  EXPECT_EQ(SizeOf(picture), "400x400");

  std::string model;
  for (const auto& file : fs::recursive_directory_iterator(ShareDir() + "/pack")) {
    // Takes a model from the built pack, so the server has a readable one to send.
    if (file.path().extension() == ".vox") model = ReadText(file.path());
  }
  picture.Url = "/car";
  // The unreadable body goes first: it must leave no file, and must not keep the good model from
  // being fetched afterwards.
  for (const std::string& body : {std::string("<html>"), model}) {
    server_.Serve("/api/v1/images/car.vox", {body});
    manager_->GetImageAsset3D(picture);
    Settle();
    EXPECT_EQ(fs::exists(data_ / "Downloaded/car.png.vox"), body == model);
  }
  std::shared_ptr<CashImage3D> answer;
  manager_->GetImageAsset3D(picture, {&Scene(), [&](bool, auto record) { answer = record; }});
  // No Settle before this, as a stored model is answered within the call.
  ASSERT_TRUE(answer);
  EXPECT_EQ(AsText(answer->Vox()), model);
}

TEST_F(ServedContentTest, DailyTexturesArriveLastFirstAndAFailedListChangesNothing) {
  std::string records;
  for (const std::string name : {"a", "b", "c"}) {
    records +=
        fmt::format(R"(,{{"name":"{}","date":"2026-03-05","path":{{"url":{{"full":"{}"}}}}}})",
                    name, server_.Url("/" + name));
    server_.Serve("/" + name, {name == "b" ? "nonsense" : Png(2, 2)});
  }
  // Served before the first frame runs, together with its pictures, since the manager asks for the
  // list by itself. Each record begins with a comma, and substr drops the first.
  server_.Serve("/api/v1/daily-images", {R"({"data": [)" + records.substr(1) + "]}"});
  Settle();
  Answers ids;
  for (const DailyImageTexture& entry : manager_->dailyImageTextures) ids.push_back(entry.ID);
  // The reverse of the list's order, without b, whose picture does not decode.
  EXPECT_THAT(ids, ElementsAre("c", "a"));

  int lists = 0;
  // An unreadable reply leaves the three records and calls no handler; a readable empty list
  // replaces them with none and calls it once.
  for (const auto& [reply, count] : {std::pair{"<html>", 3}, std::pair{R"({"data": []})", 0}}) {
    server_.Serve("/api/v1/daily-images", {reply});
    manager_->StartRoutine(manager_->GetDataDaily({&Scene(), [&](const auto&) { ++lists; }}));
    Settle();
    EXPECT_EQ(manager_->m_dailyImages.Count(), count);
  }
  EXPECT_EQ(lists, 1);
}

TEST_F(ServedContentTest, ARequestThatNobodyWaitsForIsCancelled) {
  server_.Serve("/slow", {.body = "ab", .fault = Fault::Stall});
  // Lets the requests of the launch finish, so that the one below is the one still open.
  Settle();
  WebRequestPtr request = Service<Network>().Get(server_.Url("/slow"));
  while (server_.RequestCount("/slow") == 0 && !request->done) Frames();
  EXPECT_TRUE(Service<Network>().HasOpenRequests());
  // Drops the test's hold on the request. The server never completes its reply, so the request can
  // end this soon only by being cancelled.
  request.reset();
  Frames();
  EXPECT_FALSE(Service<Network>().HasOpenRequests());
}

}  // namespace
}  // namespace lumora
