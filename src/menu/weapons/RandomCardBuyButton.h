#pragma once

#include "engine/ui/FlyingParticles.h"
#include "engine/ui/Text.h"
#include "menu/Menu.h"
#include "progress/weapons/WeaponType.h"

namespace menu {

class AttacksUpgradesScreen;
class OBHoldableButton;

struct CardUpgradeParticleReference {
  progress::WeaponType WeaponType = progress::WeaponType::None;
  /// Flies the weapon's new cards to it.
  Ref<FlyingParticles> Particles;

  REFLECT_RECORD(CardUpgradeParticleReference, WeaponType, Particles)
};

/// Sells a few random cards for the unlocked weapons that can still grow. Coins are only ever taken for at least one
/// card, and everything is stored before anything moves on the screen.
class RandomCardBuyButton final : public Component {
 public:
  /// After the cards have been granted.
  Signal<> Bought;

  int Price() const { return _priceBuy; }
  /// No unlocked weapon can use another card.
  bool IsSoldOut() const;
  void Buy();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateButton();
  OrderedMap<WeaponType, int> DrawCards(std::vector<WeaponType> pool) const;
  bool DrawsAnother(int picked) const;
  void GrantCards(WeaponType type, int count);

  Ref<OBHoldableButton> _btnBuy;
  Ref<Text> _priceText;
  Ref<AttacksUpgradesScreen> _screen;
  /// What the purchase brings, and what stands in its place once no weapon can use a card.
  Ref<GameObject> _parentOffer;
  Ref<GameObject> _parentSoldOut;
  int _priceBuy = 80;
  Color defaultTextColor = kWhite;
  Color disabledTextColor{1, 0, 0, 1};
  int _minCards = 1;
  int _maxCards = 5;
  int _sameWeaponMaxCards = 5;
  /// The chance of one more card, less the reduction for each that has been picked.
  float _chanceForExtraCard = 0.5f;
  float _chanceReductionPerCard = 0.05f;
  /// Particles a second for each card.
  int _multipleParticleAmount = 10;
  std::vector<CardUpgradeParticleReference> _particleReferences;

  REFLECT(RandomCardBuyButton, Component, _btnBuy, _priceText, _screen, _parentOffer, _parentSoldOut, _priceBuy,
          defaultTextColor, disabledTextColor, _minCards, _maxCards, _sameWeaponMaxCards, _chanceForExtraCard,
          _chanceReductionPerCard, _multipleParticleAmount, _particleReferences, Buy)
};

}  // namespace menu
