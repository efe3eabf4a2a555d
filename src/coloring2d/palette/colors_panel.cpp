/*
 * Runs the palette bar: it keeps a record for each colour, but has buttons only for those in or
 * near the view. Counts arrive through OnCountLeft, update the record and its button if there is
 * one, and may pass the selection on. Choose calls back into the source, which raises OnCountLeft
 * at once, so OnColorCount and even a second Choose can run inside the first. Init has to come
 * before any of this, as it sets the source and the records.
 */
#include "coloring2d/palette/colors_panel.h"

#include "app/game_manager.h"
#include "app/pools/object_pooling_manager.h"
#include "app/scene_names.h"
#include "app/sound/sound_manager.h"
#include "app/sound/vibration_manager.h"
#include "coloring2d/session/workbook_model.h"
#include "coloring2d/view/paint_particle.h"
#include "data/preferences/game_data.h"
#include "engine/ui/input.h"
#include "rewards/boosters/booster_buttons.h"
#include "rewards/gifts/gift_track.h"

namespace lumora {
namespace {

constexpr float kCountsPollInterval = 0.5f;
constexpr float kAdvanceDelay = 2;
constexpr float kScrollSeconds = 0.3f;
constexpr float kParticleDepth2D = -1;

// Less a half, so that only a complete picture reads 100.
int Percent(int colored, int all) {
  // 999 of 1000 gives 99.9 - 0.5 = 99.4 and reads 99.
  return all > 0 ? RoundToInt(float(colored) / float(all) * 100 - 0.5f) : 0;
}

}  // namespace

void ColorsPanel::Init(const std::vector<Color>& colors, PaletteSource& source) {
  source_ = &source;
  restColorPanel->node().SetActive(false);
  for (const Color color : colors) {
    // The size before the push is the new colour's index, and one more is its number. A repeated
    // colour would keep its first index, as emplace doesn't overwrite.
    index_of_color_.emplace(color.To32(), colors_.size());
    colors_.push_back({.color = color, .cells = source.CellsOfColor(int(colors_.size()) + 1)});
  }
  const float count = float(colors.size());
  Vec2 row = scrollRect->content->Size();
  // Three buttons of 100 with gaps of 10 and a padding of 20 need 40 + 3 * 110 - 10 = 360; the
  // last button has no gap after it.
  row.x = 2 * row_padding + count * ButtonPitch() - (count > 0 ? button_spacing : 0);
  scrollRect->content->SetSize(row);
  listColorImages = {ColorImage::kTemplate, {this, &ColorsPanel::Bind}};
  scrollRect->OnScrolled.Add(this, [this](Vec2) { ShowButtonsInView(); });
  ShowButtonsInView();
  sliderProgress->max_value = float(source.CellsToColor());
  // Listening comes before OnPaletteReady, so that counts raised from there are not lost.
  source.OnCountLeft.Add(this, &ColorsPanel::OnColorCount);
  source.OnPaintedPixel.Add(this, &ColorsPanel::OnPaintPixel);
  source.OnPaletteReady();

  if (colors.empty()) return;
  StartRoutine(InitColorSelected());
  // A first choice to start with; InitColorSelected replaces it once it knows which colours are
  // finished.
  Choose(1);
}

void ColorsPanel::UpdateUI() {
  for (const Ref<BoosterButton>& button : boosterButtons) button->UpdateUI();
}

bool ColorsPanel::IsOfferingGift() const { return giftTrack && giftTrack->IsOffering(); }

int ColorsPanel::SelectedNumber() const { return selected_; }

std::optional<int> ColorsPanel::CellsLeft() const {
  if (!source_) return std::nullopt;
  return source_->CellsToColor() - source_->CellsColored();
}

void ColorsPanel::OnCreate() {
  isWorking3D = World::Get().SceneName() == k3DScene;
  GameData::OnReadAtLast().Add(this, [this] { UpdateGem(); });
}

void ColorsPanel::ShowButtonsInView() {
  if (colors_.empty()) return;
  // Measured from the left edge of the first button. With a pitch of 110, a padding of 20, an
  // offset of 500 and a view 300 wide, 480 to 780 covers places 4 to 7, and one more on each side
  // makes 3 to 8.
  const float from = scrollRect->Offset() - row_padding;
  const float to = from + scrollRect->node().Size().x;
  const int last = int(colors_.size()) - 1;
  const int first_in_view = std::clamp(int(std::floor(from / ButtonPitch())) - 1, 0, last);
  const int last_in_view = std::clamp(int(std::floor(to / ButtonPitch())) + 1, 0, last);
  listColorImages.Show(*scrollRect->content, first_in_view, last_in_view);
}

void ColorsPanel::Bind(ColorImage& button, int index) {
  Node& place = button.node();
  place.anchor_min.x = place.anchor_max.x = 0;
  // The pivot's share of the width is added because the position is that of the pivot, not of the
  // left edge.
  place.position.x = row_padding + ButtonPitch() * float(index) + button_width * place.pivot.x;
  const int number = index + 1;
  button.Init(colors_[index], number);
  // A reused button still has the listener from its last binding, and a tap would then choose
  // twice.
  button.OnClick.Remove(this);
  button.OnClick.Add(this, &ColorsPanel::OnColorClick);
  // Init has just unselected the button, so the mark must be set again after it. A button that
  // held the mark and now shows another colour has to give it up.
  if (number == selected_) {
    m_colorPointer->UpdateColor(button);
  } else if (m_colorPointer->m_colorImage == &button) {
    m_colorPointer->Release();
  }
}

void ColorsPanel::Choose(int number) {
  PlayTapSound();
  SpecBoostersModel& boosters = WorkbookModel::Instance().SpecBoostersModel;
  boosters.SetFillMode(false);
  boosters.SetMagicMode(false);

  const PaletteColor& colour = colors_.at(number - 1);
  WorkbookModel::Instance().CurrentColorModel.UpdateColor(colour.color);
  // Must be set before SelectColor, whose count comes back to OnColorCount and is compared with
  // it.
  selected_ = number;
  if (ColorImage* button = listColorImages.Showing(number - 1)) {
    m_colorPointer->UpdateColor(*button);
  } else {
    m_colorPointer->Release();
  }
  // If this call led to a nested Choose, that one has already set the indicator and the panel, and
  // the rest here must not overwrite them.
  const bool are_some_left = source_->SelectColor(number);
  // A colour that turned out to be finished may have handed over to the next one.
  if (SelectedNumber() != number) return;
  restColorIndicator->color = colour.color;
  restColorPanel->node().SetActive(are_some_left);
  if (are_some_left) restColorPanel->Play("RestPanelDefaultAni");
}

void ColorsPanel::OnColorCount(Color color, int restColorCount) {
  const auto found = index_of_color_.find(color.To32());
  if (found == index_of_color_.end()) return;
  const size_t index = found->second;
  PaletteColor& colour = colors_[index];
  colour.left = restColorCount;
  colour.isInit = true;
  // True only for the first count of zero: the exchange runs only at zero, and finds isDone
  // already set on later ones.
  const bool just_finished = restColorCount == 0 && !std::exchange(colour.isDone, true);
  if (ColorImage* button = listColorImages.Showing(int(index))) {
    button->UpdateUI(colour, just_finished);
  }

  // Boosters colour other cells too, which is no reason to touch the label or the selection.
  if (int(index) + 1 == selected_) {
    restLabel->text = std::to_string(restColorCount);
    // isDone is set by now, so the search that starts at this colour passes over it. Only colours
    // after it are considered.
    if (restColorCount == 0 && isInit && GameData::ColorAuto) FindTheNearestColor(index);
  }
  ShowProgress();
}

void ColorsPanel::OnPaintPixel(Color color) {
  // In 3D the particle appears one step along the ray in front of the camera; in 2D it takes the
  // ray's x and y at a fixed depth.
  const Ray ray = m_mainCamera->ScreenRay(Input::PointerPosition());
  if (isWorking3D) {
    PlayParticle(kPaintParticle3D, *m_mainCamera, color, ray.origin + ray.direction);
  } else {
    PlayParticle(kPaintParticle2D, *m_mainCamera, color, {Vec2(ray.origin), kParticleDepth2D});
  }
  VibrationManager::Instance().LightVibration();
}

void ColorsPanel::ShowProgress() {
  sliderProgress->SetValue(float(source_->CellsColored()));
  const int percent = Percent(source_->CellsColored(), source_->CellsToColor());
  txtProgress->text = std::to_string(percent) + "%";
  if (!isWorking3D) GameManager::Instance().m_progress = float(percent);
  if (giftTrack) giftTrack->OnProgress(percent);
}

Routine ColorsPanel::InitColorSelected() {
  // Waits at least one interval. A source that tells its colours in order, as NumberColoring does,
  // has told them all once the last has its count.
  do {
    co_await Seconds(kCountsPollInterval);
  } while (!colors_.back().isInit);
  FindTheNearestColor(0);
  // A colour finished during this delay does not hand over yet, because isInit is still false.
  co_await Seconds(kAdvanceDelay);
  isInit = true;
}

// Does nothing when no unfinished colour follows; it doesn't wrap round to the start.
void ColorsPanel::FindTheNearestColor(size_t from) {
  for (size_t i = from; i < colors_.size(); ++i) {
    if (colors_[i].isDone) continue;
    ScrollTo(i);
    return Choose(int(i) + 1);
  }
}

// Brings the button to the middle of the row, or as near as the row's ends let it.
void ColorsPanel::ScrollTo(size_t index) {
  ScrollView& row = *scrollRect;
  row.node().RefreshLayout();
  const float middle = row_padding + ButtonPitch() * float(index) + button_width / 2;
  const float from = row.Offset();
  // With a pitch of 110, a padding of 20, a width of 100 and a view of 300, place 5 has its middle
  // at 620 and scrolls to 470. Place 0 would give 70 - 150 = -80 and stays at 0.
  const float to = std::clamp(middle - row.node().Size().x / 2, 0.f, row.MaxOffset());
  // Stops an earlier scroll even when the row is already in place, or it would carry the row away
  // again.
  Tweens::Kill(&row);
  if (from == to) return;
  Tweens::Run(&row, kScrollSeconds, [&row, from, to](float t) {
    row.ScrollTo(glm::mix(from, to, t));
  }).WithEase(Ease::Linear);
}

}  // namespace lumora
