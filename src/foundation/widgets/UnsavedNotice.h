#pragma once

#include <vector>

#include "foundation/Foundation.h"

namespace engine {
class Text;
}

namespace foundation {

class UnsavedPlace;

/// Tells the player for a few seconds that their progress is not being saved, and why. It takes no touches, so the game
/// goes on beneath it; the save keeps being tried, and a failure that lasts is told again.
///
/// The sentence stands in the place that was switched on last and holds, each of which shows it in a banner of its
/// own: so each page puts it where it hides nothing that the page needs. A place without a banner holds it back, as a
/// run in play does, whose band shows a mark meanwhile; it is told in full at the next stop, if the failure is recent.
class UnsavedNotice final : public Component {
 public:
  /// Whether a failure to save has been told lately enough that it may still last. The save tells a lasting failure
  /// at least once a minute.
  static bool IsRecent();

 private:
  friend class UnsavedPlace;
  struct Shared {
    std::vector<UnsavedPlace*> places;
    std::string message;
    /// Of unscaled time: how long the sentence has yet to show, and how long ago the failure was told.
    float left = 0;
    float sinceTold = 1e9f;
  };
  static Shared& State() { return Runtime::Slot<Shared>(); }

  void OnCreate() override;
  void OnFrame() override;
  void Tell(const std::string& reason);

  REFLECT(UnsavedNotice, Component)
};

/// A place for the notice's sentence, while it is on and none switched on later holds.
class UnsavedPlace final : public Component {
 public:
  bool Holds() const;
  /// None while the place holds the sentence back.
  GameObject* Banner() const { return _banner.Get(); }
  void Show(const std::string& message, bool isShown);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<GameObject> _banner;
  Ref<Text> _message;
  /// What the banner takes the place of while it shows, such as a page's title; it is hidden meanwhile.
  Ref<GameObject> _standsFor;
  /// Layers of pages or popups: while one of them shows, the place gives way to those switched on before it.
  std::vector<Ref<GameObject>> _giveWayTo;

  REFLECT(UnsavedPlace, Component, _banner, _message, _standsFor, _giveWayTo)
};

}  // namespace foundation
