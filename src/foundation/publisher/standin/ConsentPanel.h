#pragma once

#include "foundation/publisher/standin/StandInOverlay.h"

namespace foundation {

class UIToggle;

/// The stand-in's consent settings: one switch, which stops the analytics file.
class ConsentPanel final : public StandInOverlay {
  void OnEnable() override;
  void SetAnalytics(bool isAllowed);

  Ref<UIToggle> _analyticsToggle;

  REFLECT(ConsentPanel, StandInOverlay, _analyticsToggle, SetAnalytics)
};

}  // namespace foundation
