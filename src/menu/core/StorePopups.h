#pragma once

#include "menu/core/Screen.h"

/// The popups about the app itself. A button whose address is empty is hidden.
namespace menu {

/// Invites the player to the game's page in the store.
class Popup_Rate : public ScreenBase {
 public:
  std::string AnalyticsScreenName() const override { return "popup.rate"; }
  bool HasStorePage() const { return !_storeUrl.empty(); }
  virtual void Button_Rate();

 private:
  void OnEnable() override { _rateButton->SetActive(HasStorePage()); }

  Ref<GameObject> _rateButton;
  std::string _storeUrl;

  REFLECT(Popup_Rate, ScreenBase, _rateButton, _storeUrl, Button_Rate)
};

struct UpdateSettings {
  bool AllowCancel = false;
};

/// Asks for an update, or demands one.
class Popup_Update : public ScreenBaseOf<UpdateSettings> {
 public:
  using ScreenSettings = UpdateSettings;

  std::string AnalyticsScreenName() const override { return "popup.update"; }
  void Show(const ScreenSettings& settings) override;
  void HandleEscape() override;
  virtual void Button_Update();
  void Button_Later() { Button_Close(); }

 private:
  /// Empty on a device that has neither store.
  std::string StorePage() const;

  Ref<GameObject> _closeButton;
  Ref<GameObject> _laterButton;
  Ref<GameObject> _updateButton;
  std::string _appUrl_Android;
  std::string _appUrl_iOS;

  REFLECT(Popup_Update, Screen, _closeButton, _laterButton, _updateButton, _appUrl_Android, _appUrl_iOS, Button_Update,
          Button_Later)
};

struct MaintenanceSettings {
  bool AllowOK = false;
};

/// Says that the game is closed for a while. Without its OK button the player cannot leave it.
class Popup_Maintenance : public ScreenBaseOf<MaintenanceSettings> {
 public:
  using ScreenSettings = MaintenanceSettings;

  std::string AnalyticsScreenName() const override { return "popup.maintenance"; }
  void Show(const ScreenSettings& settings) override;
  void HandleEscape() override;
  /// Quits.
  virtual void Button_OK();

 private:
  Ref<GameObject> _closeButton;
  Ref<GameObject> _okButton;

  REFLECT(Popup_Maintenance, Screen, _closeButton, _okButton, Button_OK)
};

}  // namespace menu
