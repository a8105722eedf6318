#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/ExpectedLog.h"

namespace support {

/// Runs the engine on a headless device and acts on it with what a player has: a finger, the back key and the
/// calendar. A step that cannot be done throws, which fails the test and says why.
class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;

  virtual ~Driver() = default;

  /// Quits and starts again on the same device, which keeps the save.
  void Restart();

  void Step(int frames = 1, double frameSeconds = kFrame);
  void Run(double seconds);
  void Until(std::string_view what, const std::function<bool()>& condition, double limitSeconds = 10);

  /// Points are shares of the screen from its lower left corner. Each call takes one frame.
  void Press(engine::Vec2 point);
  void Move(engine::Vec2 point);
  void Lift();
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
  void Back();

  /// Paths here are names joined by "/", each anywhere under the one before. Of several objects that fit, the one that
  /// can be seen counts.
  ///
  /// Touches the screen where the object is drawn. It waits briefly for it to pop in and drags lists to reach it, and
  /// throws if it is missing, inactive, off screen or covered. A button that is not interactable is touched in vain.
  void Tap(std::string_view path);
  void Tap(engine::GameObject& object);
  void Tap(const engine::Component& component) { Tap(component.Owner()); }
  /// Whether such an object is active and not faded out, wherever it lies and whatever covers it.
  bool IsShown(std::string_view path) const;
  /// The first text at or under the shown object, tags and all.
  std::string TextOf(std::string_view path) const;
  /// Types into the field that has the keyboard; '\b' is a backspace and '\n' is Enter.
  void Type(std::string_view text);
  /// Types, then taps, all in one frame: a quick hand's last keys and its click may reach the game together.
  void TypeAndTap(std::string_view text, std::string_view path);

  /// Draws one frame in which no time passes.
  engine::Picture Look();
  /// Looks over the screen in each of its shapes, with no time passing, and fails the test on each flaw that
  /// `AuditScreen` finds and its tables of cases do not excuse. Writes each shape to the gallery too, if
  /// `TREADFIRE_GALLERY` names a folder.
  void Picture(std::string_view name);

  /// An object of any loaded scene, active or not, named as content would.
  engine::GameObject& Find(std::string_view path) const;
  template <class T>
  T& Find(std::string_view path) const {
    return *engine::Ref<T>(Find(path).Get<T>());
  }
  /// The first `T` of the loaded scenes, active or not.
  template <class T>
  T& Find() const {
    return *engine::Ref<T>(engine::Scenes::FindComponent<T>(engine::Inactive::Include));
  }

  platform::HeadlessPlatform device;
  /// For measuring: while it is set, it stands in for `Runtime::Frame`, which it must call once.
  std::function<void(engine::Runtime&)> frameRunner;

 protected:
  explicit Driver(std::uint64_t seed) : _seed(seed) {}
  /// Tells a fresh runtime which scenes to load.
  virtual void Boot() = 0;

 private:
  /// Taps the one of `candidates()` that a finger can reach, in the frame of `keys` if there are any.
  void TapOneOf(std::string_view name, const std::function<std::vector<engine::GameObject*>()>& candidates,
                std::optional<std::string_view> keys = std::nullopt);
  void SendKeys(std::string_view text);
  /// One drag towards an object that a list hides; false if none does, or the list is covered.
  bool DragTowards(engine::GameObject& object);
  void SendTouch(engine::PlatformEvent::Kind kind);

  std::uint64_t _seed;
  engine::Vec2 _finger{0};
  std::optional<engine::Runtime> _runtime;
};

}  // namespace support
