#pragma once

#include "engine/graphics/Sprite.h"
#include "foundation/Foundation.h"

namespace foundation {

struct CurrencyData {
  std::string Id;
  std::string Name;
  const Sprite* Icon = nullptr;
  bool AllowNegative = false;

  REFLECT_RECORD(CurrencyData, Id, Name, Icon, AllowNegative)
};

/// The currencies that exist. Their ids are unique.
class CurrenciesData final : public DataAsset {
 public:
  /// Each of these gives null if the asset is missing.
  static const CurrenciesData* GetFile();
  static const std::vector<CurrencyData>* GetAllData();
  static const CurrencyData* GetCurrencyData(std::string_view currencyId);

  std::vector<CurrencyData> Currencies;

  REFLECT(CurrenciesData, DataAsset, Currencies)
};

}  // namespace foundation
