#pragma once

#include "support/Run.h"

namespace campaign {

/// Stages are numbered from 1 in this folder, as the player sees them.
constexpr int kAuthoredStages = 40;
constexpr int kListedStages = 60;

/// Gives the save about what a player who spends as they go owns on first reaching that stage. The figures follow the
/// table that `SpendingBalance` prints.
void EquipFor(int stage);

/// That stage, for such a player.
support::Run::Setup TypicalRun(int stage, std::uint64_t seed);

}  // namespace campaign
