/*
 * Sends balance reads and writes from the static calls to the one provider held in the runtime's
 * slot. That provider keeps them in a saved dictionary; the other implementation here writes one
 * integer preference for each currency instead.
 */
#include "foundation/currencies/DataProvider.h"

namespace foundation {

DataProvider::DataProvider() : _provider(std::make_unique<DataProvider_BetterPrefs>()) {}

int DataProvider::GetValue(const std::string& currencyId) {
  return Runtime::Slot<DataProvider>()._provider->GetValue(currencyId);
}
void DataProvider::SetValue(const std::string& currencyId, int value) {
  Runtime::Slot<DataProvider>()._provider->SetValue(currencyId, value);
}

int DataProvider_BetterPrefs::GetValue(const std::string& currencyId) {
  // Reading an unknown id therefore also writes, so that the lookup below finds an entry.
  if (!_currenciesData.HasKey(currencyId)) SetValue(currencyId, 0);
  return _currenciesData[currencyId];
}
void DataProvider_BetterPrefs::SetValue(const std::string& currencyId, int newValue) {
  _currenciesData.Set(currencyId, newValue);
}

int DataProvider_PlainPrefs::GetValue(const std::string& currencyId) {
  return BetterPrefs::GetInt("Currencies::" + currencyId);
}
void DataProvider_PlainPrefs::SetValue(const std::string& currencyId, int newValue) {
  BetterPrefs::SetInt("Currencies::" + currencyId, newValue);
}

}  // namespace foundation
