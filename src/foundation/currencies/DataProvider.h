#pragma once

#include "foundation/prefs/LiveDictionary.h"

namespace foundation {

/// Where balances are kept.
class DataProvider {
 public:
  class IProvider {
   public:
    virtual ~IProvider() = default;
    virtual int GetValue(const std::string& currencyId) = 0;
    virtual void SetValue(const std::string& currencyId, int newValue) = 0;
  };

  DataProvider();

  static int GetValue(const std::string& currencyId);
  static void SetValue(const std::string& currencyId, int value);

 private:
  std::unique_ptr<IProvider> _provider;
};

/// All balances in one saved dictionary: the provider in use. The first read of a balance stores 0.
class DataProvider_BetterPrefs final : public DataProvider::IProvider {
 public:
  int GetValue(const std::string& currencyId) override;
  void SetValue(const std::string& currencyId, int newValue) override;

 private:
  BetterPrefsDictionary_Int _currenciesData{"Currencies"};
};

/// Each balance as a plain integer under a key of its own.
class DataProvider_PlainPrefs final : public DataProvider::IProvider {
 public:
  int GetValue(const std::string& currencyId) override;
  void SetValue(const std::string& currencyId, int newValue) override;
};

}  // namespace foundation
