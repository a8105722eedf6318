/*
 * Builds the table of currencies at its first use and passes their changes on to those who listen
 * to all of them.
 */
#include "foundation/currencies/CurrencyManager.h"

#include "engine/store/Preferences.h"

namespace foundation {

CurrencyManager::CurrencyManager()
    : _onValueChanged([](const auto& listener) {
        // Greets a new subscriber with each currency in turn, which builds the table if need be.
        for (const auto& entry : Currencies()) listener(*entry.second);
      }) {
  // The displays hear of it only once every collection has been emptied, or they could write an old one back.
  Preferences::Erased().Subscribe(this, [this] {
    Delay(this, 0, [] {
      for (const auto& entry : Currencies()) entry.second->ResetOverride();
    });
  });
}

Currency* CurrencyManager::GetCurrency(std::string_view currencyId) {
  if (currencyId.empty()) return nullptr;
  const auto* currency = Currencies().Find(currencyId);
  return currency ? currency->get() : nullptr;
}

void CurrencyManager::Init() {
  // Put in its slot before it is filled, so a lookup meanwhile does not start `Init` again. With
  // no asset it stays empty and lookups give null.
  Table& table = Runtime::Slot<CurrencyManager>()._currencies.emplace();
  if (!CurrenciesData::GetAllData()) return;
  for (const CurrencyData& data : *CurrenciesData::GetAllData()) {
    if (table.Contains(data.Id)) throw std::runtime_error(fmt::format("Currency ({}) is listed twice", data.Id));
    // Each currency has its own allocation, so pointers to it stay good when the table moves its
    // entries.
    table[data.Id] = std::make_unique<Currency>(data.Id);
  }
}

GreetingSignal<Currency&>& CurrencyManager::OnValueChanged() {
  return Runtime::Slot<CurrencyManager>()._onValueChanged;
}

const CurrencyManager::Table& CurrencyManager::Currencies() {
  const auto& table = Runtime::Slot<CurrencyManager>()._currencies;
  if (!table) Init();
  return *table;
}

void CurrencyManager::TriggerChange(Currency& currency) { OnValueChanged()(currency); }

}  // namespace foundation
