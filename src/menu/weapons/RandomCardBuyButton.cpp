/*
 * Trades coins for a random draw of weapon cards. `Buy` builds the pool of weapons, takes the
 * price, draws a count for each weapon and grants the cards, then has the screen and the button
 * catch up. The pool is worked out afresh for each purchase and each button update, so a weapon
 * that reaches its maximum drops out with no state kept here.
 */
#include "menu/weapons/RandomCardBuyButton.h"

#include "engine/ui/Button.h"
#include "foundation/helpers/BetterRandom.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/IMainMenu.h"
#include "menu/core/OBHoldableButton.h"
#include "menu/weapons/AttacksUpgradesScreen.h"
#include "progress/gamedata/GameData.h"

namespace menu {
namespace {

std::vector<WeaponType> WeaponsThatTakeCards() {
  std::vector<WeaponType> weapons = WeaponDataSO::GetUpgradableUnlockedWeapons();
  std::erase_if(weapons, [](WeaponType type) {
    // A type without data is dropped along with the finished weapons, so it can never be drawn.
    const WeaponDataSO* weapon = WeaponDataSO::NaiveGetWeaponData(type);
    return !weapon || weapon->IsMax();
  });
  return weapons;
}

}  // namespace

REGISTER(RandomCardBuyButton)

bool RandomCardBuyButton::IsSoldOut() const { return WeaponsThatTakeCards().empty(); }

void RandomCardBuyButton::OnEnable() {
  _priceText->SetText(TextHelpers::NumberToText(_priceBuy));
  GameData::Currency_Coins()->OnValueChanged.Subscribe(this, &RandomCardBuyButton::UpdateButton);
}

void RandomCardBuyButton::OnDisable() { GameData::Currency_Coins()->OnValueChanged.Unsubscribe(this); }

void RandomCardBuyButton::UpdateButton() {
  const bool isAffordable = GameData::Currency_Coins()->CanSpend(_priceBuy);
  const bool isSoldOut = IsSoldOut();
  _btnBuy->SetEnabled(isAffordable && !isSoldOut);
  if (Button* look = _btnBuy->Owner().Get<Button>()) look->SetInteractable(isAffordable && !isSoldOut);
  // The colour tells of the coins alone.
  _priceText->SetColor(isAffordable ? defaultTextColor : disabledTextColor);
  _parentOffer->SetActive(!isSoldOut);
  _parentSoldOut->SetActive(isSoldOut);
  // Nothing is left to buy, so no price is shown.
  _btnBuy->Owner().SetActive(!isSoldOut);
}

void RandomCardBuyButton::Buy() {
  std::vector<WeaponType> pool = WeaponsThatTakeCards();
  // The pool is tested before the payment, so no coins go when no weapon takes cards.
  if (pool.empty() || !GameData::Currency_Coins()->TrySpend(_priceBuy)) return;
  Click();
  for (const auto& [type, count] : DrawCards(std::move(pool))) GrantCards(type, count);
  _screen->UpdateDisplay();
  UpdateButton();
  RefreshHubBadges();
  Bought();
}

// A weapon stays in the pool until this purchase holds `_sameWeaponMaxCards` of it. With a cap of
// 2 and two weapons, at most 4 cards come out, even if `_maxCards` is 5.
OrderedMap<WeaponType, int> RandomCardBuyButton::DrawCards(std::vector<WeaponType> pool) const {
  OrderedMap<WeaponType, int> cards;
  for (int picked = 0; !pool.empty() && DrawsAnother(picked); ++picked) {
    const WeaponType card = BetterRandom::RandomElement(pool);
    if (++cards[card] >= _sameWeaponMaxCards) std::erase(pool, card);
  }
  return cards;
}

bool RandomCardBuyButton::DrawsAnother(int picked) const {
  if (picked >= _maxCards) return false;
  if (picked < _minCards) return true;
  // With the default values the second card has a chance of 0.5 - 0.05 * 1 = 0.45 and the fifth
  // 0.3. A larger reduction can take this below zero, which ends the draw.
  const float chance = _chanceForExtraCard - _chanceReductionPerCard * static_cast<float>(picked);
  return chance > 0 && BetterRandom::Chance(chance);
}

void RandomCardBuyButton::GrantCards(WeaponType type, int count) {
  WeaponDataSO::AddWeaponCards(type, count);
  for (const CardUpgradeParticleReference& reference : _particleReferences) {
    // A weapon without an entry here has already been given its cards; it just shows no particles.
    if (reference.WeaponType != type) continue;
    reference.Particles->SetRate(static_cast<float>(count * _multipleParticleAmount));
    reference.Particles->Play();
  }
}

}  // namespace menu
