#pragma once

#include "foundation/Foundation.h"

namespace engine {
class RectTransform;
}

namespace foundation {

/// Anchors its rectangle, whose parent fills the screen, to the part that no notch hides, and tells of changes. A
/// screen that only has to keep clear of the notch sets its rectangle's `_safeArea`, which leaves the anchors free;
/// this is for a panel that a `SafeAreaStretch` or a listener must follow.
class SafeArea final : public Component {
 public:
  /// A new subscriber is called at once with the panel, if there is one yet.
  template <class Owner, class Handler>
  void OnSafeAreaChanged(Owner* owner, Handler handler) {
    _onSafeAreaChange.Subscribe(owner, handler);
    if (Panel) handler(*Panel);
  }
  void Unsubscribe(const Object* owner) { _onSafeAreaChange.Unsubscribe(owner); }

 private:
  void OnCreate() override;
  void OnFrame() override { Refresh(); }
  void Refresh();

  bool ConformX = true;
  bool ConformY = true;
  Event<RectTransform&> _onSafeAreaChange;

  Ref<RectTransform> Panel;
  Rect LastSafeArea;
  Vec2 LastScreenSize{0};

  REFLECT(SafeArea, Component, ConformX, ConformY, _onSafeAreaChange)
};

/// Inside a `SafeArea`, reaches back out to the screen's edges.
class SafeAreaStretch final : public Component {
 public:
  enum StretchArea { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8 };

  /// A new subscriber is called at once, if the component has been created.
  template <class Owner, class Handler>
  void OnScaleChanged(Owner* owner, Handler handler) {
    _onScaleChanged.Subscribe(owner, handler);
    if (_transform) handler();
  }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh(const RectTransform& panel);

  /// The nearest above it when not set.
  Ref<SafeArea> _safeArea;
  int _stretchArea = Top | Bottom | Left | Right;
  Event<> _onScaleChanged;
  Ref<RectTransform> _transform;

  REFLECT(SafeAreaStretch, Component, _safeArea, _stretchArea, _onScaleChanged)
};

}  // namespace foundation
