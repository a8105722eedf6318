/*
 * Keeps the state of one chest and derives its colour and its optional parts from it. Setup gives
 * the label and the click handler but leaves the state alone, so a call that sets the state has to
 * follow.
 */
#include "menu/hub/MilestoneProgressionUI.h"

#include "engine/ui/Ui.h"

namespace menu {

REGISTER(MilestoneProgressionUI)

void MilestoneProgressionUI::Setup(std::string_view label, std::function<void()> onClick) {
  _label->SetText(label);
  _onClick = std::move(onClick);
}

void MilestoneProgressionUI::SetState(MilestoneState state) {
  _state = state;
  // Locked and claimed chests are equally grey, and only the optional parts tell them apart.
  _chest->SetColor(state == MilestoneState::Reached ? kWhite : Color{0.5f, 0.5f, 0.5f, 1});
  if (_parentLocked) _parentLocked->SetActive(state == MilestoneState::Locked);
  if (_parentReached) _parentReached->SetActive(state == MilestoneState::Reached);
  if (_parentClaimed) _parentClaimed->SetActive(state == MilestoneState::Claimed);
}

void MilestoneProgressionUI::OnPointerClick(const PointerEvent&) {
  if (_state != MilestoneState::Reached) return;
  // A copy, since the handler may set this chest up anew.
  if (const auto onClick = _onClick) onClick();
}

}  // namespace menu
