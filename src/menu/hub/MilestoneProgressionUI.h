#pragma once

#include <functional>

#include "engine/ui/Pointer.h"
#include "menu/Menu.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace menu {

/// A chest on a progress bar (`templates/hub/Chest`). It answers a click only while it can be claimed.
class MilestoneProgressionUI final : public Component, public IPointerHandler {
 public:
  enum class MilestoneState { None, Locked, Reached, Claimed };

  void Setup(std::string_view label, std::function<void()> onClick);
  void SetLocked() { SetState(MilestoneState::Locked); }
  void SetCanClaim() { SetState(MilestoneState::Reached); }
  void SetClaimed() { SetState(MilestoneState::Claimed); }
  MilestoneState State() const { return _state; }

  void OnPointerClick(const PointerEvent&) override;

 private:
  void SetState(MilestoneState state);

  Ref<Text> _label;
  Ref<Image> _chest;
  /// Each is optional, and shown in its state only.
  Ref<GameObject> _parentLocked;
  Ref<GameObject> _parentReached;
  Ref<GameObject> _parentClaimed;

  std::function<void()> _onClick;
  MilestoneState _state = MilestoneState::None;

  REFLECT(MilestoneProgressionUI, Component, _label, _chest, _parentLocked, _parentReached, _parentClaimed)
};

}  // namespace menu
