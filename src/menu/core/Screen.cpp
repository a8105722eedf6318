/*
 * Opens and closes a screen by switching its game object, and counts each show under the screen's
 * analytics name.
 */
#include "menu/core/Screen.h"

#include "menu/core/AudioEffects.h"
#include "progress/gamedata/GameData.h"

namespace menu {

void Screen::Hide() { Owner().SetActive(false); }

void Screen::Button_Close() {
  Click();
  Hide();
}

void Screen::HandleEscape() { Button_Close(); }

void Screen::CountAndActivate() {
  GameData::AddQuestValue("Screen_" + AnalyticsScreenName(), 1);
  Owner().SetActive(true);
}

void Screen::CloseWith(const std::function<void()>& action) {
  Click();
  // Hiding comes before the answer, since an action may show this same screen again and a later
  // hide would close it at once.
  Hide();
  Answer(action);
}

}  // namespace menu
