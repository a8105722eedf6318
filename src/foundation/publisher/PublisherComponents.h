#pragma once

#include "foundation/Foundation.h"

namespace foundation {

/// Lets a button open the publisher's consent settings.
class GDPRSettingsButton final : public Component {
 public:
  void OpenGDPRSettings();

  REFLECT(GDPRSettingsButton, Component, OpenGDPRSettings)
};

/// Tells the publisher, when it starts, that the player can now act.
class InteractableNotifier final : public Component {
  void OnStart() override;

  REFLECT(InteractableNotifier, Component)
};

}  // namespace foundation
