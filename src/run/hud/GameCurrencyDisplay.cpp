/*
 * Feeds a counter with the sum of the stored currency and the money gained in this run, again at
 * each change while enabled.
 */
#include "foundation/currencies/CurrencyManager.h"
#include "run/core/RunState.h"
#include "run/effects/RewardCounter.h"

namespace run {
namespace {

/// The stored balance together with what the run has gained so far.
class GameCurrencyDisplay final : public Component {
  void OnEnable() override {
    _rewardsInventory->OnMoneyChanged().Subscribe(this, &GameCurrencyDisplay::Refresh);
    // Looked up before the first Refresh, which leaves the counter alone when there is no such
    // currency.
    _currency = CurrencyManager::GetCurrency(_currencyId);
    Refresh();
  }

  void OnDisable() override { _rewardsInventory->OnMoneyChanged().Unsubscribe(this); }

  void Refresh() {
    if (!_currency) return;
    // A sum too large for the type stops at its limit instead of wrapping round.
    _rewardCurrency->SetRewardValue(SaturatingAdd(_currency->GetStoredValue(), _rewardsInventory->GetGainedMoney()));
  }

  Ref<RewardCounter> _rewardCurrency;
  std::string _currencyId;
  Injected<IRewardsInventory> _rewardsInventory;

  Ref<Currency> _currency;

  REFLECT(GameCurrencyDisplay, Component, _rewardCurrency, _currencyId, _rewardsInventory)
};

}  // namespace

REGISTER(GameCurrencyDisplay)

}  // namespace run
