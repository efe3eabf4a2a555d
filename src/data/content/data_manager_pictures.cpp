/*
 * Finds the texture or model of a single picture and hands it to the caller's handler. Catalogue
 * pictures run through AssetRequest, which moves on to its next source whenever one yields nothing
 * usable, and caches only what the server sent. Photos, daily and event pictures are read from
 * their own files one frame later. Of these, only a daily picture falls back on the server, using
 * the address in the daily list or in the list of saved works.
 */
#include <algorithm>

#include "app/serializer/serializer.h"
#include "data/content/data_manager.h"
#include "data/content/picture_texture.h"
#include "data/storage/game_paths_config.h"
#include "data/storage/safe_paths.h"
#include "data/works/saved_works_list.h"
#include "engine/core/log.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {
namespace {

// What tells a catalogue picture's texture from its model on the way through the cache. `Open`
// gives null for a record that is of no use.
struct TextureAsset {
  using Record = CashImage;
  using Result = TexturePtr;
  // Part of both the packed record's name and the cached file's. With another ending, records
  // already downloaded would no longer be found.
  static constexpr char kEnding[] = ".png";
  static constexpr auto kFetch = &ServerConnector::GetImageAsset;

  static Result Open(const Record& record, const ImageInfo& picture) {
    // The flat preview of a 3D picture has no cells.
    return picture.Is3D ? Texture::Decode(record.Bytes, Filter::Bilinear)
                        : DecodePicture(record.Bytes);
  }
};

struct ModelAsset {
  using Record = CashImage3D;
  using Result = std::shared_ptr<CashImage3D>;
  static constexpr char kEnding[] = ".png.vox";
  static constexpr auto kFetch = &ServerConnector::GetImageAsset3D;

  // The record belongs to the step that read it, so the model is a copy that can outlive that
  // step.
  static Result Open(const Record& record, const ImageInfo&) {
    return record.IsReadable() ? std::make_shared<CashImage3D>(record) : nullptr;
  }
};

// One request, which tries the downloaded record, the packed record and the raw file in turn. Each
// waiting step holds a copy of it.
template <class Asset>
struct AssetRequest {
  using Record = typename Asset::Record;

  // A cached record that cannot be loaded or opened does not end the request. If the search gets
  // as far as the server, the file fetched there overwrites the bad one.
  void Start() const {
    if (Service<FileSystem>().Exists(CachePath())) {
      const auto cached = Serializer::LoadFromFile<Record>(CachePath());
      if (cached && Answer(*cached)) return;
    }
    // Without a usable packed record both callbacks end in Fetch, the first by way of
    // OnPackedRecord and the second directly.
    connector->GetLocalStreamData(
        FileName(), {connector, [*this](bool, const Bytes& bytes) { OnPackedRecord(bytes); }},
        {connector, [*this] { Fetch(); }});
  }

  void OnPackedRecord(const Bytes& bytes) const {
    // A damaged record makes LoadFromStream throw. Caught here, it costs only this source;
    // otherwise Fetch would be skipped and the handler never answered.
    try {
      if (Answer(Serializer::LoadFromStream<Record>(bytes))) return;
    } catch (const SerializationError& error) {
      Log::Error("Packed {}: {}", FileName(), error.what());
    }
    Fetch();
  }

  void Fetch() const {
    const auto on_file = [*this](bool success, const Bytes& bytes) {
      // This is the last source, so failure is reported here. Answer has not run the handler when
      // it returns false, which keeps the two calls from both happening.
      if (!success || !Answer(Record{CashImage{bytes}}, /*keep=*/true)) handler(false, nullptr);
    };
    (connector->*Asset::kFetch)(picture, {connector, on_file});
  }

  // True means that the handler has run and the request is over. False means that it has not, and
  // the caller must try the next source or report the failure.
  bool Answer(const Record& record, bool keep = false) const {
    const auto result = Asset::Open(record, picture);
    if (!result) {
      Log::Error("Unreadable data for {}", picture.ToString());
      return false;
    }
    // Saved only once Open has accepted the record, so unreadable bytes from the server do not
    // enter the cache, and before the handler runs, so that it already finds the file.
    if (keep) Serializer::SaveToFile(CachePath(), record);
    handler(true, result);
    return true;
  }

  // If SafeFileName leaves the id cat unchanged, the texture is cat.png and the model cat.png.vox,
  // so both can lie in the downloads folder without overwriting each other.
  std::string FileName() const { return SafeFileName(picture.Id) + Asset::kEnding; }
  std::string CachePath() const { return GamePathsConfig::Get().DownloadsPath + FileName(); }

  // Borrowed from the DataManager, and also named as the owner of the callbacks handed to it.
  ServerConnector* connector;
  ImageInfo picture;
  Callback<bool, typename Asset::Result> handler;
};

// Null for a missing file, a failed read and an undecodable picture alike. Only the last two are
// logged, so a caller that must tell them from a missing file has to ask the file system itself,
// as LoadDailyPicture does.
TexturePtr ReadPicture(const std::string& path) {
  FileSystem& files = Service<FileSystem>();
  if (!files.Exists(path)) return nullptr;
  try {
    if (TexturePtr texture = DecodePicture(files.Read(path))) return texture;
    Log::Error("{}: not a readable picture", path);
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
  return nullptr;
}

// The read itself does not wait; the frame before it makes the answer come after the caller has
// returned. Path and handler are taken by value because the routine outlives the call that started
// it.
Routine LoadOwnPicture(std::string path, TexturePtr on_failure,
                       DataManager::TextureHandler handler) {
  co_await NextFrame();
  const TexturePtr texture = ReadPicture(path);
  handler(texture != nullptr, texture ? texture : on_failure);
}

TexturePtr EmptyTexture() { return Texture::Make(Image(1, 1)); }

// Returns a copy, so the record does not depend on how long the list passed in lives.
std::optional<DailyImageInfo> FindDailyRecord(const std::vector<DailyImageInfo>& list,
                                              const std::string& id) {
  const auto found = std::ranges::find(list, id, &DailyImageInfo::Id);
  return found != list.end() ? std::optional(*found) : std::nullopt;
}

}  // namespace

void DataManager::GetImageAsset(const ImageInfo& imageInfo, TextureHandler handler) {
  AssetRequest<TextureAsset>{&*m_serverConnector, imageInfo, std::move(handler)}.Start();
}

void DataManager::GetImageAsset3D(const ImageInfo& imageInfo, ModelHandler handler) {
  AssetRequest<ModelAsset>{&*m_serverConnector, imageInfo, std::move(handler)}.Start();
}

void DataManager::GetPictureAsset(const ImageInfo& imageInfo, TextureHandler handler) {
  switch (imageInfo.TypeImage) {
    case TypeImage::Daily: return GetDailyImageAsset(imageInfo.Id, std::move(handler));
    case TypeImage::Photo: return GetPhotoAsset(imageInfo.Id, std::move(handler));
    case TypeImage::MapEvent: return GetEventImageAsset(imageInfo.Id, std::move(handler));
    // Leaves the switch for the catalogue lookup below, where a value outside the enumeration
    // would end up too.
    case TypeImage::Image: break;
  }
  GetImageAsset(imageInfo, std::move(handler));
}

void DataManager::GetPhotoAsset(const std::string& id, TextureHandler handler) {
  const std::string path = PicturePath(GamePathsConfig::Get().DownloadsPath, id);
  StartRoutine(LoadOwnPicture(path, nullptr, std::move(handler)));
}

void DataManager::GetDailyImageAsset(const std::string& id, TextureHandler handler) {
  StartRoutine(LoadDailyPicture(id, std::move(handler)));
}

Routine DataManager::LoadDailyPicture(std::string id, TextureHandler handler) {
  co_await NextFrame();
  const std::string path = PicturePath(GamePathsConfig::Get().DailyImagesPath, id);
  if (TexturePtr texture = ReadPicture(path)) co_return handler(true, std::move(texture));
  // A damaged copy is fetched again, as a damaged download is. One that is missing was never
  // stored, and the picture was never begun.
  if (!Service<FileSystem>().Exists(path)) co_return handler(false, EmptyTexture());
  // The server's list knows where the picture is now, and the list of those begun knows the
  // pictures of months gone by.
  auto record = FindDailyRecord(m_dailyImages.Images, id);
  if (!record) record = FindDailyRecord(SavedWorksList::ReadDailyImages(), id);
  if (!record) co_return handler(false, EmptyTexture());
  ImageInfo picture(id, record->DailySource, TypeImage::Daily);
  picture.Url = record->URL;
  // Holds its own id and handler, since the routine finishes as soon as the request is handed
  // over.
  const auto on_file = [this, id, handler](bool success, const Bytes& bytes) {
    const TexturePtr texture = success ? DecodePicture(bytes) : nullptr;
    if (!texture) return handler(false, EmptyTexture());
    // Stored only after decoding has succeeded. If the write fails, the player still gets the
    // texture, and the damaged copy left on disk leads to another fetch next time.
    StoreDailyPicture(id, *texture);
    handler(true, texture);
  };
  // Asks the connector directly: GetImageAsset of this class would search the downloads folder and
  // cache the picture there instead of in DailyImagesPath.
  m_serverConnector->GetImageAsset(picture, {this, on_file});
}

bool DataManager::StoreDailyPicture(const std::string& id, const Texture& picture) {
  try {
    // Encodes the decoded image anew, so the stored file is a PNG whatever format the bytes
    // arrived in.
    Service<FileSystem>().Write(PicturePath(GamePathsConfig::Get().DailyImagesPath, id),
                                EncodePng(picture.image()));
    return true;
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    return false;
  }
}

void DataManager::GetEventImageAsset(const std::string& id, TextureHandler handler) {
  const std::string path = PicturePath(GamePathsConfig::Get().EventImagesPath, id);
  StartRoutine(LoadOwnPicture(path, EmptyTexture(), std::move(handler)));
}

// Tells only that a file is there, not that it can be read.
bool DataManager::CheckLocalAsset(const ImageInfo& imageInfo) const {
  return Service<FileSystem>().Exists(
      PicturePath(GamePathsConfig::Get().DownloadsPath, imageInfo.Id));
}

}  // namespace lumora
