#include "campaign/MenuPlayer.h"

#include "foundation/app/LevelLoader.h"
#include "menu/hub/MilestoneProgressionUI.h"
#include "menu/skills/SkillTreeUpgradeButton.h"
#include "progress/features/FeaturesSettings.h"
#include "progress/gamedata/GameData.h"
#include "progress/skills/SkillTreeManager.h"

namespace campaign {

using namespace menu;

namespace {

int Coins() { return GameData::Currency_Coins()->GetStoredValue(); }

}  // namespace

void MenuPlayer::ReturnFromRun(bool isWon) {
  _game.Run(3);
  _game.Tap(isWon ? "WinScreen/Continue" : "LoseScreen/Continue");
  _game.EnterMenu();
  DismissPopups();
  if (isWon) _game.Tap("Hub/Previous");
  OpenChests();
  if (isWon) _game.Tap("Hub/Next");
}

int MenuPlayer::Spend() {
  const int purchases = BuyCards() + LearnSkills();
  _game.Tap("TabBar/Play");
  return purchases;
}

void MenuPlayer::StartRun() {
  DismissPopups();
  _game.Tap("Hub/Battle");
  _game.Until("the game scene", [] { return Scenes::IsLoaded(foundation::kGameScene); });
  _game.WaitForFade();
}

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

int MenuPlayer::BuyCards() {
  _game.Tap("TabBar/Weapons");
  for (int bought = 0;; ++bought) {
    const int coins = Coins();
    _game.Tap("WeaponsScreen/Buy");
    DismissPopups(1);
    if (Coins() == coins) return bought;
  }
}

int MenuPlayer::LearnSkills() {
  if (!FeaturesSettings::CanUseFeature("screen.skilltree")) return 0;
  _game.Tap("TabBar/Skills");
  const int known = GameData::SkillTreeIndex();
  for (const auto* node : _game.Find("SkillsScreen").GetAllInChildren<SkillTreeUpgradeButton>()) {
    if (!node->IsNext() || !SkillTreeManager::Instance()->IsUpgradeAvailable()) continue;
    _game.Tap(*node);
    _game.Tap("SkillsScreen/Learn");
  }
  return GameData::SkillTreeIndex() - known;
}

}  // namespace campaign
