#pragma once

#include "menu/core/Screen.h"
#include "progress/rewards/RewardData.h"

namespace menu {

class Model_StatusBar;
class ParticleController;
class RewardRows;

/// Grants rewards and shows what was granted. They are the player's from the moment of `Show`, so closing it, or
/// quitting, loses nothing. Only coins, gems and experience are granted; anything else is only shown.
class Popup_Reward : public ScreenBaseOf<std::vector<RewardData>> {
 public:
  /// From 0 to 5, with better odds for the ranks "low", "mid" and "high"; 0 for any other.
  static int GenerateGearQuality(std::string_view rank);

  std::string AnalyticsScreenName() const override { return "popup.reward"; }
  void Show(const std::vector<RewardData>& rewards) override;
  void Show(const RewardData& reward) { Show(std::vector{reward}); }
  virtual std::string RewardReason() const { return "Reward"; }

  /// Grants one reward, whether or not the popup is open. Currency flies to the status bar from `rewardItem`.
  virtual void Claim(GameObject& rewardItem, const RewardData& rewardData);

 private:
  void GrantCurrency(GameObject& rewardItem, const RewardData& reward);

  Ref<RewardRows> _scrollView;
  Ref<Model_StatusBar> _statusBar;
  Ref<ParticleController> _particleController;

  REFLECT(Popup_Reward, Screen, _scrollView, _statusBar, _particleController)
};

}  // namespace menu
