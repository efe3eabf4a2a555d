#pragma once

#include <memory>
#include <optional>

#include "data/records/image_info.h"
#include "data/records/serializable_values.h"
#include "data/works/history.h"
#include "engine/core/bytes.h"

namespace lumora {

class NumberColoring;
struct Image;

// A picture the player has begun to colour. SavedWorksList makes, writes and reads these.
class ISavedWorkData {
 public:
  static constexpr Rect kWholePicture{0, 0, 1, 1};

  virtual ~ISavedWorkData() = default;

  void Init(lumora::ImageInfo imageInfo, Bytes preview, bool completed);
  Rect UvRect1() const { return UvRect ? UvRect->ToRect() : kWholePicture; }
  std::string FullFileName() const;

  // The live paint history: none before InitHistory, and never for a 3D work.
  const std::shared_ptr<lumora::History>& History2() const { return m_history; }
  virtual void InitHistory() {}
  // Continues the work in a 2D picture. Answers false, with no file touched, when the work holds no
  // progress image of that picture's size.
  bool Apply(NumberColoring& nc);

  std::string Id;
  lumora::ImageInfo ImageInfo;
  // Empty until the work is first written, then the picture's id.
  std::string FileName;
  // 2D: the PNG of the progress, a texel for each cell. 3D: a JPEG snapshot.
  Bytes Preview;
  bool Completed = false;
  int FilterId = 0;
  std::optional<SerializableRect> UvRect{kWholePicture};
  // Only older saves hold their steps here.
  std::optional<std::vector<HistoryStep>> History;

 protected:
  static void DescribeSharedMembers(auto& stored) {
    stored("Id", &ISavedWorkData::Id);
    stored("ImageInfo", &ISavedWorkData::ImageInfo);
    stored("FileName", &ISavedWorkData::FileName);
    stored("Preview", &ISavedWorkData::Preview);
    stored("Completed", &ISavedWorkData::Completed);
    stored("FilterId", &ISavedWorkData::FilterId);
    stored("UvRect", &ISavedWorkData::UvRect);
    stored("History", &ISavedWorkData::History);
  }

  std::shared_ptr<lumora::History> m_history;
};

class SavedWorkData : public ISavedWorkData {
 public:
  static bool IsNeedToSave(const NumberColoring* go);

  void InitHistory() override;
  // For continuing the work: reads the live history, unless it has one, and carries an older
  // save's steps over into it. A work without any steps gets some made up from `progress`, the
  // decoded Preview.
  void RestoreHistory(const Image& progress);

  static void Describe(auto& stored) {
    stored.Named("SavedWorkData");
    DescribeSharedMembers(stored);
  }

 private:
  void GenerateHistoryForOldSave(const Image& progress);
};

class SavedWorkData3D : public ISavedWorkData {
 public:
  static void Describe(auto& stored) {
    stored.Named("SavedWorkData3D");
    DescribeSharedMembers(stored);
    stored("Progress", &SavedWorkData3D::Progress);
  }

  // For each cube, in build order, whether it is coloured.
  std::vector<bool> Progress;
};

}  // namespace lumora
