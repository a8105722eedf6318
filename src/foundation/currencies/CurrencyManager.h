#pragma once

#include "foundation/currencies/Currency.h"

namespace foundation {

/// Holds one `Currency` for each listed id. They last as long as the runtime, so subscriptions outlive scene changes.
class CurrencyManager final : public Object {
 public:
  /// Null for an id that is not listed.
  static Currency* GetCurrency(std::string_view currencyId);
  /// Builds the table anew, which ends the old currencies. The first lookup does it.
  static void Init();

  /// A change of any currency. A new subscriber is called at once for each.
  static GreetingSignal<Currency&>& OnValueChanged();

 private:
  friend class Currency;
  friend class engine::Runtime;
  using Table = OrderedMap<std::string, std::unique_ptr<Currency>>;

  CurrencyManager();
  static const Table& Currencies();
  static void TriggerChange(Currency& currency);

  std::optional<Table> _currencies;
  GreetingSignal<Currency&> _onValueChanged;
};

}  // namespace foundation
