#pragma once

#include "app/pools/pooled_items.h"
#include "engine/ui/scroll_view.h"
#include "screens/tiles/picture_tile.h"

namespace lumora {

// A pooled row of tiles. While it is shown it loads them, one a frame.
class GroupOfPreviews : public Component {
 public:
  void LoadIcons() { StartRoutine(LoadOneByOne()); }
  bool Loaded() const;

  std::vector<Ref<PictureTile>> m_previews;

 private:
  void OnEnable() override { LoadIcons(); }
  Routine LoadOneByOne();
};

// A scrolling grid of any length, two tiles wide. It has rows only for the part near its window and
// binds them to other items as the player scrolls.
class PreviewGrid : public Component {
 public:
  static constexpr int kColumns = 2;

  // Binds a tile to the item at that position.
  using Binder = Callback<PictureTile&, int>;

  // Shows `count` items from the start, scrolled to the row of `item_in_view`.
  void Fill(int count, Binder bind, int item_in_view = 0);
  // Tries again to load the tiles that have no picture.
  void LoadIcons();
  // The row in view has its pictures.
  bool Inited() const;

  // The pooled template of a row.
  std::string row_template;
  Ref<ScrollView> m_scrollRect;
  // Catches taps during a fast scroll.
  Ref<Node> m_blockPlane;
  Ref<Node> empty_state;

 private:
  void OnCreate() override;
  void Update() override;

  int RowCount() const { return (count_ + kColumns - 1) / kColumns; }
  float RowPitch() const;
  void ShowGroupIndex(int index);
  void OnScrollRectScrolled();
  // Binds the rows around that one.
  void OnSelectIndexHandler(int current);
  void Bind(GroupOfPreviews& row, int index);

  int count_ = 0;
  Binder bind_;
  PooledItems<GroupOfPreviews> m_imageGroups;
  int m_currentGroupIndex = -1;
};

}  // namespace lumora
