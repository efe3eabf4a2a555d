/*
 * Shows the images of a folder as a grid and hands the path of the tapped one to whoever asked.
 * PickImage opens a sheet, whose routine waits for the list of files and sizes the scrolled
 * content. After that, scrolling or a new height leads to BindWindow, which lays a small set of
 * tiles over the rows in view. A tap and a close both end in Answer.
 */
#include "platform/local/gallery_sheet.h"

#include "engine/render/screen.h"
#include "platform/file_system.h"
#include "platform/photo_files.h"
#include "platform/service.h"

namespace lumora {
namespace {

// Rows beyond each end of the window, whose thumbnails are ready before they scroll in.
constexpr int kSpareRows = 2;
constexpr int kLargestThumbnail = 320;

std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

void GalleryTile::Bind(const std::string& path) {
  path_ = path;
  node().name = "file:" + FileName(path);
  image->texture = nullptr;
  damaged->SetActive(false);
  // Ends the load for the file shown before, whose late picture would otherwise land on this one.
  StopAllRoutines();
  StartRoutine(LoadThumbnail());
}

Routine GalleryTile::LoadThumbnail() {
  // A tile that is only flung past is bound again before it has asked for anything.
  co_await NextFrame();
  const int side = RoundToInt(node().Size().x * Screen::PixelsPerCanvasUnit());
  const PhotoFiles::ImageJob job =
      PhotoFiles::LoadThumbnail(path_, std::clamp(side, 1, kLargestThumbnail));
  co_await UntilDone(job);
  if (job->result) {
    image->texture = Texture::Make(std::move(*job->result), Filter::Bilinear);
  } else {
    damaged_name->text = FileName(path_);
    damaged->SetActive(true);
  }
}

void GallerySheet::Present(const std::string& folder, Callback<const std::string&> answer) {
  answer_ = std::move(answer);
  folder_name->text = folder;
  StartRoutine(ListFiles(folder));
}

void GallerySheet::OnCreate() {
  list->OnScrolled.Add(this, [this](Vec2) { BindWindow(); });
}

void GallerySheet::Update() {
  const float height = node().Size().y - headroom;
  if (std::exchange(panel->size_delta.y, height) != height) BindWindow();
  DeviceSheet::Update();
}

Routine GallerySheet::ListFiles(std::string folder) {
  const auto job = PhotoFiles::List(folder);
  co_await UntilDone(job);
  files_ = std::move(job->result);
  spinner->SetActive(false);
  empty_state->SetActive(files_.empty());
  // Rounds up: 10 files in 3 columns take (10 + 2) / 3 = 4 rows.
  const int rows = (int(files_.size()) + columns - 1) / columns;
  list->content->size_delta.y = gap + Pitch() * float(rows);
  BindWindow();
}

// The tiles form a ring, so a scroll by one row binds only that row anew.
void GallerySheet::BindWindow() {
  const float pitch = Pitch();
  // The 2 covers rows cut off at both ends: a window of 1000 with a pitch of 240 gives 4 + 2 + 4 =
  // 10 rows.
  const int rows = int(list->node().Size().y / pitch) + 2 + 2 * kSpareRows;
  while (int(tiles_.size()) < std::min(rows * columns, int(files_.size()))) AddTile();

  const int count = int(tiles_.size());
  const int top_row = int(list->Offset() / pitch) - kSpareRows;
  const int first = std::clamp(top_row * columns, 0, int(files_.size()) - count);
  for (int index = first; index < first + count; ++index) {
    // With 30 tiles and files 9 to 38 in the window, file 30 takes tile 0, which held file 0
    // before.
    GalleryTile& tile = *tiles_[index % count];
    const Vec2 corner = Vec2(index % columns, index / columns) * pitch + gap;
    tile.node().SetAnchoredPosition({corner.x, -corner.y});
    if (tile.path() != files_[index]) tile.Bind(files_[index]);
  }
}

void GallerySheet::AddTile() {
  Node& copy = list->content->Instantiate(tile_look);
  copy.anchor_min = copy.anchor_max = copy.pivot = {0, 1};
  copy.size_delta = Vec2(Pitch() - gap);
  const Ref<GalleryTile> tile = tiles_.emplace_back(copy.Get<GalleryTile>());
  // Asks the tile for its path at the tap, since by then it may show another file.
  copy.Get<Button>()->OnClick.Add(this, [this, tile] { Answer(tile->path()); });
}

void GallerySheet::Answer(std::string path) {
  // Named by class, since this sheet's own CloseSheet calls Answer and would come back here.
  DeviceSheet::CloseSheet();
  std::exchange(answer_, nullptr)(path);
}

void SheetGalleryPicker::PickImage(const std::string& title, Callback<const std::string&> answer) {
  // Answers the earlier request with no choice before a new sheet takes over.
  if (sheet_) sheet_->CloseSheet();
  sheet_ = DeviceSheet::Show<GallerySheet>(look_);
  sheet_->title->text = title;
  sheet_->Present(Service<Folders>().gallery, std::move(answer));
}

}  // namespace lumora
