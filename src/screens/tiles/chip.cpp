/*
 * Builds a row of pooled chips of which selecting one clears the rest, scrolls it into view and
 * then runs its callback. A chip looks for its row among its parents, so it must sit under a
 * ChipRow before Select is called.
 */
#include "screens/tiles/chip.h"

#include "app/pools/object_pooling_manager.h"
#include "app/sound/sound_manager.h"

namespace lumora {
namespace {

constexpr char kPadding[] = "   ";
constexpr float kBackgroundExtra = 25;
// How much of the neighbouring chip stays in view beside the selected one.
constexpr float kPeek = 110;

// Strips spaces only; a text of nothing but spaces gives an empty string.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

}  // namespace

void Chip::Init(const std::string& label, Callback<> on_selected) {
  on_selected_ = std::move(on_selected);
  node().name = "chip:" + Trimmed(label);
  txtName->text = kPadding + label + kPadding;
  // Measured after the padding is added, so the width includes it.
  node().size_delta.x = txtName->PreferredWidth();
  rect_tfBG->size_delta.x = node().size_delta.x + kBackgroundExtra;
  UnSelect();
}

void Chip::Select() {
  PlayTapSound();
  ChipRow& row = *node().GetInParents<ChipRow>();
  // Clears this chip too, so Show(true) has to come later.
  row.UnSelectAllCategory();
  row.ScrollIntoView(*this);
  Show(true);
  on_selected_();
}

void Chip::Show(bool selected) {
  BGSelect->SetActive(selected);
  txtName->color = selected ? kWhite : kBlack;
}

Chip& ChipRow::Add(const std::string& chip_template, const std::string& label,
                   Callback<> on_selected) {
  Chip& chip = ObjectPoolingManager::Instance().SpawnUnder<Chip>(*scroll->content, chip_template);
  chip.Init(label, std::move(on_selected));
  chips_.emplace_back(chip);
  return chip;
}

void ChipRow::UnSelectAllCategory() {
  for (const Ref<Chip>& chip : chips_) chip->UnSelect();
}

void ChipRow::ScrollIntoView(const Chip& chip) {
  node().RefreshLayout();
  const Rect wanted = chip.node().WorldRect().Grown(kPeek), view = scroll->node().WorldRect();
  // With a view from 0 to 500 and a chip from 450 to 550, the grown rectangle ends at 660 and the
  // shift is 160; a chip well inside gives 0.
  const float shift =
      std::min(wanted.x - view.x, 0.f) + std::max(wanted.Max().x - view.Max().x, 0.f);
  scroll->ScrollTo(scroll->Offset() + shift);
}

}  // namespace lumora
