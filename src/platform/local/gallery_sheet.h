#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/gallery_picker.h"
#include "platform/local/device_sheet.h"

namespace lumora {

// The thumbnail of one file. Its node is named after the file.
class GalleryTile : public Component {
 public:
  void Bind(const std::string& path);
  const std::string& path() const { return path_; }

  Ref<RawImage> image;
  // In place of the thumbnail of a file that cannot be read.
  Ref<Node> damaged;
  Ref<Text> damaged_name;

 private:
  Routine LoadThumbnail();

  std::string path_;
};

// A scrolling grid of the photos in a folder. It has tiles only for the rows near its window.
class GallerySheet : public DeviceSheet {
 public:
  void Present(const std::string& folder, Callback<const std::string&> answer);
  void CloseSheet() override { Answer(""); }

  Ref<Text> title;
  Ref<ScrollView> list;
  // Its root carries a GalleryTile and a Button.
  Template tile_look;
  int columns = 1;
  // Between the tiles and around them.
  float gap = 0;
  // How much of the screen stays free above the sheet.
  float headroom = 0;
  Ref<Node> spinner;
  Ref<Node> empty_state;
  Ref<Text> folder_name;

 private:
  void OnCreate() override;
  void Update() override;

  Routine ListFiles(std::string folder);
  float Pitch() const { return (list->node().Size().x - gap) / float(columns); }
  void BindWindow();
  void AddTile();
  void Answer(std::string path);

  Callback<const std::string&> answer_;
  std::vector<std::string> files_;
  std::vector<Ref<GalleryTile>> tiles_;
};

// Picks from the gallery folder and its sub-folders.
class SheetGalleryPicker : public GalleryPicker {
 public:
  explicit SheetGalleryPicker(Template look) : look_(std::move(look)) {}

  void PickImage(const std::string& title, Callback<const std::string&> answer) override;

 private:
  Template look_;
  Ref<GallerySheet> sheet_;
};

}  // namespace lumora
