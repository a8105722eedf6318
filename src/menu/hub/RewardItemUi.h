#pragma once

#include <functional>

#include "engine/ui/Pointer.h"
#include "menu/Menu.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace menu {

/// One day of a login calendar.
class RewardItemUi final : public Component, public IPointerHandler {
 public:
  /// `day` counts from 0, and is what a click hands to `onClick`.
  void Setup(int day, const Sprite* icon, int amount, std::function<void(int)> onClick);
  void SetClear(bool isClear) { _clear->SetActive(isClear); }
  void SetFocus(bool hasFocus) { _focus->SetActive(hasFocus); }
  void SetTomorrow(bool isTomorrow) { _tomorrow->SetActive(isTomorrow); }

  void OnPointerClick(const PointerEvent&) override;

 private:
  Ref<GameObject> _clear;
  Ref<GameObject> _focus;
  Ref<GameObject> _tomorrow;
  Ref<Text> _day;
  Ref<Image> _icon;
  Ref<Text> _amount;

  int _dayNumber = 0;
  std::function<void(int)> _onClick;

  REFLECT(RewardItemUi, Component, _clear, _focus, _tomorrow, _day, _icon, _amount)
};

}  // namespace menu
