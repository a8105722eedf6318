/*
 * Derives a balance from the stored amount and an optional override, and announces changes of the
 * amount shown. Changes and payments go to the stored amount, even while an override hides it.
 * Listeners of the currency itself hear of a change before those of the manager.
 */
#include "foundation/currencies/Currency.h"

#include "foundation/currencies/CurrencyManager.h"
#include "foundation/currencies/DataProvider.h"
#include "foundation/helpers/TextHelpers.h"

namespace foundation {

Currency::Currency(std::string_view currencyId)
    : OnValueChanged([this](const auto& listener) { listener(GetValue(), GetValue()); }) {
  const CurrencyData* data = CurrenciesData::GetCurrencyData(currencyId);
  if (!data) throw std::runtime_error(fmt::format("Currency ({}) could not be found", currencyId));
  _currencyData = *data;
}

int Currency::GetValue() const { return _override ? *_override : GetStoredValue(); }
// Clamped on reading too, so a negative amount in the store counts as 0 where the record forbids
// it.
int Currency::GetStoredValue() const { return Clamped(DataProvider::GetValue(GetId())); }
std::string Currency::ToString() const { return TextHelpers::NumberToText(GetValue()); }

bool Currency::CanAfford(int price) const { return GetValue() >= price; }
// With 100 shown and 30 stored, a price of 50 passes `CanAfford` but fails here.
bool Currency::CanSpend(int price) const { return CanAfford(price) && GetStoredValue() >= price; }

bool Currency::TrySpend(int price) {
  if (!CanSpend(price)) return false;
  ChangeValue(SaturatingMultiply(price, -1));
  return true;
}

void Currency::SetValue(int newValue) {
  const int amount = Clamped(newValue);
  const int old = GetValue();
  DataProvider::SetValue(GetId(), amount);
  if (!_override) Announce(old, amount);
}

// Builds on the stored amount: with 10 stored and 50 shown, a change of 5 stores 15.
void Currency::ChangeValue(int valueChange) { SetValue(SaturatingAdd(GetStoredValue(), valueChange)); }

void Currency::OverrideValue(int newValue) {
  const int old = GetValue();
  _override = Clamped(newValue);
  Announce(old, *_override);
}

void Currency::ResetOverride() {
  // Read before the override goes, so that listeners get the amount they last saw as the old one.
  const int old = GetValue();
  _override.reset();
  Announce(old, GetStoredValue());
}

int Currency::Clamped(int amount) const { return _currencyData.AllowNegative ? amount : std::max(amount, 0); }

void Currency::Announce(int oldValue, int newValue) {
  OnValueChanged(oldValue, newValue);
  CurrencyManager::TriggerChange(*this);
}

}  // namespace foundation
