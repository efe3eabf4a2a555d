#pragma once

#include <unordered_map>

#include "data/records/daily_image_info.h"
#include "data/records/photo_info.h"
#include "data/works/saved_work_data.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"

namespace lumora {

// One entry of the saves index.
struct SavedWorkInfo {
  static void Describe(auto& stored) {
    stored.Named("SavedWorkInfo");
    stored("Id", &SavedWorkInfo::Id);
    stored("DateTime", &SavedWorkInfo::DateTime);
  }

  std::string Id;
  lumora::DateTime DateTime;  // Of the last save, in local time.
};

// The index entries of one picture, in the order they were added.
struct PictureSaves {
  static void Describe(auto& stored) {
    stored.Named("PictureSaves");
    stored("Key", &PictureSaves::image_id);
    stored("Value", &PictureSaves::saves);
  }

  std::string image_id;
  std::vector<SavedWorkInfo> saves;
};

enum class WorkState {
  Missing,
  // Its file is there but cannot be read.
  Damaged,
  InProgress,
  Completed,
};

// One of the lists of the pictures the player owns, as it is in play. While its last write has
// failed it is held up: it is not read again, and it is written again until it lands.
template <class Item>
struct OwnList {
  // Reads the file once.
  std::vector<Item>& Loaded(const std::string& path);
  // Reads the file again, unless the list is held up.
  const std::vector<Item>& Reread(const std::string& path);
  // Tells whether the file was written.
  bool Write(const std::string& path);

  std::optional<std::vector<Item>> items;
  bool held_up = false;
};

// The one entry to the player's saved works and to the lists of the pictures they own. A write that
// fails is logged, and the change stays in memory and is written again until it lands.
class SavedWorksList {
 public:
  static constexpr char Ext[] = ".dat";

  // A work's file or a list could not be written, for the first time since all were, or
  // TellIfNotSaved found one still held up. Its earlier file stands, and the work or the list is
  // written again at the next save of any work and at SaveHeldUp, until it lands. The stored
  // values that Preferences holds up are told and written again alike.
  Event<> OnWorkNotSaved;

  // Loads the index and adds the save files that it lacks. Needs GamePathsConfig::Init.
  void Init();
  // Writes the index.
  void Save() const;
  // Writes again each work and list whose last save failed, the stored values that wait, and the
  // index. For when the game is minimised or closed.
  void SaveHeldUp();
  // Something the player did could not be written yet: a work, a list or a stored value.
  bool IsHeldUp() const;
  // For the moments that leave colouring behind: the picture is left or the game was minimised.
  void TellIfNotSaved();

  // These store a work, a new one when `savedWorkData` is null, and give it back.
  std::shared_ptr<ISavedWorkData> Save(const ImageInfo& imageInfo, Bytes preview,
                                       std::shared_ptr<ISavedWorkData> savedWorkData,
                                       bool completed);
  std::shared_ptr<SavedWorkData3D> Save3D(const ImageInfo& imageInfo, Bytes preview,
                                          std::shared_ptr<SavedWorkData3D> savedWorkData,
                                          bool completed, std::vector<bool> progress);

  // Null when the file is missing or unreadable, or holds a 2D work whose progress picture cannot
  // be read, which may be so for an id the index holds.
  static std::shared_ptr<ISavedWorkData> LoadById(const std::string& saveId);
  // The work as the player last left it: one that a full disk held up, or else its file's.
  std::shared_ptr<ISavedWorkData> GetWork(const std::string& saveId) const;
  static std::shared_ptr<ISavedWorkData> Load(const std::string& fileName);
  static std::string GetPathToSave(const std::string& id);

  // The ids of all saves, newest first.
  std::vector<std::string> GetSaves() const;
  // Reads the file until it has been read once, and again after each save, so a damaged work costs
  // no more than a sound one at each showing of the list: only one copy of the game writes the
  // folder. A missing file is looked for each time.
  WorkState StateOf(const std::string& saveId);
  // The picture of a save, as the index knows it, also when its file cannot be read. Empty for a
  // file that was found damaged while the index lacked it.
  std::optional<std::string> ImageIdOf(const std::string& saveId) const;
  std::optional<std::string> LastSaveOfImageId(const std::string& imageId) const;

  // Each call reads its file again.
  const std::vector<PhotoInfo>& GetPhotos();
  // The daily pictures begun, as their file holds them, for a reader that adds none.
  static std::vector<DailyImageInfo> ReadDailyImages();
  const std::vector<DailyImageInfo>& GetDailyImages();
  const std::vector<ImageInfo>& GetEventImages();

  // The record of a picture that the player's own lists hold: a daily picture begun, a photo or an
  // event picture. Reads only a list not read yet.
  std::optional<ImageInfo> ListedPicture(const std::string& imageId);

  void AddPhoto(PhotoInfo photoInfo);
  void AddDailyImage(DailyImageInfo dailyImageInfo);
  void AddEventImage(ImageInfo imageInfo);

 private:
  void CheckSavedWorks();
  // The record as it is stored, whatever its progress picture holds.
  static std::shared_ptr<ISavedWorkData> LoadRecord(const std::string& fileName);
  std::vector<SavedWorkInfo>& SavesOf(const std::string& imageId);
  void Store(const std::shared_ptr<ISavedWorkData>& work);
  // Tells whether the work's file was written.
  bool Write(const std::shared_ptr<ISavedWorkData>& work);
  void Stamp(const ISavedWorkData& work);
  template <class Item>
  void AddTo(OwnList<Item>& list, const std::string& path, Item item);
  void WriteHeldUpLists();

  // In the order in which the pictures were first saved, which settles ties in GetSaves.
  std::vector<PictureSaves> m_dict;
  std::unordered_map<std::string, size_t> position_in_dict_;

  // Of the works whose files were read since they were last written.
  std::unordered_map<std::string, WorkState> known_;
  // By id, the works whose last save failed, as they are in play.
  std::unordered_map<std::string, std::shared_ptr<ISavedWorkData>> held_up_;

  OwnList<PhotoInfo> m_photoList;
  OwnList<DailyImageInfo> m_dailyImageList;
  OwnList<ImageInfo> m_eventImageList;
};

}  // namespace lumora
