#pragma once

#include "foundation/currencies/CurrenciesData.h"
#include "foundation/helpers/GreetingSignal.h"

namespace foundation {

inline constexpr const char* kCoinsId = "currency.coins";
inline constexpr const char* kGemsId = "currency.gems";
inline constexpr const char* kHeroShardsId = "currency.hero";

/// One balance. An animation may override the amount that is shown; changes are then stored silently until the
/// override ends. Balances saturate, and stop at 0 unless their record allows less.
class Currency final : public Object {
 public:
  /// Throws for an id that is not listed.
  explicit Currency(std::string_view currencyId);

  /// The shown amount, old and new. A new subscriber is called at once with the present amount twice.
  GreetingSignal<int, int> OnValueChanged;

  const std::string& GetId() const { return _currencyData.Id; }
  const Sprite* GetIcon() const { return _currencyData.Icon; }

  /// The shown amount.
  int GetValue() const;
  int GetStoredValue() const;
  std::string ToString() const;

  /// Judges the shown amount, so it suits a button's look. To pay, use `TrySpend`.
  bool CanAfford(int price) const;
  /// Whether both the shown and the stored amount cover the price. An override does not fall as the player spends.
  bool CanSpend(int price) const;
  /// Takes the price if `CanSpend`; otherwise changes nothing.
  [[nodiscard]] bool TrySpend(int price);

  void SetValue(int newValue);
  void ChangeValue(int valueChange);

  void OverrideValue(int newValue);
  /// Announces the stored amount, whether or not it was overridden.
  void ResetOverride();

 private:
  int Clamped(int amount) const;
  void Announce(int oldValue, int newValue);

  CurrencyData _currencyData;
  std::optional<int> _override;
};

}  // namespace foundation
