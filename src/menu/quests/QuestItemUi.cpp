/*
 * Draws one quest's row from the quest and its counter, and passes a click on to the quest screen,
 * which handles the claim.
 */
#include "menu/quests/QuestItemUi.h"

#include "engine/ui/Ui.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/AudioEffects.h"
#include "menu/hub/RewardRows.h"
#include "menu/quests/Screen_Quests.h"

namespace menu {

REGISTER(QuestItemUi)

void QuestItemUi::Setup(Screen_Quests& screen, const QuestData& quest, int amount) {
  _screenQuests = &screen;
  // A copy, so the click does not depend on the caller's quest still being there.
  _questData = quest;
  const int target = quest.TargetAmount;
  const bool isFinished = amount >= target;
  _claim->SetActive(isFinished);
  _reward->SetActive(isFinished);
  _starReward->SetActive(isFinished && quest.StarAmount > 0);
  _progress->SetActive(!isFinished);

  _title->SetText(quest.Title);
  _content->SetText(quest.Description);
  _starAmount->SetText(TextHelpers::NumberToText(quest.StarAmount));
  _icon->SetSprite(IconOf(quest.Reward));
  _amount->SetText(quest.Reward.Amount > 1 ? TextHelpers::NumberToText(quest.Reward.Amount) : "");
  // A finished quest skips the division, so a target of 0 shows a full bar. The text below stops
  // at the target too: 12 of 10 reads 10/10.
  _slider->SetValue(isFinished ? 1 : InverseLerp(0, static_cast<float>(target), static_cast<float>(amount)));
  _sliderProgress->SetText(TextHelpers::NumberToText(std::min(amount, target)) + "/" +
                           TextHelpers::NumberToText(target));
}

void QuestItemUi::Click() {
  // Without the namespace this would call itself.
  menu::Click();
  _screenQuests->ClaimCheck(_questData);
}

}  // namespace menu
