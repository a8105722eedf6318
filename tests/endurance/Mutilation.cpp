/*
 * Makes the damage for the save tests at three depths: raw bytes, the kind of one value, and
 * values that parse but make no sense. `MakeAbsurd` hands text to `Spoil`, whose two overloads
 * call each other: a record held as text is parsed, spoilt member by member and dumped again,
 * however deeply records are nested. Choices are drawn from the caller's `Random`, so their order
 * decides what a seed produces.
 */
#include "endurance/Mutilation.h"

#include <climits>

#include "engine/Engine.h"
#include "engine/core/Json.h"

namespace endurance {

using namespace engine;

namespace {

// The result points into the caller's braced list, which lives only to the end of the full
// expression, so it must be copied or used at once.
template <class T, std::size_t Size>
const T& AnyOf(const T (&choices)[Size], Random& random) {
  return choices[random.Range(0, static_cast<int>(Size))];
}

// Holds both ends of the range and their neighbours, where adding or subtracting one overflows.
// Doubling 1 << 30 is already too much for an int.
int AbsurdNumber(Random& random) {
  return AnyOf({INT_MIN, INT_MIN + 1, -1000, -1, 0, 7, 30, 59, 60, 61, 1000, 70'000, 1 << 30, INT_MAX - 1, INT_MAX},
               random);
}

std::string AbsurdDate(Random& random) {
  return AnyOf({"01/01/0001 12:00:00.000 AM", "12/31/9999 11:59:59.999 PM", "01/01/1970 12:00:00.000 AM",
                "03/11/2026 12:00:00.000 AM", "06/01/2300 01:00:00.000 PM", "02/30/2026 13:61:00.000 XM"},
               random);
}

std::string AbsurdText(Random& random) {
  if (random.Range(0, 12) == 0) return std::string(20'000, 'W');
  return AnyOf({"", " ", "null", "{}", "[]", "-1", "{0}%s", "<color=<b></i>", "\n\xff\xc3", "weapon.", "weapon.Basic",
                "weapon.None", "hero.nobody", "screen.quests", "world.world3"},
               random);
}

Json AbsurdKind(Random& random) {
  return AnyOf({Json(), Json(true), Json(0.5), Json(1e300), Json(-1e300), Json("1"), Json::Array(), Json::Map()},
               random);
}

// Declared ahead because the overload for JSON needs it for records held as text.
std::string Spoil(const std::string& text, Random& random);

/// Mostly keeps the shape, since a record of the wrong shape is set aside and its values never reach the game.
Json Spoil(const Json& json, Random& random) {
  if (random.Range(0, 50) == 0) return AbsurdKind(random);
  if (json.IsMap()) {
    Json map = Json::Map();
    for (const Json& member : json.Members()) {
      if (random.Range(0, 30) != 0) map.Set(member.Key(), Spoil(member, random));
    }
    return map;
  }
  if (json.IsArray()) {
    Json list = Json::Array();
    for (const Json& item : json.Items()) {
      // One item in 25 is written zero to three times. Copies are spoilt separately, so they may
      // differ from each other.
      const int copies = random.Range(0, 25) == 0 ? random.Range(0, 4) : 1;
      for (int copy = 0; copy < copies; ++copy) list.Append(Spoil(item, random));
    }
    return list;
  }
  if (json.IsText()) {
    // Nested records are always entered, but other text changes only one time in ten, which keeps
    // most names and keys valid.
    const bool isRecord = json.Text().starts_with('{');
    return isRecord || random.Range(0, 10) == 0 ? Json(Spoil(json.Text(), random)) : json;
  }
  // Half of what is left stays. Of the rest, a flag is flipped, and a null or a fraction becomes a
  // whole number too.
  if (random.Range(0, 2) == 0) return json;
  return json.IsBool() ? Json(!json.Bool()) : Json(AbsurdNumber(random));
}

std::string Spoil(const std::string& text, Random& random) {
  if (random.Range(0, 10) == 0) return DamageBytes(text, random);
  // Text that opens with a brace must be valid JSON here, or the parser throws.
  if (text.starts_with('{')) return Spoil(Json::Parse(text), random).Dump();
  return text.ends_with(" AM") || text.ends_with(" PM") ? AbsurdDate(random) : AbsurdText(random);
}

}  // namespace

std::string DamageBytes(std::string text, Random& random) {
  // The length drawn is below the full one, so a cut loses at least the last byte.
  if (random.Range(0, 3) == 0) return text.substr(0, random.Range(0, Count(text)));
  for (int wounds = random.Range(1, 8); wounds > 0 && !text.empty(); --wounds) {
    const int at = random.Range(0, Count(text));
    const int length = random.Range(1, 40);
    const char byte = static_cast<char>(random.Range(0, 256));
    // Removing nothing and inserting the copied stretch repeats it: "abcdef" at 2 with length 3
    // becomes "abcdecdef". A stretch that runs past the end is clipped.
    text.replace(at, AnyOf({0, 1, length}, random),
                 AnyOf<std::string>({"", {byte}, std::string(length, '\0'), text.substr(at, length)}, random));
  }
  return text;
}

// The key must have its line in `text`, as the start is counted from there. A comma at the end
// stays outside the replaced part, so the JSON remains valid: 12, turns into "7", with its comma.
std::string WrongKind(std::string text, const std::string& key, const SavedValue& value) {
  const std::string line = fmt::format("\n    {}: ", Json(key).Dump());
  const std::size_t start = text.find(line) + line.size();
  std::size_t end = text.find('\n', start);
  if (text[end - 1] == ',') --end;
  const char* wrong = std::holds_alternative<int>(value) ? "\"7\"" : std::holds_alternative<float>(value) ? "[]" : "7";
  return text.replace(start, end - start, wrong);
}

SavedValues MakeAbsurd(SavedValues values, float share, Random& random) {
  SavedValues spoilt;
  for (auto& [key, value] : values) {
    if (random.Value() < share) {
      // Of 20 rolls, one drops the value, one replaces it whatever its kind, and 18 spoil it by
      // kind. A float also ends up as a whole number there.
      const int roll = random.Range(0, 20);
      if (roll == 0) continue;
      if (roll == 1) {
        value = AnyOf<SavedValue>({1, NAN, INFINITY, "1"}, random);
      } else if (const auto* text = std::get_if<std::string>(&value)) {
        value = Spoil(*text, random);
      } else {
        value = AbsurdNumber(random);
      }
    }
    spoilt.emplace(key, std::move(value));
  }
  return spoilt;
}

}  // namespace endurance
