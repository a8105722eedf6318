/*
 * Gives menu code typed access to screens without wiring references between them. Each getter goes
 * through `Get`, which first walks the registry's list, then searches the scene and adds what it
 * finds to the list. Matching is by dynamic type, so a screen can be asked for by its class, a
 * base class or an interface it implements. The screens are only declared here, which keeps their
 * headers out of every file that includes this one.
 */
#pragma once

#include "engine/scene/Scenes.h"
#include "menu/core/IMainMenu.h"
#include "menu/core/Screen.h"

namespace menu {

// These names serve as default template arguments below, for which an incomplete type is enough.
class Screen_Title;
class Screen_Loading;
class Screen_Stage;
class Screen_Quests;
class Screen_Gear;
class Screen_Fuse;
class Screen_Roulette;
class Screen_Pass;
class Screen_SkillTree;
class Screen_Shop;
class Popup_ChangeName;
class Popup_DailyReward;
class Popup_MonthlyReward;
class Popup_TimeVault;
class Popup_StageSummary;
class Popup_LevelUp;
class Popup_PaidAction;
class Popup_ApprovedAction;
class Popup_Reward;
class Popup_Settings;
class Popup_FeatureUnlock;
class Popup_Rate;
class Popup_Terms;
class Popup_Update;
class Popup_Internet;
class Popup_Maintenance;
class Model_StatusBar;

/// Finds the menu's screens, open or not, and remembers them for the life of its scene. Every lookup gives null when
/// there is no such screen or no registry.
class ScreensReferenceManager final : public Component {
 public:
  // Tells a missing registry from a missing screen, since a lookup returns null for both.
  static bool HasInstance() { return Instance() != nullptr; }

  // `T` must be a complete type where this is instantiated, because `dynamic_cast` cannot work on
  // a class that is only declared.
  template <class T>
  static T* Get() {
    ScreensReferenceManager* registry = Instance();
    if (!registry) return nullptr;
    // The first match in list order wins, which matters when `T` is a base of several screens.
    // `Get<ShopScreen>()` and `GetScreenShop()` can both be answered by one `Screen_Shop` entry.
    // An empty reference casts to null and is passed over.
    for (Screen* screen : registry->_screens) {
      if (T* match = dynamic_cast<T*>(screen)) return match;
    }
    // Inactive objects must be included, since a closed screen is an inactive one and most lookups
    // are made in order to open it.
    T* found = Scenes::FindComponent<T>(Inactive::Include);
    if (found) registry->_screens.emplace_back(dynamic_cast<Screen*>(found));
    // A failed search is not remembered, so asking for an absent screen searches the scene each
    // time. Callers that ask often should keep that in mind.
    return found;
  }

  // An ordinary function will do here, as the header of `IMainMenu` is included above.
  static IMainMenu* GetScreenMainMenu() { return Get<IMainMenu>(); }
  // Templates, so that only a caller needs the screen's header.
  // clang-format off
  template <class T = Screen_Title> static T* GetScreenTitle() { return Get<T>(); }
  // The body is compiled only when a caller uses the getter. That caller must include the screen's
  // header, or the cast in `Get` does not compile.
  template <class T = Screen_Loading> static T* GetScreenLoading() { return Get<T>(); }
  template <class T = Screen_Stage> static T* GetScreenStage() { return Get<T>(); }
  template <class T = Screen_Quests> static T* GetScreenQuests() { return Get<T>(); }
  template <class T = Screen_Gear> static T* GetScreenGear() { return Get<T>(); }
  template <class T = Screen_Fuse> static T* GetScreenFuse() { return Get<T>(); }
  template <class T = Screen_Roulette> static T* GetScreenRoulette() { return Get<T>(); }
  template <class T = Screen_Pass> static T* GetScreenPass() { return Get<T>(); }
  template <class T = Screen_SkillTree> static T* GetScreenSkillTree() { return Get<T>(); }
  template <class T = Screen_Shop> static T* GetScreenShop() { return Get<T>(); }
  template <class T = Popup_ChangeName> static T* GetPopupChangeName() { return Get<T>(); }
  template <class T = Popup_DailyReward> static T* GetPopupDailyReward() { return Get<T>(); }
  template <class T = Popup_MonthlyReward> static T* GetPopupMonthlyReward() { return Get<T>(); }
  template <class T = Popup_TimeVault> static T* GetPopupTimeVault() { return Get<T>(); }
  template <class T = Popup_StageSummary> static T* GetPopupStageSummary() { return Get<T>(); }
  template <class T = Popup_LevelUp> static T* GetPopupLevelUp() { return Get<T>(); }
  template <class T = Popup_PaidAction> static T* GetPopupPaidAction() { return Get<T>(); }
  template <class T = Popup_ApprovedAction> static T* GetPopupApprovedAction() { return Get<T>(); }
  template <class T = Popup_Reward> static T* GetPopupReward() { return Get<T>(); }
  template <class T = Popup_Settings> static T* GetPopupSettings() { return Get<T>(); }
  template <class T = Popup_FeatureUnlock> static T* GetPopupFeatureUnlock() { return Get<T>(); }
  template <class T = Popup_Rate> static T* GetPopupRate() { return Get<T>(); }
  template <class T = Popup_Terms> static T* GetPopupTerms() { return Get<T>(); }
  template <class T = Popup_Update> static T* GetPopupUpdate() { return Get<T>(); }
  template <class T = Popup_Internet> static T* GetPopupInternet() { return Get<T>(); }
  template <class T = Popup_Maintenance> static T* GetPopupMaintenance() { return Get<T>(); }
  template <class T = Model_StatusBar> static T* GetStatusBar() { return Get<T>(); }
  // clang-format on

 private:
  // Null when the scene holds no registry, so the result has to be checked before use.
  static ScreensReferenceManager* Instance();

  // Grows as `Get` finds screens that are not listed yet, so later lookups of them need no scene
  // search.
  std::vector<Ref<Screen>> _screens;

  REFLECT(ScreensReferenceManager, Component, _screens)
};

}  // namespace menu
