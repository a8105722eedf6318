/*
 * Plays the menus between runs by tapping what a player would tap. After a run, ReturnFromRun
 * leads back to the hub, Spend empties the purse, and StartRun enters the next run. Purchases are
 * judged by how the stored coins, gems and skill index change, not by what a screen says, and the
 * gem totals add up over the whole campaign.
 */
#include "campaign/MenuPlayer.h"

#include "foundation/app/LevelLoader.h"
#include "menu/hub/MilestoneProgressionUI.h"
#include "menu/shop/ShopProducts.h"
#include "menu/skills/SkillTreeUpgradeButton.h"
#include "progress/features/FeaturesSettings.h"
#include "progress/gamedata/GameData.h"
#include "progress/skills/SkillTreeManager.h"

namespace campaign {

using namespace menu;

namespace {

int Coins() { return GameData::Currency_Coins()->GetStoredValue(); }
int Gems() { return GameData::Currency_Gems()->GetStoredValue(); }

}  // namespace

// A win moves the hub on to the next stage, so it steps back to open the chests of the stage just
// won, then forward again. After a loss it is already on the right stage.
void MenuPlayer::ReturnFromRun(bool isWon) {
  _game.Run(3);
  _game.Tap(isWon ? "WinScreen/Continue" : "LoseScreen/Continue");
  _game.EnterMenu();
  DismissPopups();
  if (isWon) _game.Tap("Hub/Previous");
  OpenChests();
  if (isWon) _game.Tap("Hub/Next");
}

// The order matters: skills have first call on the gems, and the coins bought with the rest can go
// on cards in the same visit. Coin packs are not counted as purchases.
int MenuPlayer::Spend() {
  int purchases = LearnSkills();
  BuyCoins();
  purchases += BuyCards();
  _game.Tap("TabBar/Play");
  return purchases;
}

void MenuPlayer::StartRun() {
  DismissPopups();
  _game.Tap("Hub/Battle");
  _game.Until("the game scene", [] { return Scenes::IsLoaded(foundation::kGameScene); });
  _game.WaitForFade();
}

// Each round waits first and looks afterwards, so a popup that comes during the wait is still
// caught. Two popups that close at one Back each take three rounds, about nine seconds at the
// default.
void MenuPlayer::DismissPopups(double quietSeconds) {
  const GameObject& layer = _game.Find("MenuCanvas/Popups");
  _game.Until(
      "the last popup",
      [&] {
        _game.Run(quietSeconds);
        const auto& popups = layer.Children();
        if (std::none_of(popups.begin(), popups.end(), [](const auto& popup) { return popup->IsActiveSelf(); }))
          return true;
        _game.Back();
        return false;
      },
      60);
}

void MenuPlayer::OpenChests() {
  for (const char* chest : {"Hub/Chest1", "Hub/Chest2", "Hub/Chest3"}) {
    if (_game.Find<MilestoneProgressionUI>(chest).State() != MilestoneProgressionUI::MilestoneState::Reached) continue;
    _game.Tap(chest);
    DismissPopups();
  }
}

void MenuPlayer::BuyCoins() {
  const SkillTreeManager& skills = *SkillTreeManager::Instance();
  const bool isTreeDone = GameData::SkillTreeIndex() >= Count(skills.GetUpgrades()->Upgrades());
  // A finished tree has no next upgrade to ask the price of, so nothing is kept. Otherwise, with
  // 100 gems and a next skill at 30, a pack may cost at most 70.
  const int kept = isTreeDone ? 0 : skills.GetCurrentSkillTreeUpgrade().Price;
  const auto dearest = [kept] {
    for (int pack = 5; pack >= 1; --pack) {
      if (ShopProduct::Find(fmt::format("products.coins.pack{}", pack))->Gems <= Gems() - kept) return pack;
    }
    return 0;
  };
  if (dearest() == 0) return;
  _game.Tap("StatusBar/Coins");
  _game.Run(0.5);
  for (int pack = dearest(); pack > 0; pack = dearest()) {
    const int coins = Coins();
    const int gems = Gems();
    _game.Tap(fmt::format("CoinShop/Pack{}/Buy", pack));
    _game.Run(0.5);
    _game.Tap("PaidActionPopup/Gems");
    DismissPopups(1);
    _coinsFromGems += Coins() - coins;
    _gemsSpent += gems - Gems();
  }
  _game.Tap("CoinShop/Header/Back");
  _game.Run(0.5);
}

int MenuPlayer::BuyCards() {
  _game.Tap("TabBar/Weapons");
  for (int bought = 0;; ++bought) {
    const int coins = Coins();
    // It goes once every card is bought.
    if (!_game.IsShown("WeaponsScreen/Buy")) return bought;
    _game.Tap("WeaponsScreen/Buy");
    DismissPopups(1);
    // Unchanged coins mean that the tap bought nothing, so it is not counted.
    if (Coins() == coins) return bought;
  }
}

int MenuPlayer::LearnSkills() {
  if (!FeaturesSettings::CanUseFeature("screen.skilltree")) return 0;
  _game.Tap("TabBar/Skills");
  const int known = GameData::SkillTreeIndex();
  const int gems = Gems();
  // IsNext is asked afresh at each node, so one pass can learn several skills in a row.
  for (const auto* node : _game.Find("SkillsScreen").GetAllInChildren<SkillTreeUpgradeButton>()) {
    if (!node->IsNext() || !SkillTreeManager::Instance()->IsUpgradeAvailable()) continue;
    // The tab scrolls to the next node as it opens, not as one node after another is learned; near the top of the climb
    // the next one was left where no tap reached it. Opening the tab again brings it into view.
    if (GameData::SkillTreeIndex() > known) {
      _game.Tap("TabBar/Play");
      _game.Tap("TabBar/Skills");
    }
    _game.Tap(*node);
    _game.Tap("SkillsScreen/Learn");
  }
  _gemsSpent += gems - Gems();
  return GameData::SkillTreeIndex() - known;
}

}  // namespace campaign
