#pragma once

#include "foundation/prefs/Wrappers.h"

namespace foundation {

/// The game's only road to the preference store. Texts and numbers are kept under the caller's key; booleans and
/// records under that key with a marker, so one key can hold one value of each. Reading writes nothing, and a record
/// whose text is damaged throws a `JsonError`.
class BetterPrefs {
 public:
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  /// These two take the store's key as it is, so they do not see a boolean or a record.
  static bool HasKey(std::string_view key);
  static void DeleteKey(const std::string& key);

  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key, bool defaultValue = false);
  static bool HasBool(const std::string& key);

  /// Records whose type is known only at run time, by its stored name.
  static void SetStruct(const std::string& key, const Json& data, const std::string& type);
  static std::optional<Json> GetStruct(const std::string& key, const std::string& type);
  static bool HasStruct(const std::string& key, const std::string& type);

  template <class T>
  static void SetStruct(const std::string& key, const T& data) {
    SetStruct(key, Stored<T>::Write(data), Stored<T>::Name());
  }
  /// With nothing stored, a default `T`.
  template <class T>
  static T GetStruct(const std::string& key) {
    const std::optional<Json> json = GetStruct(key, Stored<T>::Name());
    return json ? Stored<T>::Read(*json) : T{};
  }
  template <class T>
  static bool HasStruct(const std::string& key) {
    return HasStruct(key, Stored<T>::Name());
  }

  template <class T>
  static void SetList(const std::string& key, const std::vector<T>& value) {
    SetStruct(key, ArrayWrapper<T>{value});
  }
  template <class T>
  static std::optional<std::vector<T>> GetList(const std::string& key) {
    return GetStruct<ArrayWrapper<T>>(key).data;
  }
  template <class T>
  static bool HasList(const std::string& key) {
    return HasStruct<ArrayWrapper<T>>(key);
  }

  /// An array is stored as a list is, so each reads what the other wrote.
  template <class T, std::size_t Size>
  static void SetArray(const std::string& key, const std::array<T, Size>& value) {
    SetList(key, std::vector<T>(value.begin(), value.end()));
  }
  template <class T>
  static std::optional<std::vector<T>> GetArray(const std::string& key) {
    return GetList<T>(key);
  }
  template <class T>
  static bool HasArray(const std::string& key) {
    return HasList<T>(key);
  }

  template <class TKey, class TValue>
  static void SetDictionary(const std::string& key, const OrderedMap<TKey, TValue>& value) {
    SetStruct(key, DictionaryWrapper<TKey, TValue>(value));
  }
  template <class TKey, class TValue>
  static std::optional<OrderedMap<TKey, TValue>> GetDictionary(const std::string& key) {
    return GetStruct<DictionaryWrapper<TKey, TValue>>(key).ToDictionary();
  }
  template <class TKey, class TValue>
  static bool HasDictionary(const std::string& key) {
    return HasStruct<DictionaryWrapper<TKey, TValue>>(key);
  }

  /// How a record's damaged JSON is mended, given the same record in the last good copy of the save: `Stored<T>::Mend`.
  using Mender = std::optional<Json> (*)(const Json& damaged, const Json* lastGood);

  /// Calls `read`, which reads the record and throws a `JsonError` if its text is damaged. Damaged text is copied to
  /// the record's key followed by "::Damaged" (and a number, if that is taken), where it can still be rescued, and the
  /// save as it was loaded is copied aside. A record that still reads as JSON of its shape keeps each member that reads
  /// whole; the others are taken from the same record in the last good copy of the save where that has them whole, and
  /// otherwise take their defaults. Any other record is taken whole from the last good copy if that has it whole, and
  /// otherwise left out. Then `read` is called again. Either way the last good copy is kept as it is for the rest of
  /// this run. Gives where what was read came from.
  enum class Source { AsItStood, Mended, LastGood, Nothing };
  static Source ReadRescued(const std::string& key, const std::string& type, Mender mend,
                            const std::function<void()>& read);
  template <class T>
  static Source ReadRescued(const std::string& key, const std::function<void()>& read) {
    return ReadRescued(key, Stored<T>::Name(), &Stored<T>::Mend, read);
  }

  /// Erases the whole save. Live collections, and so the balances, are emptied with it.
  static void DeleteAll();

 private:
  static constexpr const char* NAME_SEPERATOR = "|~*~|";
  static constexpr const char* DECLERATION_BOOL = "B";
  static constexpr const char* DECLERATION_STRCUT = "S";

  /// Moves the damaged text aside, and gives it.
  static std::string SetAside(const std::string& key, const std::string& type, const JsonError& fault);
  static std::optional<std::string> Mended(const std::string& damaged, const std::string& recordKey, Mender mend);
  static std::string GetBoolKey(const std::string& key);
  static std::string GetStructKey(const std::string& key, const std::string& type);
};

}  // namespace foundation
