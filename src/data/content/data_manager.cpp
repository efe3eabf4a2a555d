/*
 * Holds the catalogue and the daily list in memory and fills them in steps that spread over
 * several frames. A catalogue request takes the packed list, then goes through RefreshCatalogue to
 * MergeServerList; the three share m_imagesInfo, and the handler may run after each of the last
 * two. The daily side fetches its list and then the textures one after another in a single
 * routine. That routine's handle, the refused ids and the earliest time for the next pass are
 * members, so a later pass knows what an earlier one left undone.
 */
#include "data/content/data_manager.h"

#include <algorithm>
#include <unordered_set>

#include "app/serializer/serializer.h"
#include "app/services/debug_logger.h"
#include "data/content/picture_texture.h"
#include "data/server/server_replies.h"
#include "data/storage/game_paths_config.h"
#include "engine/core/clock.h"
#include "platform/build_settings.h"
#include "platform/file_system.h"
#include "platform/network/network.h"
#include "platform/service.h"

namespace lumora {
namespace {

std::string DownloadedCataloguePath() {
  return GamePathsConfig::Get().DownloadsPath + GamePathsConfig::ImagesFile;
}

// Empty when there is no such file; RefreshCatalogue then stays with the packed catalogue.
std::optional<ImagesInfo> LoadDownloadedCatalogue() {
  if (!Service<FileSystem>().Exists(DownloadedCataloguePath())) return std::nullopt;
  return Serializer::LoadFromTextFile<ImagesInfo>(DownloadedCataloguePath());
}

}  // namespace

void DataManager::Init() {
  m_serverConnector->Init();
  m_serverConnector->OnInternetAppeared.Add(this, [this] { OnInternetAppeared(); });
}

void DataManager::OnStart() { StartRoutine(GetDataDaily()); }

void DataManager::GetImages(bool force, CatalogueHandler handler) {
  // The list is set as soon as the packed data arrives, so a second unforced request made during
  // the refresh is answered from memory and does not hear of what the server adds afterwards.
  if (m_imagesInfo && !force) return handler(*m_imagesInfo);
  const auto on_packed = [this, force, handler](const ImagesInfo& packed) {
    m_imagesInfo = packed;
    StartRoutine(RefreshCatalogue(force, handler));
  };
  m_serverConnector->GetLocalStreamData({this, on_packed});
}

Routine DataManager::RefreshCatalogue(bool force, CatalogueHandler handler) {
  co_await NextFrame();
  // A forced request skips this answer: its handler runs only if the server's list adds something
  // to the packed one.
  if (!force) {
    if (auto downloaded = LoadDownloadedCatalogue()) m_imagesInfo = std::move(downloaded);
    handler(*m_imagesInfo);
    co_await NextFrame();
    co_await NextFrame();
  }
  m_serverConnector->GetImagesList(
      {this, [this, handler](const ImagesInfo& list) { MergeServerList(list, handler); }});
}

void DataManager::MergeServerList(const ImagesInfo& list, const CatalogueHandler& handler) {
  DebugLogger::Log("Catalogue list count = " + std::to_string(list.Count()));
  // Pictures are only ever added below, so a changed count is enough to tell that there is
  // something new to show.
  const int count_before = m_imagesInfo->Count();
  std::unordered_set<std::string> held;
  for (const ImageInfo& picture : m_imagesInfo->Images) held.insert(picture.Id);
  for (const ImageInfo& picture : list.Images) {
    // insert reports whether the id was new. A picture already held keeps its record, and one the
    // server lists twice is added once: holding a and b, a list of b, c, c adds just c.
    if (held.insert(picture.Id).second) m_imagesInfo->Add(picture);
  }
  Serializer::SaveToTextFile(DownloadedCataloguePath(), list);
  // The screens show the whole catalogue, never the server's part of it alone.
  if (m_imagesInfo->Count() != count_before) handler(*m_imagesInfo);
}

// Gives a copy, which stays valid when the catalogue grows or is replaced. Before the first
// catalogue has arrived the answer is empty, as for an unknown id.
std::optional<ImageInfo> DataManager::GetImageInfo(const std::string& imageId) const {
  if (!m_imagesInfo) return std::nullopt;
  for (const ImageInfo& picture : m_imagesInfo->Images) {
    if (picture.Id == imageId) return picture;
  }
  return std::nullopt;
}

std::string DataManager::jsonURL() {
  return Service<BuildSettings>().ServerUrl(BuildSettings::kDailyListPath);
}

// A failed request or a reply that does not parse leaves the previous list and its textures as
// they were.
Routine DataManager::GetDataDaily(Callback<const DailyImagesInfo&> on_list) {
  const WebRequestPtr request = Service<Network>().Get(jsonURL());
  co_await UntilDone(request);
  if (!request->Succeeded()) {
    Log::Error("Lỗi kết nối hoặc lỗi giao thức: {}", request->error);
  } else if (auto list = ParseDailyReply(AsText(request->body))) {
    m_dailyImages = std::move(*list);
    FetchMissingDailyTextures();
    on_list(m_dailyImages);
  }
}

void DataManager::FetchMissingDailyTextures() {
  // Asked again, they may well come now.
  unavailable_daily_.clear();
  // A pass still running works through its own copy of the earlier list. Left alone, it could
  // fetch and append the same texture as the new pass.
  daily_downloads_.Stop();
  daily_downloads_ = StartRoutine(DownloadDailyTextures(m_dailyImages.Images));
}

bool DataManager::FetchAwaitedDailyTextures() {
  // Neither downloaded nor refused. Unlike FetchMissingDailyTextures, this keeps the refusals, so
  // a refused picture alone starts no pass.
  const auto awaited = [this](const DailyImageInfo& picture) {
    return !FindDailyTexture(picture.Id) && !IsDailyPictureUnavailable(picture.Id);
  };
  if (daily_downloads_.IsRunning() || !std::ranges::any_of(m_dailyImages.Images, awaited)) {
    return false;
  }
  daily_downloads_ = StartRoutine(DownloadDailyTextures(m_dailyImages.Images));
  return true;
}

// The latest first, as the daily tab shows them.
Routine DataManager::DownloadDailyTextures(std::vector<DailyImageInfo> pictures) {
  // A server that said how long to be left alone is left alone that long.
  if (const float rest = daily_not_before_ - Time::Now(); rest > 0) co_await Seconds(rest);
  // The routine owns its list, so m_dailyImages may be replaced while it waits. The last entry is
  // removed only in the loop's step, because `picture` refers to it across the co_await.
  for (; !pictures.empty(); pictures.pop_back()) {
    const DailyImageInfo& picture = pictures.back();
    if (FindDailyTexture(picture.Id) || IsDailyPictureUnavailable(picture.Id)) continue;
    const WebRequestPtr request = Service<Network>().Get(picture.URL);
    co_await UntilDone(request);
    if (!request->Succeeded()) {
      Log::Error("Error: {}", request->error);
      // Without an answer, or with one that says to ask later, it is only waiting.
      if (request->WasRefused()) unavailable_daily_.insert(picture.Id);
      // The later time wins: with 130 held, a failure at 110 that asks for 10 seconds gives 120,
      // and 130 stays.
      daily_not_before_ = std::max(daily_not_before_, Time::Now() + float(request->retry_after));
    } else if (TexturePtr texture = DecodePicture(request->body)) {
      dailyImageTextures.push_back({picture.Id, std::move(texture)});
    } else {
      Log::Error("Error: no readable picture for {}", picture.ToString());
      unavailable_daily_.insert(picture.Id);
    }
  }
}

bool DataManager::IsDailyPictureUnavailable(const std::string& id) const {
  return unavailable_daily_.contains(id);
}

TexturePtr DataManager::FindDailyTexture(const std::string& id) const {
  for (const DailyImageTexture& entry : dailyImageTextures) {
    if (entry.ID == id) return entry.texture;
  }
  return nullptr;
}

}  // namespace lumora
