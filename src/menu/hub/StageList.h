#pragma once

#include "menu/Menu.h"
#include "progress/stages/Stages.h"

namespace menu {

/// Clearing the last stage selects the one after it. This takes the selection back, and leaves the progress alone.
void HoldSelectionToList();

/// Where one of `count` evenly spread things lies, from 0 to 1. A single one is in the middle.
float ShareOfRow(int index, int count);

}  // namespace menu
