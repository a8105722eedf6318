#include "menu/hub/RewardItemUi.h"

#include "engine/ui/Ui.h"
#include "foundation/helpers/TextHelpers.h"

namespace menu {

REGISTER(RewardItemUi)

void RewardItemUi::Setup(int day, const Sprite* icon, int amount, std::function<void(int)> onClick) {
  _dayNumber = day;
  _day->SetText(fmt::format("Day {}", day + 1));
  _icon->SetSprite(icon);
  _icon->SetEnabled(icon != nullptr);
  _amount->SetText(amount > 0 ? TextHelpers::NumberToText(amount) : "");
  _onClick = std::move(onClick);
}

void RewardItemUi::OnPointerClick(const PointerEvent&) {
  // A copy, since the handler may set this cell up anew.
  if (const auto onClick = _onClick) onClick(_dayNumber);
}

}  // namespace menu
