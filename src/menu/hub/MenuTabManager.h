#pragma once

#include "menu/hub/MenuTabButton.h"

namespace menu {

class Screen_MainMenu;

/// The tab bar. A tab closes whatever the hub has open and opens its own page. The raised tab follows the open page, so
/// one that is closed in another way hands back to Play.
class MenuTabManager final : public Component {
 public:
  void SelectTab(MenuTabType tab);
  void OnTabButtonClicked(MenuTabType tab) { SelectTab(tab); }
  void InitWithStartingTab() { SelectTab(_startingTab); }

 private:
  void OnStart() override;
  void OnLateFrame() override;

  void UpdateLooks(MenuTabType tab);
  void SwitchScreens(MenuTabType tab);

  Ref<Screen_MainMenu> _screenMainMenu;
  MenuTabType _startingTab = MenuTabType::Play;

  std::vector<Ref<MenuTabButton>> _tabButtons;
  MenuTabType _raisedTab = MenuTabType::None;

  REFLECT(MenuTabManager, Component, _screenMainMenu, _startingTab, SelectTab)
};

}  // namespace menu
