/*
 * Runs the stage strip. Show() builds a row for each listed stage and places the strip on the
 * selected one. From then on the scroll position decides which stage is nearest, and OnFrame
 * derives the title, the arrows and the select button from that. OnLateFrame moves the strip by
 * the state that dragging and the arrows leave in _isDragging, _isMoving, _forceIndex and _snap.
 * Selecting stores the stage, refreshes the hub and closes the screen.
 */
#include "menu/hub/Screen_Stage.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "foundation/helpers/BetterTimer.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/Copies.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/hub/StageList.h"
#include "progress/gamedata/GameData.h"

namespace menu {
namespace {

/// A strip that coasts slower than this, in canvas units a second, starts its glide.
constexpr float kRestingSpeed = 200;
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

REGISTER(Screen_Stage)

int Screen_Stage::GetSelectedStage() const { return GameData::Stage_Selected(); }
int Screen_Stage::GetCurrentStage() const { return GameData::Stage_Current(); }
const std::vector<StageData>& Screen_Stage::GetStages() const { return ListedStages(); }

// Leaves the header as it was if the selection is not in the list.
void Screen_Stage::SetSelectedStageInfo(Text& title, Image& icon, GameObject& hardMark) const {
  const StageData* stage = ListedStage(GetSelectedStage());
  if (!stage) return;
  title.SetText(stage->Title);
  icon.SetSprite(stage->Icon);
  hardMark.SetActive(stage->IsHardLevel);
}

void Screen_Stage::Show() {
  // Has to come before _forceIndex is read from the selection, or the strip could aim past its
  // last row.
  HoldSelectionToList();
  ClearCopies(*_prefab);
  for (int i = 0; i < Count(GetStages()); ++i) {
    const GameObject& row = AddCopy(*_prefab);
    // Both count from 0, and the current stage itself is open: at 3, rows 0 to 3 are.
    const bool isLocked = GetCurrentStage() < i;
    Image& icon = *row.Child(0).Get<Image>();
    icon.SetSprite(GetStages()[i].Icon);
    icon.SetColor(isLocked ? kLockedTint : kWhite);
    row.Child(1).SetActive(isLocked);
  }
  _isDragging = _isMoving = false;
  _forceIndex = GetSelectedStage();
  _snap = true;
  _scrollRect->SetNormalizedPosition(ShareOfRow(_forceIndex, Count(GetStages())));
  ScreenBase::Show();
}

int Screen_Stage::Nearest() const {
  const int last = Count(GetStages()) - 1;
  // Taking off a half and rounding up sends a tie to the earlier stage. With five stages, 0.625 is
  // 2.5 rows and gives 2, while 0.65 is 2.6 and gives 3. The clamp covers a strip pulled past its
  // ends.
  return last > 0 ? Clamp(CeilToInt(_scrollRect->NormalizedPosition() * static_cast<float>(last) - 0.5f), 0, last) : 0;
}

void Screen_Stage::OnFrame() {
  const int nearest = Nearest();
  const StageData* stage = ListedStage(nearest);
  _levelName->SetText(stage ? fmt::format("{:02}. {}", nearest + 1, stage->Title) : "");
  _prevArrow->SetActive(ListedStage(nearest - 1) != nullptr);
  _nextArrow->SetActive(ListedStage(nearest + 1) != nullptr);
  // OnStageSelect does not check that the stage is reached, so hiding the button is what keeps a
  // locked one from being picked here.
  _selectButton->SetActive(stage && GetCurrentStage() >= nearest);
}

void Screen_Stage::OnLateFrame() {
  if (_isDragging) return;
  if (_isMoving) {
    // A released strip coasts until it is slow enough, and is then stopped so that its own speed
    // does not work against the steps below.
    _isMoving = std::abs(_scrollRect->Velocity()) >= kRestingSpeed;
    if (!_isMoving) _scrollRect->StopMovement();
    return;
  }
  const float position = _scrollRect->NormalizedPosition();
  const float target = ShareOfRow(_forceIndex >= 0 ? _forceIndex : Nearest(), Count(GetStages()));
  if (std::abs(position - target) < 0.0001f) return;
  // With five stages neighbours lie 0.25 apart, so at a speed of 1 the step from one to the next
  // takes a quarter of a second at any frame rate.
  const float step = BetterTimer::DeltaTime() * _dampSpeed;
  _scrollRect->SetNormalizedPosition(_snap ? target : MoveTowards(position, target, step));
}

void Screen_Stage::OnBeginDrag() {
  _isDragging = true;
  _forceIndex = -1;
  _snap = false;
}

void Screen_Stage::OnEndDrag() {
  _isDragging = false;
  _isMoving = true;
  _forceIndex = -1;
  _snap = false;
}

void Screen_Stage::GlideBy(int step) {
  // Counts from the stage now in the middle, not from the one the strip is heading for. Past
  // either end nothing happens, not even the click.
  const int target = Nearest() + step;
  if (!ListedStage(target)) return;
  Click();
  _forceIndex = target;
  _isMoving = false;
}

void Screen_Stage::Button_Select() {
  Click();
  OnStageSelect(Nearest());
}

void Screen_Stage::OnStageSelect(int stageIndex) {
  GameData::SetStage_Selected(stageIndex);
  if (IMainMenu* hub = ScreensReferenceManager::GetScreenMainMenu()) hub->RefreshStage();
  Hide();
}

}  // namespace menu
