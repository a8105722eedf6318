#pragma once

#include "run/Run.h"

namespace run {

/// Binds the stats, upgrades and experience of a run. Each is made when it is first asked for.
void BindUpgradeServices(Container& container);

}  // namespace run
