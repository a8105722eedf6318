/*
 * Keeps typed values in the engine's preferences, with booleans and JSON records under keys that
 * carry their type. A damaged record is rescued in a fixed order: `ReadRescued` sets the text
 * aside, tries a mended form of it, then the last good copy, and at last reads with no record at
 * all. Each candidate is written under the record's key before `read` runs, because `read` is
 * handed no text and has to load it from there.
 */
#include "foundation/prefs/BetterPrefs.h"

#include "engine/store/Preferences.h"

namespace foundation {

void BetterPrefs::SetString(const std::string& key, const std::string& value) { Preferences::SetString(key, value); }
std::string BetterPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Preferences::GetString(key, defaultValue);
}
void BetterPrefs::SetInt(std::string_view key, int value) { Preferences::SetInt(key, value); }
int BetterPrefs::GetInt(std::string_view key, int defaultValue) { return Preferences::GetInt(key, defaultValue); }
void BetterPrefs::SetFloat(std::string_view key, float value) { Preferences::SetFloat(key, value); }
float BetterPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Preferences::GetFloat(key, defaultValue);
}
bool BetterPrefs::HasKey(std::string_view key) { return Preferences::HasKey(key); }
void BetterPrefs::DeleteKey(const std::string& key) { Preferences::DeleteKey(key); }
void BetterPrefs::DeleteAll() { Preferences::DeleteAll(); }

void BetterPrefs::SetBool(const std::string& key, bool value) { SetInt(GetBoolKey(key), value ? 1 : 0); }
bool BetterPrefs::GetBool(const std::string& key, bool defaultValue) {
  // Only a stored 1 is true; any other integer reads as false.
  return GetInt(GetBoolKey(key), defaultValue ? 1 : 0) == 1;
}
bool BetterPrefs::HasBool(const std::string& key) { return HasKey(GetBoolKey(key)); }

void BetterPrefs::SetStruct(const std::string& key, const Json& data, const std::string& type) {
  SetString(GetStructKey(key, type), data.Dump());
}

std::optional<Json> BetterPrefs::GetStruct(const std::string& key, const std::string& type) {
  const std::string text = GetString(GetStructKey(key, type));
  // Empty text counts as no record, not as damage. Other text that is not JSON throws `JsonError`.
  if (text.empty()) return std::nullopt;
  return Json::Parse(text, "the saved text");
}

bool BetterPrefs::HasStruct(const std::string& key, const std::string& type) { return HasKey(GetStructKey(key, type)); }

// `read` can run up to four times, so whatever a failed run leaves behind must not disturb the
// next. Only a `JsonError` starts the rescue; other exceptions pass through to the caller.
BetterPrefs::Source BetterPrefs::ReadRescued(const std::string& key, const std::string& type, Mender mend,
                                             const std::function<void()>& read) {
  std::string damaged;
  try {
    read();
    return Source::AsItStood;
  } catch (const JsonError& fault) {
    damaged = SetAside(key, type, fault);
  }
  const std::string recordKey = GetStructKey(key, type);
  if (const auto mended = Mended(damaged, recordKey, mend)) {
    SetString(recordKey, *mended);
    try {
      read();
      Log::Warning(
          "the saved value '{}' keeps what reads whole of it; the rest is taken from the last good copy of the "
          "save where that has it, or starts empty",
          key);
      return Source::Mended;
    } catch (const JsonError& fault) {
      // Takes the failed text out again, or the final `read` could meet it.
      DeleteKey(recordKey);
      Log::Warning("the saved value '{}' cannot be mended: {}", key, fault.what());
    }
  }
  if (const auto lastGood = Preferences::GetLastGoodString(recordKey); lastGood && !lastGood->empty()) {
    SetString(recordKey, *lastGood);
    try {
      read();
      Log::Warning("the saved value '{}' is taken from the last good copy of the save", key);
      return Source::LastGood;
    } catch (const JsonError& fault) {
      DeleteKey(recordKey);
      Log::Warning("the last good copy of the saved value '{}' is damaged too: {}", key, fault.what());
    }
  }
  Log::Warning("the saved value '{}' starts empty", key);
  // Whichever way led here, the record's key has been deleted. This call is not guarded, so a
  // fault in it reaches the caller.
  read();
  return Source::Nothing;
}

std::optional<std::string> BetterPrefs::Mended(const std::string& damaged, const std::string& recordKey, Mender mend) {
  // Turns a fault into an empty result, so an unreadable last good copy does not stop the mending.
  const auto parse = [](const std::string& text) -> std::optional<Json> {
    try {
      return Json::Parse(text, "the saved text");
    } catch (const JsonError&) {
      return std::nullopt;
    }
  };
  // Where the record is no longer an object, nothing in it can be told from anything else.
  const std::optional<Json> record = parse(damaged);
  if (!record || !record->IsMap()) return std::nullopt;
  const auto lastGoodText = Preferences::GetLastGoodString(recordKey);
  const std::optional<Json> lastGood = lastGoodText ? parse(*lastGoodText) : std::nullopt;
  // The mender gets null where there is no readable last good copy, and may itself give up by
  // returning nothing.
  const std::optional<Json> mended = mend(*record, lastGood ? &*lastGood : nullptr);
  return mended ? std::optional(mended->Dump()) : std::nullopt;
}

std::string BetterPrefs::SetAside(const std::string& key, const std::string& type, const JsonError& fault) {
  Preferences::KeepDamaged();
  const std::string recordKey = GetStructKey(key, type);
  std::string spareKey = recordKey + "::Damaged";
  // Finds a free key, so earlier damaged texts are kept: with "::Damaged" and "::Damaged2" taken,
  // this one goes to "::Damaged3".
  for (int number = 2; HasKey(spareKey); ++number) spareKey = fmt::format("{}::Damaged{}", recordKey, number);
  std::string damaged = GetString(recordKey);
  // Stored before the record is deleted, so the text is under one of the two keys throughout.
  SetString(spareKey, damaged);
  DeleteKey(recordKey);
  Log::Warning("the saved value '{}' is damaged and was set aside: {}", key, fault.what());
  return damaged;
}

std::string BetterPrefs::GetBoolKey(const std::string& key) { return key + NAME_SEPERATOR + DECLERATION_BOOL; }

// The type is part of the key, so records of different types can share a name, and a changed type
// name looks for a different record.
std::string BetterPrefs::GetStructKey(const std::string& key, const std::string& type) {
  return key + NAME_SEPERATOR + DECLERATION_STRCUT + "<" + type + ">";
}

}  // namespace foundation
