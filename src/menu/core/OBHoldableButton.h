#pragma once

#include "engine/ui/Pointer.h"
#include "menu/Menu.h"

namespace menu {

/// Turns a press into a tap or a hold. A hold starts, ticks (ever faster, with the cooldown) and is released. It may
/// sit beside a `Button`, which then gives the squash.
class OBHoldableButton : public Component, public IPointerHandler {
 public:
  Event<> OnTap;
  Event<> OnHoldStart;
  Event<> OnHold;
  Event<> OnHoldRelease;

  /// Whether it accepts presses, as opposed to the component's own switch. Turning it off releases a press.
  void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
  /// Ends a press as if the finger had lifted.
  void StopButtonInteraction();

  void ResetCooldown();
  bool IsInvokeTime() const;
  void IncreaseCooldown();

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { StopButtonInteraction(); }
  void OnPointerExit(const PointerEvent&) override { _isInside = false; }
  void OnPointerEnter(const PointerEvent&) override { _isInside = true; }

 private:
  void OnDisable() override { StopButtonInteraction(); }
  bool AcceptsPresses() const { return _isEnabled.value_or(_startsEnabled); }
  Routine FollowPress();
  void Raise(Event<>& event, const char* what);

  bool _startsEnabled = true;
  float _tapThreshold = 0.2f;
  bool _debugMode = false;
  /// Without it a hold ticks in every frame.
  bool _hasHoldInvokeEventCooldown = false;
  float _cooldownStart = 0.5f;
  float _cooldownMultiple = 0.5f;
  float _cooldownEnd = 0.1f;

  std::optional<bool> _isEnabled;
  bool _isPressing = false;
  bool _isHold = false;
  /// A press that slid off, or that a scroll took over, is no tap.
  bool _isInside = false;
  double _clickStartTime = 0;
  double _lastInvokeTime = 0;
  float _currentCooldown = 0;
  JobHandle _press;

  REFLECT(OBHoldableButton, Component, OnTap, OnHoldStart, OnHold, OnHoldRelease, _startsEnabled, _tapThreshold,
          _debugMode, _hasHoldInvokeEventCooldown, _cooldownStart, _cooldownMultiple, _cooldownEnd, SetEnabled,
          StopButtonInteraction)
};

}  // namespace menu
