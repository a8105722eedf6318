/*
 * Joins the tab buttons to the pages of the hub. OnStart gathers the buttons below its object and
 * subscribes to their clicks before it selects the starting tab. A selection first raises the
 * button, then closes what is open and opens the tab's page.
 */
#include "menu/hub/MenuTabManager.h"

#include "menu/hub/Screen_MainMenu.h"

namespace menu {

REGISTER(MenuTabManager)

void MenuTabManager::OnStart() {
  for (MenuTabButton* button : Owner().GetAllInChildren<MenuTabButton>()) {
    _tabButtons.emplace_back(button);
    button->OnClickEvent.Subscribe(this, [this, tab = button->GetMenuTabType()] { OnTabButtonClicked(tab); });
  }
  InitWithStartingTab();
}

void MenuTabManager::OnLateFrame() {
  // Only the looks change here. SelectTab would close the page that is already open and open it
  // again.
  if (const MenuTabType open = _screenMainMenu->OpenTab(); open != _raisedTab) UpdateLooks(open);
}

void MenuTabManager::SelectTab(MenuTabType tab) {
  UpdateLooks(tab);
  SwitchScreens(tab);
}

void MenuTabManager::UpdateLooks(MenuTabType tab) {
  _raisedTab = tab;
  for (MenuTabButton* button : _tabButtons) {
    button->GetMenuTabType() == tab ? button->SetSelected() : button->SetUnselected();
  }
}

void MenuTabManager::SwitchScreens(MenuTabType tab) {
  _screenMainMenu->CloseOpenScreens();
  switch (tab) {
    case MenuTabType::SkillTree:
      return _screenMainMenu->Button_SkillTree();
    case MenuTabType::Weapons:
      return _screenMainMenu->Button_Abilities();
    case MenuTabType::Heroes:
      return _screenMainMenu->Button_Heroes();
    case MenuTabType::WorldMap:
      return _screenMainMenu->Button_WorldMap();
    case MenuTabType::Shop:
      return _screenMainMenu->Button_Shop();
    // These have no page to open, so closing the others is all they do.
    case MenuTabType::None:
    case MenuTabType::Play:
      return;
  }
}

}  // namespace menu
