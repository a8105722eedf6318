/*
 * Passes two scene events on to `Marlinth`: a press that opens the consent settings, and a
 * component's start.
 */
#include "foundation/publisher/PublisherComponents.h"

#include "foundation/publisher/Marlinth.h"

namespace foundation {

REGISTER(GDPRSettingsButton)
REGISTER(InteractableNotifier)

void GDPRSettingsButton::OpenGDPRSettings() { Marlinth::ShowGDPRSettings(); }

void InteractableNotifier::OnStart() { Marlinth::OnGameInteractable(); }

}  // namespace foundation
