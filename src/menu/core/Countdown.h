#pragma once

#include "engine/core/DateTime.h"
#include "menu/Menu.h"

namespace engine {
class Text;
}

namespace menu {

/// The local midnights at which things start anew. A week starts on Monday.
DateTime NextMidnight(DateTime now);
DateTime NextMonday(DateTime now);
DateTime NextMonth(DateTime now);

/// "hh:mm:ss", with the days in front if there are any, as in "06:06:00:00".
std::string CountdownText(TimeSpan left);
/// Writes it, or switches the text off when no time is left.
void ShowCountdown(Text& text, TimeSpan left);

}  // namespace menu
