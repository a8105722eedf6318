/*
 * Turns saved values into JSON text with a section for each kind, and back. A `Section` doubles as
 * the index of the variant's alternative and of the section's name, so the three orders must
 * change together. `ReadSaveText` is the strict way in, and leaves out single bad values only when
 * given a list for them. `SalvageSaveText` relies on the layout that `WriteSaveText` produces, one
 * entry a line under a heading line, and then tries the text as a whole.
 */
#include "engine/store/SaveText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Json.h"

namespace engine {
namespace {

/// In the order of `SavedValue`'s kinds.
enum Section : std::size_t { kInts, kFloats, kTexts };
constexpr const char* kSectionNames[] = {"ints", "floats", "texts"};
constexpr Section kSections[] = {kInts, kFloats, kTexts};

/// JSON has no numbers for infinity and NaN, so those go by name.
Json EncodeFloat(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return static_cast<double>(value);
}

float DecodeFloat(const Json& json) {
  using Limits = std::numeric_limits<float>;
  if (json.IsText() && json.Text() == "nan") return Limits::quiet_NaN();
  if (json.IsText() && json.Text() == "inf") return Limits::infinity();
  if (json.IsText() && json.Text() == "-inf") return -Limits::infinity();
  // Clamped while still a double, because converting a number beyond a float's range is undefined:
  // 1e39 becomes the largest float, about 3.4e38.
  return static_cast<float>(std::clamp<double>(json.Number(), Limits::lowest(), Limits::max()));
}

void Encode(const SavedValue& value, std::string& text) {
  if (const int* whole = std::get_if<int>(&value)) return Json(*whole).DumpTo(text);
  if (const float* number = std::get_if<float>(&value)) return EncodeFloat(*number).DumpTo(text);
  Json::QuoteTo(text, std::get<std::string>(value));
}

SavedValue Decode(Section section, const Json& json) {
  if (section == kInts) return json.Int();
  if (section == kFloats) return DecodeFloat(json);
  return json.Text();
}

std::optional<Json> TryParse(std::string_view text) {
  try {
    return Json::Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::optional<SavedValue> TryDecode(Section section, const Json& json) {
  try {
    return Decode(section, json);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

void SalvageMembers(Section section, const Json* map, SavedValues& values) {
  if (!map || !map->IsMap()) return;
  for (const Json& member : map->Members()) {
    // A value that fits the current section replaces what is there, while the guesses below only
    // fill a key that is still missing.
    if (auto value = TryDecode(section, member)) values.insert_or_assign(member.Key(), std::move(*value));
    // It may be a section's heading that was lost, so a value of another kind is still better than none.
    for (const Section other : kSections) {
      if (auto value = TryDecode(other, member)) values.emplace(member.Key(), std::move(*value));
    }
  }
}

void SalvageLines(std::string_view text, SavedValues& values) {
  Section section = kInts;
  // A line with no end may have been cut in the middle of a number, so it is left out.
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
    std::string_view line = text.substr(0, end);
    for (const Section next : kSections) {
      if (line.ends_with(fmt::format("\"{}\": {{", kSectionNames[next]))) section = next;
    }
    if (line.ends_with(',')) line.remove_suffix(1);
    // Wrapped in braces, an entry is a small document of its own: `"coins": 12,` becomes
    // `{"coins": 12}`. Headings and closing lines are left with unmatched braces, so they do not
    // parse and are skipped.
    if (const auto entry = TryParse(fmt::format("{{{}}}", line))) SalvageMembers(section, &*entry, values);
  }
}

}  // namespace

std::string WriteSaveText(const SavedValues& values, std::string text) {
  text = "{";
  for (const Section section : kSections) {
    text.append(section == kInts ? "" : ",").append("\n  \"").append(kSectionNames[section]).append("\": {");
    const char* separator = "";
    for (const auto& [key, value] : values) {
      // Each section takes its own pass over the map, so keys stay sorted within it.
      if (value.index() != section) continue;
      Json::QuoteTo(text.append(separator).append("\n    "), key);
      Encode(value, text.append(": "));
      separator = ",";
    }
    text += "\n  }";
  }
  text += "\n}\n";
  return text;
}

SavedValues ReadSaveText(std::string_view text, const char* file, std::vector<DamagedValue>* damage) {
  const Json root = Json::Parse(text, file);
  SavedValues values;
  for (const Section section : kSections) {
    const Json* map = root.Find(kSectionNames[section]);
    // A missing section fails the whole text even when `damage` is given, since there is no single
    // key to blame.
    if (!map) root.Fail(fmt::format("expected \"{}\"", kSectionNames[section]));
    for (const Json& member : map->Members()) {
      try {
        values.insert_or_assign(member.Key(), Decode(section, member));
      } catch (const JsonError& error) {
        if (!damage) throw;
        damage->push_back({member.Key(), error.what()});
      }
    }
  }
  return values;
}

void SalvageSaveText(std::string_view text, SavedValues& values) {
  // The lines go first, then the whole text if it still parses. That second pass finds entries
  // that do not stand on lines of their own: `{"ints": {"a": 1}}` with no line end gives nothing
  // by lines, but gives `a` here.
  SalvageLines(text, values);
  const auto root = TryParse(text);
  if (!root) return;
  for (const Section section : kSections) SalvageMembers(section, root->Find(kSectionNames[section]), values);
}

}  // namespace engine
