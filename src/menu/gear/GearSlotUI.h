#pragma once

#include <functional>

#include "engine/ui/Ui.h"
#include "menu/Menu.h"
#include "progress/gear/GearInfo.h"
#include "progress/gear/ItemData.h"

namespace menu {

/// Draws one piece of gear. It takes touches only while it has something to do with a click.
class GearSlotUI final : public Button {
 public:
  /// Also hides the three marks.
  void Setup(const ItemData& gearData, const progress::GearInfo& gearInfo, std::function<void()> onClick = {});
  /// Sets it up and shows it, or hides it for an empty piece.
  void Present(const progress::GearInfo& gearInfo, std::function<void()> onClick);

  const ItemData* GearData() const { return _gearData; }
  const progress::GearInfo& GearInfo() const { return _gearInfo; }

  void SetAlert(bool isOn) { _alart->SetActive(isOn); }
  void SetEquipped(bool isOn) { _equipped->SetActive(isOn); }
  void SetDisabled(bool isOn);

  bool TakesTouches() const override { return _onClick != nullptr; }

 private:
  void OnClick() override;

  Ref<Image> _background;
  Ref<Image> _icon;
  Template<GameObject> _star;
  Ref<Text> _level;
  Ref<Image> _typeIcon;
  Ref<GameObject> _alart;
  Ref<GameObject> _equipped;
  Ref<GameObject> _disabled;

  const ItemData* _gearData = nullptr;
  progress::GearInfo _gearInfo;
  std::function<void()> _onClick;

  REFLECT(GearSlotUI, Button, _background, _icon, _star, _level, _typeIcon, _alart, _equipped, _disabled)
};

}  // namespace menu
