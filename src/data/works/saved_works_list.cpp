/*
 * Keeps the index of saves, the work files and the player's picture lists in step with what is in
 * memory. A save goes through Store, which writes the work, stamps its index entry and then writes
 * the index, along with whatever waits if the work landed. Works that fail to write stay in
 * held_up_, which GetWork asks before the disk, and a list that fails keeps its items and a flag.
 * OnWorkNotSaved fires from a save or an addition only when nothing was held up before it.
 */
#include "data/works/saved_works_list.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <unordered_set>

#include "app/serializer/serializer.h"
#include "data/storage/game_paths_config.h"
#include "data/storage/safe_paths.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/image/codecs.h"
#include "platform/file_system.h"
#include "platform/preferences.h"
#include "platform/service.h"

namespace lumora {
namespace {

using Paths = GamePathsConfig;

std::string IndexPath() { return Paths::Get().SavesPath + "swl.swl"; }
std::string PhotoListPath() { return Paths::Get().PhotosPath + Paths::PhotoFileList; }
std::string DailyListPath() { return Paths::Get().DailyImagesPath + Paths::DailyImagesFileList; }
std::string EventListPath() { return Paths::Get().EventImagesPath + Paths::EventImageFileList; }

// A file that gives no value counts as an empty list, so a first start needs no special case.
template <class Item>
std::vector<Item> LoadList(const std::string& path) {
  return Serializer::LoadFromFile<std::vector<Item>>(path).value_or(std::vector<Item>());
}

// The picture record of the item with that id.
template <class Item>
std::optional<ImageInfo> FindIn(const std::vector<Item>& items, const std::string& id) {
  const auto found = std::ranges::find(items, id, &Item::Id);
  if (found == items.end()) return std::nullopt;
  // An event list holds the picture records themselves; the items of the other lists wrap theirs
  // and hand it out through Picture.
  if constexpr (std::is_same_v<Item, ImageInfo>) {
    return *found;
  } else {
    return found->Picture();
  }
}

std::string UnusedSaveId() {
  for (;;) {
    std::string id = Random::Guid();
    if (!Service<FileSystem>().Exists(SavedWorksList::GetPathToSave(id))) return id;
  }
}

}  // namespace

template <class Item>
std::vector<Item>& OwnList<Item>::Loaded(const std::string& path) {
  if (!items) items = LoadList<Item>(path);
  return *items;
}

// A held up list has its items already, because Write loads them before it sets the flag.
// Otherwise the contents are replaced, so references to single items do not outlast the next call.
template <class Item>
const std::vector<Item>& OwnList<Item>::Reread(const std::string& path) {
  if (!held_up) items = LoadList<Item>(path);
  return *items;
}

template <class Item>
bool OwnList<Item>::Write(const std::string& path) {
  held_up = !Serializer::SaveToFile(path, Loaded(path));
  return !held_up;
}

// When the index gives nothing, the scan rebuilds it from the save files. The index is written
// even if the scan fails partway, with the entries gathered until then.
void SavedWorksList::Init() {
  for (const PictureSaves& picture : LoadList<PictureSaves>(IndexPath())) {
    // Going through SavesOf joins the entries of a picture that the index names twice.
    std::vector<SavedWorkInfo>& saves = SavesOf(picture.image_id);
    saves.insert(saves.end(), picture.saves.begin(), picture.saves.end());
  }
  try {
    CheckSavedWorks();
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
  Save();
}

void SavedWorksList::CheckSavedWorks() {
  // Paths are compared rather than ids, because SafeFileName stands between an id and the name on
  // the disk.
  std::unordered_set<std::string> indexed_paths;
  for (const PictureSaves& picture : m_dict) {
    for (const SavedWorkInfo& save : picture.saves) indexed_paths.insert(GetPathToSave(save.Id));
  }

  FileSystem& files = Service<FileSystem>();
  for (const std::string& name : files.ListFiles(Paths::Get().SavesPath)) {
    const std::string path = Paths::Get().SavesPath + name;
    // A save is named after its id, so an ordinary start opens none of them.
    if (!name.ends_with(Ext) || indexed_paths.contains(path)) continue;
    // A work that cannot be read stays in sight too, under its picture when that much can be read.
    const auto record = LoadRecord(path);
    // The id inside the record wins over the file's name; an unreadable "abc.dat" goes by "abc".
    const std::string id = record ? record->Id : name.substr(0, name.size() - strlen(Ext));
    // The record's id may lead to another path than the file's own. A file "b.dat" that holds the
    // id "a" is skipped when "a.dat" is already indexed, so one id does not get two entries.
    if (!indexed_paths.insert(GetPathToSave(id)).second) continue;
    // The file's write time stands in for the lost time of the last save.
    SavesOf(record ? record->ImageInfo.Id : "").push_back({id, files.LastWriteTime(path)});
  }
}

std::vector<SavedWorkInfo>& SavedWorksList::SavesOf(const std::string& imageId) {
  // The new position is the size before the push below, so it points at the entry about to be
  // added. Entries are not removed or reordered, which keeps the stored positions valid. The
  // returned reference holds only until another picture is added, since that may move the entries.
  const auto [entry, is_new] = position_in_dict_.emplace(imageId, m_dict.size());
  if (is_new) m_dict.push_back({imageId});
  return m_dict[entry->second].saves;
}

void SavedWorksList::Save() const { Serializer::SaveToFile(IndexPath(), m_dict); }

std::shared_ptr<ISavedWorkData> SavedWorksList::Save(const ImageInfo& imageInfo, Bytes preview,
                                                     std::shared_ptr<ISavedWorkData> savedWorkData,
                                                     bool completed) {
  // A null work becomes a 2D one here; Save3D makes its own before it calls this.
  if (!savedWorkData) savedWorkData = std::make_shared<SavedWorkData>();
  savedWorkData->Init(imageInfo, std::move(preview), completed);
  Store(savedWorkData);
  return savedWorkData;
}

std::shared_ptr<SavedWorkData3D> SavedWorksList::Save3D(
    const ImageInfo& imageInfo, Bytes preview, std::shared_ptr<SavedWorkData3D> savedWorkData,
    bool completed, std::vector<bool> progress) {
  if (!savedWorkData) savedWorkData = std::make_shared<SavedWorkData3D>();
  // The cubes have to be in place before Save, which writes the file.
  savedWorkData->Progress = std::move(progress);
  Save(imageInfo, std::move(preview), savedWorkData, completed);
  return savedWorkData;
}

void SavedWorksList::Store(const std::shared_ptr<ISavedWorkData>& work) {
  // Read before Write, which may itself add the work to those held up.
  const bool was_failing = IsHeldUp();
  const bool written = Write(work);
  // This follows Write because a new work gets its id there. A work that failed is stamped too, so
  // the list shows it and GetWork serves it from memory.
  Stamp(*work);
  // Where this one found room, the others may too.
  if (written) {
    SaveHeldUp();
  } else {
    Save();
  }
  if (!was_failing && IsHeldUp()) OnWorkNotSaved();
}

void SavedWorksList::SaveHeldUp() {
  Service<Preferences>().WriteHeldUp();
  // A copy, since each write that lands leaves the list.
  const auto held_up = held_up_;
  // The first failure ends the round, and the works not reached stay held up for the next one.
  for (const auto& [id, work] : held_up) {
    if (!Write(work)) break;
  }
  // A work of a list's picture can be opened again only through the list.
  WriteHeldUpLists();
  Save();
}

void SavedWorksList::WriteHeldUpLists() {
  if (m_photoList.held_up) m_photoList.Write(PhotoListPath());
  if (m_dailyImageList.held_up) m_dailyImageList.Write(DailyListPath());
  if (m_eventImageList.held_up) m_eventImageList.Write(EventListPath());
}

bool SavedWorksList::IsHeldUp() const {
  return !held_up_.empty() || m_photoList.held_up || m_dailyImageList.held_up ||
         m_eventImageList.held_up || Service<Preferences>().IsHeldUp();
}

void SavedWorksList::TellIfNotSaved() {
  if (IsHeldUp()) OnWorkNotSaved();
}

bool SavedWorksList::Write(const std::shared_ptr<ISavedWorkData>& work) {
  // The id comes first, since both the save's path and the history's path are made from it.
  if (work->Id.empty()) work->Id = UnusedSaveId();
  if (work->FileName.empty()) work->FileName = work->ImageInfo.Id;

  bool written;
  if (const auto* work_3d = dynamic_cast<const SavedWorkData3D*>(work.get())) {
    written = Serializer::SaveToFile(work->FullFileName(), *work_3d);
  } else {
    written =
        Serializer::SaveToFile(work->FullFileName(), dynamic_cast<const SavedWorkData&>(*work));
    // This does nothing for a work that has its history already, so the steps in play are kept.
    work->InitHistory();
    // While it waits, the history writes nothing and its Save answers false if steps are queued.
    // The history file thus does not run ahead of the save that holds the coloured cells.
    work->History2()->SetWaiting(!written);
    // A step that the history could not take holds the work up too, to be told and tried again.
    written = work->History2()->Save() && written;
  }
  // The state may have changed, for example from in progress to completed, so StateOf has to look
  // again.
  known_.erase(work->Id);
  if (written) {
    held_up_.erase(work->Id);
  } else {
    held_up_[work->Id] = work;
  }
  return written;
}

void SavedWorksList::Stamp(const ISavedWorkData& work) {
  std::vector<SavedWorkInfo>& saves = SavesOf(work.ImageInfo.Id);
  auto entry = std::find_if(saves.begin(), saves.end(),
                            [&](const SavedWorkInfo& save) { return save.Id == work.Id; });
  // A later save finds its entry and changes only the time, so the entry keeps its place.
  if (entry == saves.end()) entry = saves.insert(entry, {work.Id});
  entry->DateTime = WallClock::Local();
}

std::shared_ptr<ISavedWorkData> SavedWorksList::LoadById(const std::string& saveId) {
  return Load(GetPathToSave(saveId));
}

// A held up work is returned as the shared object itself, so changes made to it are what the next
// retry writes.
std::shared_ptr<ISavedWorkData> SavedWorksList::GetWork(const std::string& saveId) const {
  const auto held_up = held_up_.find(saveId);
  return held_up != held_up_.end() ? held_up->second : LoadById(saveId);
}

std::shared_ptr<ISavedWorkData> SavedWorksList::Load(const std::string& fileName) {
  auto work = LoadRecord(fileName);
  // A 2D work keeps its progress only as this picture.
  if (work && dynamic_cast<const SavedWorkData*>(work.get()) && !DecodeImage(work->Preview)) {
    Log::Error("{}: the progress cannot be read", fileName);
    return nullptr;
  }
  return work;
}

// Skips the check of the progress picture, which lets the scan in CheckSavedWorks still learn the
// id and picture of a work that Load would refuse.
std::shared_ptr<ISavedWorkData> SavedWorksList::LoadRecord(const std::string& fileName) {
  return Serializer::LoadAnyFromFile<ISavedWorkData, SavedWorkData, SavedWorkData3D>(fileName);
}

std::string SavedWorksList::GetPathToSave(const std::string& id) {
  return Paths::Get().SavesPath + SafeFileName(id) + Ext;
}

std::vector<std::string> SavedWorksList::GetSaves() const {
  // The pointers lead into m_dict, which does not change during this call.
  std::vector<const SavedWorkInfo*> entries;
  for (const PictureSaves& picture : m_dict) {
    for (const SavedWorkInfo& save : picture.saves) entries.push_back(&save);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto* a, const auto* b) { return a->DateTime > b->DateTime; });
  std::vector<std::string> ids;
  for (const SavedWorkInfo* entry : entries) ids.push_back(entry->Id);
  return ids;
}

WorkState SavedWorksList::StateOf(const std::string& saveId) {
  auto known = known_.find(saveId);
  if (known == known_.end()) {
    // Going through GetWork gives a held up work the state it has in memory, even if its file was
    // not written yet.
    const auto work = GetWork(saveId);
    WorkState state = WorkState::Missing;
    if (work) {
      state = work->Completed ? WorkState::Completed : WorkState::InProgress;
    } else if (Service<FileSystem>().Exists(GetPathToSave(saveId))) {
      state = WorkState::Damaged;
    }
    // A file that is away may come back.
    if (state == WorkState::Missing) return state;
    known = known_.emplace(saveId, state).first;
  }
  return known->second;
}

std::optional<std::string> SavedWorksList::ImageIdOf(const std::string& saveId) const {
  for (const PictureSaves& picture : m_dict) {
    for (const SavedWorkInfo& save : picture.saves) {
      if (save.Id == saveId) return picture.image_id;
    }
  }
  return std::nullopt;
}

std::optional<std::string> SavedWorksList::LastSaveOfImageId(const std::string& imageId) const {
  const auto position = position_in_dict_.find(imageId);
  if (position == position_in_dict_.end()) return std::nullopt;
  const SavedWorkInfo* last = nullptr;
  for (const SavedWorkInfo& save : m_dict[position->second].saves) {
    // On equal times the entry added later wins: of two saves stamped alike, the second is
    // returned.
    if (!last || save.DateTime >= last->DateTime) last = &save;
  }
  return last ? std::optional(last->Id) : std::nullopt;
}

const std::vector<PhotoInfo>& SavedWorksList::GetPhotos() {
  return m_photoList.Reread(PhotoListPath());
}

const std::vector<DailyImageInfo>& SavedWorksList::GetDailyImages() {
  return m_dailyImageList.Reread(DailyListPath());
}

// Reads past the list in play, so additions that are still held up are not in the result.
std::vector<DailyImageInfo> SavedWorksList::ReadDailyImages() {
  return LoadList<DailyImageInfo>(DailyListPath());
}

const std::vector<ImageInfo>& SavedWorksList::GetEventImages() {
  return m_eventImageList.Reread(EventListPath());
}

// The first match wins, in the order daily, photo, event. Using Loaded instead of Reread also
// finds pictures whose list could not be written yet.
std::optional<ImageInfo> SavedWorksList::ListedPicture(const std::string& imageId) {
  if (auto daily = FindIn(m_dailyImageList.Loaded(DailyListPath()), imageId)) return daily;
  if (auto photo = FindIn(m_photoList.Loaded(PhotoListPath()), imageId)) return photo;
  return FindIn(m_eventImageList.Loaded(EventListPath()), imageId);
}

template <class Item>
void SavedWorksList::AddTo(OwnList<Item>& list, const std::string& path, Item item) {
  const bool was_failing = IsHeldUp();
  // Loading first makes the item join what the file holds; otherwise the write below would replace
  // the earlier entries.
  list.Loaded(path).push_back(std::move(item));
  if (!list.Write(path)) {
    if (!was_failing) OnWorkNotSaved();
  } else if (was_failing) {
    // Where this one found room, what waits may too.
    SaveHeldUp();
  }
}

void SavedWorksList::AddPhoto(PhotoInfo photoInfo) {
  AddTo(m_photoList, PhotoListPath(), std::move(photoInfo));
}

void SavedWorksList::AddDailyImage(DailyImageInfo dailyImageInfo) {
  AddTo(m_dailyImageList, DailyListPath(), std::move(dailyImageInfo));
}

void SavedWorksList::AddEventImage(ImageInfo imageInfo) {
  AddTo(m_eventImageList, EventListPath(), std::move(imageInfo));
}

}  // namespace lumora
