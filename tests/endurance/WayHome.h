#pragma once

#include "support/Game.h"

namespace endurance {

/// Whether a touch on the object's middle would go to it.
bool IsInReach(engine::GameObject& object);

/// Goes by finger and back key from wherever the game is to a hub that has nothing more to show. Throws if that takes
/// longer than a player would put up with.
void ReturnToHub(support::Game& game);

/// From the hub, until the hero can be steered.
void StartRun(support::Game& game);

}  // namespace endurance
