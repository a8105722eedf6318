#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/core/Screen.h"
#include "progress/weapons/WeaponDataSO.h"

namespace menu {

/// Announces a milestone that a weapon has reached.
class WeaponRankUpPopup final : public Screen {
 public:
  /// Raised once it is closed, so a handler may show it again.
  Signal<> OnClose;

  void ShowScreen(const WeaponDataSO& weaponData, const WeaponLevel& milestoneLevel);
  void Hide() override;

 private:
  Ref<Image> _imgIcon;
  Ref<Text> _txtName;
  Ref<Text> _txtDescription;

  REFLECT(WeaponRankUpPopup, Screen, _imgIcon, _txtName, _txtDescription)
};

}  // namespace menu
