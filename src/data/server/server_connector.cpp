/*
 * Serves catalogue and picture requests by starting routines that wait for a frame or a web reply
 * and then call the handler. The catalogue is asked of the server first and falls back to the
 * packed data; picture files go the other way round. A separate endless routine polls the network
 * and raises an event when it comes back. Failures reach the callers as a false flag or an empty
 * catalogue, with the reason in the log.
 */
#include "data/server/server_connector.h"

#include "app/serializer/serializer.h"
#include "app/services/debug_logger.h"
#include "data/server/internet_connection.h"
#include "data/server/server_replies.h"
#include "data/storage/game_paths_config.h"
#include "data/storage/safe_paths.h"
#include "platform/file_system.h"
#include "platform/network/network.h"
#include "platform/service.h"

namespace lumora {
namespace {

// In seconds. The network's return is noticed up to this much late.
constexpr float kPollInterval = 5;

std::string PackedPath(const std::string& path) {
  return GamePathsConfig::Get().StreamingAssetsPath + path;
}

// Null means that the path was refused, the file is absent or the read failed. An empty file is no
// such case: it gives empty bytes.
std::optional<Bytes> ReadPacked(const std::string& path) {
  FileSystem& files = Service<FileSystem>();
  if (!StaysInsideFolder(path) || !files.Exists(PackedPath(path))) return std::nullopt;
  try {
    return files.Read(PackedPath(path));
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    return std::nullopt;
  }
}

// The parameters are taken by value because the routine outlives the call that starts it. Waiting
// a frame first lets the caller finish before any handler runs. An empty file is reported as a
// failure through the handler, not as absent.
Routine ReadPackedFile(std::string path, ServerConnector::BytesHandler handler,
                       Callback<> notFoundHandler) {
  co_await NextFrame();
  if (const std::optional<Bytes> bytes = ReadPacked(path)) {
    handler(!bytes->empty(), *bytes);
  } else {
    notFoundHandler();
  }
}

ImagesInfo LoadPackedCatalogue() {
  try {
    if (const std::optional<Bytes> text = ReadPacked(GamePathsConfig::ImagesFile)) {
      return Serializer::LoadFromTextStream<ImagesInfo>(*text);
    }
    Log::Error("The packed catalogue is missing");
  } catch (const SerializationError& error) {
    Log::Error("The packed catalogue cannot be read: {}", error.what());
  }
  // A missing file and an unreadable one both end here, with Version -1 and no pictures.
  return {};
}

Routine ReadPackedCatalogue(ServerConnector::ListHandler handler) {
  DebugLogger::Log("Local stream asset: " + PackedPath(GamePathsConfig::ImagesFile));
  co_await NextFrame();
  const ImagesInfo catalogue = LoadPackedCatalogue();
  DebugLogger::Log("imagesInfo count = " + std::to_string(catalogue.Count()));
  handler(catalogue);
}

Routine RequestText(std::string url, Callback<bool, std::string_view> handler) {
  const WebRequestPtr request = Service<Network>().Get(url);
  co_await UntilDone(request);
  const std::string log_prefix = "SendDirectServerRequestForTextResponse ";
  DebugLogger::Log(log_prefix);

  // This is a view into the request's body, so a handler that needs the text later must copy it.
  const std::string_view text = AsText(request->body);
  if (!request->Succeeded()) {
    DebugLogger::Log(request->error);
    handler(false, {});
  } else if (text.find("Fatal error") != std::string_view::npos) {
    // The server reports a crash of its script in the body of a successful reply.
    DebugLogger::Log(log_prefix + "error " + std::string(text));
    handler(false, {});
  } else {
    DebugLogger::Log(log_prefix + "OK");
    handler(true, text);
  }
}

Routine RequestBytes(std::string url, ServerConnector::BytesHandler handler) {
  const WebRequestPtr request = Service<Network>().Get(url);
  co_await UntilDone(request);
  if (!request->Succeeded()) DebugLogger::Log(request->error);
  // The body is passed on after a failure too, so the flag has to be tested first.
  handler(request->Succeeded(), request->body);
}

}  // namespace

void ServerConnector::Init() { StartRoutine(PollReachability()); }

Routine ServerConnector::PollReachability() {
  for (;;) {
    // The event marks the change from absent to present, not each successful check: the readings
    // no, yes, yes, no, yes raise it twice. The flag starts as false, so a device that is online
    // at the start raises it at the first check, and a listener must be added before Init to hear
    // that one.
    const bool was_available = m_internetAvailable;
    m_internetAvailable = InternetConnection::IsAvailable();
    if (m_internetAvailable && !was_available) OnInternetAppeared();
    co_await Seconds(kPollInterval);
  }
}

// The packed catalogue answers in three cases: no network, a failed request, or a reply that does
// not parse. A well-formed list with no pictures still counts as the server's answer.
void ServerConnector::GetImagesList(ListHandler handler) {
  DebugLogger::Log("GetImagesList begin");
  if (!InternetConnection::IsAvailable()) return GetLocalStreamData(handler);

  const std::string url = GamePathsConfig::Get().Host;
  DebugLogger::Log("GetImagesList InternetConnection.IsAvailable url " + url);
  // The url and handler are captured by value, since the reply comes after this method has
  // returned.
  const auto on_reply = [this, url, handler](bool success, std::string_view text) {
    if (success) {
      DebugLogger::LogError("status true");
      // The categories are read when the reply arrives. A picture whose category is not in the
      // list by then gets CateAsset::None.
      if (const auto list = ParseCatalogueReply(text, listCategoriesConfig)) return handler(*list);
    }
    DebugLogger::Log(url + " not found");
    GetLocalStreamData(handler);
  };
  SendDirectServerRequestForTextResponse(url, {this, on_reply});
}

void ServerConnector::GetImageAsset(const ImageInfo& imageInfo, BytesHandler handler) {
  GetFile(imageInfo.Url, imageInfo.Url, std::move(handler));
}

// Here Url is a path without its ending: "a/b" is looked up as "a/b.vox" in the packed data, then
// at Host with the same path added.
void ServerConnector::GetImageAsset3D(const ImageInfo& imageInfo, BytesHandler handler) {
  const std::string path = imageInfo.Url + ".vox";
  GetFile(path, GamePathsConfig::Get().Host + path, std::move(handler));
}

// The steps are built last to first: the packed read calls ask_server only when it finds no file,
// and ask_server leads to on_reply. An empty packed file therefore ends the request as a failure
// without asking the server.
void ServerConnector::GetFile(const std::string& packed_path, const std::string& url,
                              BytesHandler handler) {
  const auto on_reply = [url, handler](bool success, const Bytes& bytes) {
    if (!success) DebugLogger::Log(url + " not found");
    // A successful but empty reply holds no picture, so it counts as a failure.
    handler(success && !bytes.empty(), bytes);
  };
  const auto ask_server = [this, url, handler, on_reply] {
    // The network is checked only after the packed data has missed, so packed pictures also load
    // offline.
    if (!InternetConnection::IsAvailable()) return handler(false, {});
    SendDirectServerRequestForBinaryResponse(url, {this, on_reply});
  };
  GetLocalStreamData(packed_path, handler, {this, ask_server});
}

void ServerConnector::GetLocalStreamData(ListHandler handler) {
  StartRoutine(ReadPackedCatalogue(std::move(handler)));
}

void ServerConnector::GetLocalStreamData(std::string path, BytesHandler handler,
                                         Callback<> notFoundHandler) {
  StartRoutine(ReadPackedFile(std::move(path), std::move(handler), std::move(notFoundHandler)));
}

void ServerConnector::SendDirectServerRequestForTextResponse(
    std::string url, Callback<bool, std::string_view> handler) {
  StartRoutine(RequestText(std::move(url), std::move(handler)));
}

void ServerConnector::SendDirectServerRequestForBinaryResponse(std::string url,
                                                               BytesHandler handler) {
  StartRoutine(RequestBytes(std::move(url), std::move(handler)));
}

}  // namespace lumora
