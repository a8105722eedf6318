/*
 * Finds the currencies' asset and searches its records by id, one after the other.
 */
#include "foundation/currencies/CurrenciesData.h"

#include "foundation/helpers/ResourceHandler.h"

namespace foundation {

REGISTER(CurrenciesData)

const CurrenciesData* CurrenciesData::GetFile() { return ResourceHandler<CurrenciesData>::GetItem({"CurrenciesData"}); }

const std::vector<CurrencyData>* CurrenciesData::GetAllData() {
  const CurrenciesData* file = GetFile();
  return file ? &file->Currencies : nullptr;
}

const CurrencyData* CurrenciesData::GetCurrencyData(std::string_view currencyId) {
  if (!GetFile()) return nullptr;
  for (const CurrencyData& currency : *GetAllData()) {
    // This points into the asset's own vector, so it holds only while that vector is unchanged.
    // `Currency` copies the record instead.
    if (currency.Id == currencyId) return &currency;
  }
  return nullptr;
}

}  // namespace foundation
