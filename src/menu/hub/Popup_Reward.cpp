/*
 * Grants rewards while the rows that show them are being filled, so everything is paid before the
 * popup opens. Other popups call Claim for their own rows and share the same path. Claim pays
 * experience or currency, then lets the hub, if there is one, catch up with the new values.
 */
#include "menu/hub/Popup_Reward.h"

#include "foundation/helpers/BetterRandom.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/hub/Model_StatusBar.h"
#include "menu/hub/ParticleController.h"
#include "menu/hub/RewardRows.h"
#include "progress/gamedata/GameData.h"

namespace menu {
namespace {

constexpr float kFlyInDelay = 0.1f;

void GrantExperience(int amount) {
  int experience = SaturatingAdd(GameData::Player_Exp(), amount);
  // One grant can cross several levels. At level 3 with 80 experience, a grant of 50 makes 130; if
  // level 4 needs 100, the player reaches it and keeps 30. The loop then tries level 5.
  for (;;) {
    const int next = GameData::Player_Level() + 1;
    const int need = GameData::GetExpForLevel(next);
    // A need of zero or less ends the climb. Without this test such a level would cost nothing and
    // the loop might never end.
    if (need <= 0 || experience < need) break;
    GameData::SetPlayer_Level(next);
    experience -= need;
  }
  GameData::SetPlayer_Exp(experience);
}

}  // namespace

REGISTER(Popup_Reward)

int Popup_Reward::GenerateGearQuality(std::string_view rank) {
  // The position of a weight is the quality it stands for, and each set adds up to 100.
  if (rank == "low") return BetterRandom::Weights({80, 15, 5, 0, 0, 0});
  if (rank == "mid") return BetterRandom::Weights({50, 25, 20, 5, 0, 0});
  if (rank == "high") return BetterRandom::Weights({0, 45, 45, 10, 0, 0});
  return BetterRandom::Weights({100, 0, 0, 0, 0, 0});
}

void Popup_Reward::Show(const std::vector<RewardData>& rewards) {
  _scrollView->Fill(rewards, [this](GameObject& row, const RewardData& reward) { Claim(row, reward); });
  ScreenBaseOf::Show(rewards);
}

void Popup_Reward::Claim(GameObject& rewardItem, const RewardData& rewardData) {
  if (rewardData.Type == RewardType::Exp) GrantExperience(rewardData.Amount);
  if (rewardData.Type == RewardType::Currency) GrantCurrency(rewardItem, rewardData);
  if (IMainMenu* hub = ScreensReferenceManager::GetScreenMainMenu()) {
    hub->SmoothUpdatePlayer();
    hub->RefreshNewIcons();
  }
}

void Popup_Reward::GrantCurrency(GameObject& rewardItem, const RewardData& reward) {
  using Effect = ParticleController::EffectType;
  const bool isCoins = reward.Id == kCoinsId;
  // Currency with any other id is left ungranted, before a balance or an icon is picked for it.
  if (!isCoins && reward.Id != kGemsId) return;
  Currency& currency = isCoins ? *GameData::Currency_Coins() : *GameData::Currency_Gems();
  GameObject* icon = isCoins ? _statusBar->GetCoinsIconTransform() : _statusBar->GetGemsIconTransform();
  // The fly-in comes first: it holds the shown balance where it is.
  _particleController->StartEffect(isCoins ? Effect::Coins : Effect::Gems, &rewardItem, icon, currency.GetValue(),
                                   reward.Amount, kFlyInDelay);
  currency.ChangeValue(reward.Amount);
  GameData::AddQuestValue(isCoins ? "CoinsEarned" : "GemsEarned", reward.Amount);
}

}  // namespace menu
