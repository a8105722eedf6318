#pragma once

#include "menu/Menu.h"
#include "progress/quests/Quests.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace menu {

class Screen_Quests;

/// One quest's row: its progress, or once it is finished, the button that claims it.
class QuestItemUi final : public Component {
 public:
  void Setup(Screen_Quests& screen, const QuestData& quest, int amount);
  void Click();

 private:
  /// These three are for a finished quest, and the fourth for one under way.
  Ref<GameObject> _claim;
  Ref<GameObject> _reward;
  Ref<GameObject> _starReward;
  Ref<GameObject> _progress;
  Ref<Text> _title;
  Ref<Text> _content;
  Ref<Text> _amount;
  Ref<Text> _starAmount;
  Ref<Text> _sliderProgress;
  Ref<Image> _icon;
  Ref<Slider> _slider;

  Ref<Screen_Quests> _screenQuests;
  QuestData _questData;

  REFLECT(QuestItemUi, Component, _claim, _reward, _starReward, _progress, _title, _content, _amount, _starAmount,
          _sliderProgress, _icon, _slider, Click)
};

}  // namespace menu
