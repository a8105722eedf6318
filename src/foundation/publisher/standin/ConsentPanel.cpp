/*
 * Sets the switch from the saved consent each time the panel is enabled, and saves each change
 * that `SetAnalytics` receives.
 */
#include "foundation/publisher/standin/ConsentPanel.h"

#include "foundation/publisher/standin/AnalyticsFile.h"
#include "foundation/widgets/UIToggle.h"

namespace foundation {

REGISTER(ConsentPanel)

void ConsentPanel::OnEnable() { _analyticsToggle->OverrideValue(AnalyticsFile::IsAllowed()); }

void ConsentPanel::SetAnalytics(bool isAllowed) { AnalyticsFile::SetAllowed(isAllowed); }

}  // namespace foundation
