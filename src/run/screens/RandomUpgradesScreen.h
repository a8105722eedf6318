#pragma once

#include "run/core/IExperienceManager.h"
#include "run/core/ISoundManager.h"
#include "run/core/IUpgradeManager.h"
#include "run/screens/BaseGameScreen.h"
#include "run/screens/RemoteConfigs.h"

namespace engine {
class Text;
}

namespace run {

class RandomUpgradeButton;

/// The choice of an upgrade. Each show deals fresh cards, takes one choice and confirms the pending level-up as it
/// closes; with nothing left to deal it closes at once.
class RandomUpgradesScreen final : public BaseGameScreen, public IRandomUpgradesScreen {
 public:
  Event<> ScreenOpened;
  Event<> ScreenClosed;

  bool IsOpenOrJustClosed() const override;
  void OpenWithDelay() override;
  void OpenInstantly() override { TryShow(); }
  /// The cards are dealt when its turn comes: an earlier deal would use up the offers that are made only once.
  void Open(bool isInstantly);

  bool ToPauseGame() const override { return true; }
  void Show() override;
  void Hide() override;

  /// Deals again from the pools of this show.
  void Reroll();
  void OnUpgradeSelected(RandomUpgradeButton& card);
  void WatchRvToClaimAll();

 private:
  static constexpr const char* REWARDED_TYPE = "claim_all";
  static constexpr int kOffers = 3;

  void OnEnable() override;
  void OnDisable() override;
  template <class Config>
  bool IsDue(const Config& config) const;
  void CreatePools();
  void Deal();
  void PassEmptyDeal();
  void ClaimAll();
  void ApplyUpgrade(RandomUpgradeButton& card);
  void StartHide();

  std::vector<Ref<RandomUpgradeButton>> _buttons;
  Ref<Text> _txtTitle;
  float _delayShow = 1;
  float _delayHide = 1;
  float _inputGracePeriodOnClose = 1;
  Ref<GameObject> _btnClaimAll;
  /// Without it, the other cards can still be taken until the screen has closed.
  bool _hideUnselectedUpgradesAfterSelect = true;
  Injected<IUpgradeManager> _upgradeManager;
  Injected<IExperienceManager> _experienceManager;
  Injected<ISoundManager> _soundManager;

  RemoteConfig<RandomUpgradesClaimAllConfig> _configClaimAll;
  RemoteConfig<RandomUpgradesPowerfulUpgradesConfig> _configPowerfulUpgrades;
  UpgradeList _upgradesPool;
  UpgradeList _upgradesPowerfulPool;
  /// The first few of `_buttons`; the others are hidden.
  std::vector<Ref<RandomUpgradeButton>> _dealt;
  bool _isUpgradeSelected = false;
  JobHandle _closing;
  std::optional<double> _closeTime;

  REFLECT(RandomUpgradesScreen, BaseGameScreen, ScreenOpened, ScreenClosed, _buttons, _txtTitle, _delayShow, _delayHide,
          _inputGracePeriodOnClose, _btnClaimAll, _hideUnselectedUpgradesAfterSelect, _upgradeManager,
          _experienceManager, _soundManager, Reroll, WatchRvToClaimAll)
};

}  // namespace run
