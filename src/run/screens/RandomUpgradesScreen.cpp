/*
 * Deals upgrade cards when the screen is shown, applies the choice and closes after a delay.
 * `Show` builds the pools and deals from them, and `Reroll` deals again from the same pools. A
 * pressed card and the claim-all video both go through `StartHide`, which marks the choice as made
 * and schedules `Hide`, and then through `ApplyUpgrade`. `_isUpgradeSelected` ties these steps
 * together, so it has to be cleared at each opening.
 */
#include "run/screens/RandomUpgradesScreen.h"

#include "engine/ui/Text.h"
#include "foundation/app/HapticsManager.h"
#include "foundation/helpers/BetterRandom.h"
#include "foundation/publisher/AdUtils.h"
#include "progress/gamedata/GameData.h"
#include "run/screens/RandomUpgradeButton.h"

namespace run {

REGISTER(RandomUpgradesScreen)

bool RandomUpgradesScreen::IsOpenOrJustClosed() const {
  // With a grace period of 1, a screen closed at 20.0 still counts until 21.0. Before the first
  // close there is no time to compare.
  return IsVisible() || (_closeTime && Time::Now() - *_closeTime < _inputGracePeriodOnClose);
}

void RandomUpgradesScreen::OpenWithDelay() {
  Delay(this, _delayShow, [this] { TryShow(); });
}

void RandomUpgradesScreen::Open(bool isInstantly) { isInstantly ? OpenInstantly() : OpenWithDelay(); }

template <class Config>
bool RandomUpgradesScreen::IsDue(const Config& config) const {
  // With the default claim-all config this holds from stage 2 on, at levels 4, 8, 12 and so on.
  return ToShowConfigFeature(config, GameData::Stage_Current(), _experienceManager->CurrentLevel());
}

void RandomUpgradesScreen::Show() {
  CreatePools();
  Deal();
  if (_dealt.empty()) return PassEmptyDeal();
  // Left set from the last show, this would make `StartHide` return early and the screen would not
  // schedule its closing.
  _isUpgradeSelected = false;
  _txtTitle->SetText(_experienceManager->IsLevelUpPending() ? "LEVEL UP!" : "POWER UP!");
  ScreenOpened();
  BaseGameScreen::Show();
}

void RandomUpgradesScreen::OnEnable() {
  for (const auto& card : _buttons) card->Clicked.Subscribe(this, &RandomUpgradesScreen::OnUpgradeSelected);
  _soundManager->PlaySound(GameSoundType::UpgradeScreenShow);
  HapticsManager::Success();

  _btnClaimAll->SetActive(IsDue(*_configClaimAll));
  if (_btnClaimAll->IsActiveSelf()) Marlinth::OnRewardedVideoButtonShown(REWARDED_TYPE);
}

void RandomUpgradesScreen::OnDisable() {
  for (const auto& card : _buttons) card->Clicked.Unsubscribe(this);
}

void RandomUpgradesScreen::CreatePools() {
  _upgradesPool = _upgradeManager->CreatePool();
  // While the feature is not due the pool stays empty, and `Deal` then swaps no powerful card in.
  _upgradesPowerfulPool = IsDue(*_configPowerfulUpgrades) ? _upgradeManager->CreatePowerfulPool() : UpgradeList();
}

void RandomUpgradesScreen::Deal() {
  UpgradeList offers = _upgradeManager->PickRandomUpgrades(kOffers, _upgradesPool);
  // A powerful card never stands alone: without a video there would be no way on.
  if (offers.size() > 1 && !_upgradesPowerfulPool.empty()) {
    const UpgradeList powerful = _upgradeManager->PickRandomUpgrades(1, _upgradesPowerfulPool);
    // The powerful card replaces an offer, so the number of cards stays the same.
    if (!powerful.empty()) offers[BetterRandom::Range(0, Count(offers))] = powerful.front();
  }

  _dealt.clear();
  for (const auto& card : _buttons) {
    card->Owner().SetActive(false);
    // The size of `_dealt` is also the index of the next offer. With two offers and three cards,
    // the third is hidden and gets none, which is why the loop goes on instead of breaking off.
    if (_dealt.size() == offers.size()) continue;
    card->Init(*offers[_dealt.size()]);
    _dealt.push_back(card);
  }
}

void RandomUpgradesScreen::Reroll() {
  if (IsVisible() && !_isUpgradeSelected) Deal();
}

void RandomUpgradesScreen::OnUpgradeSelected(RandomUpgradeButton& card) {
  if (_hideUnselectedUpgradesAfterSelect) {
    if (_isUpgradeSelected) return;
    for (const auto& other : _dealt) {
      if (other.Get() != &card) other->SetDeselected();
    }
  }
  StartHide();
  ApplyUpgrade(card);
}

void RandomUpgradesScreen::WatchRvToClaimAll() {
  if (_isUpgradeSelected) return;
  // An answer that outlasts this show must not take the cards of the next.
  const auto onAnswer = [this, life = Owner().Life()](bool isWatched) {
    if (isWatched && life == Owner().Life() && !_isUpgradeSelected) ClaimAll();
  };
  AdUtils::ShowRv(Owned(this, onAnswer), REWARDED_TYPE);
}

void RandomUpgradesScreen::ClaimAll() {
  StartHide();
  for (const auto& card : _dealt) ApplyUpgrade(*card);
}

void RandomUpgradesScreen::ApplyUpgrade(RandomUpgradeButton& card) {
  card.SetSelected();
  _upgradeManager->AddUpgrade(card.Data());
}

void RandomUpgradesScreen::StartHide() {
  // A further choice finds the flag set and does not restart the delay: with a delay of 1 second,
  // choices at 0 and 0.6 still close the screen at 1.
  if (std::exchange(_isUpgradeSelected, true)) return;
  // No video is offered, or played, for what can no longer be had.
  _btnClaimAll->SetActive(false);
  for (const auto& card : _dealt) card->SetInteractable(!_hideUnselectedUpgradesAfterSelect);
  _closing = Delay(this, _delayHide, [this] { Hide(); });
}

// Nobody sees a deal with no cards, so it neither opens nor closes the screen, nor holds a lifted finger back: it only
// confirms the level and gives the queue its turn back.
void RandomUpgradesScreen::PassEmptyDeal() {
  _experienceManager->ApplyLevelUp();
  BaseGameScreen::Hide();
}

void RandomUpgradesScreen::Hide() {
  // A direct call may come before the delay has run out; the pending job would then hide the next
  // show.
  _closing.Cancel();
  _closeTime = Time::Now();
  _experienceManager->ApplyLevelUp();
  for (const auto& card : _buttons) card->Owner().SetActive(false);
  ScreenClosed();
  BaseGameScreen::Hide();
}

}  // namespace run
