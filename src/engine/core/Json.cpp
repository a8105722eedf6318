/*
 * Parses JSON text into a tree of Json values, writes such a tree back as text and gives typed
 * access to it. Parse drives the library's event parser, which calls JsonReader for each value,
 * key and closing bracket; the reader stamps a value with its file, line and key and hangs it
 * under the innermost open container. A number beyond a double makes the first pass throw, and a
 * fresh reader then reads a copy of the text in which such numbers are null. The typed accessors
 * check the kind and throw a JsonError that says where the value was written.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {
namespace {

/// Walks the text for the parser, which does not count lines for us.
struct LineCountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  reference operator*() const { return *position; }
  LineCountingIterator& operator++() {
    // A line is counted on leaving its first character, as the parser reads one past a number.
    if (wasNewline) ++*line;
    wasNewline = *position++ == '\n';
    return *this;
  }
  bool operator==(const LineCountingIterator& other) const { return position == other.position; }

  const char* position;
  // Points at the reader's own line number, so that copies of the iterator all count in one place.
  int* line;
  bool wasNewline = false;
};

}  // namespace

/// Builds a `Json` from the parser's events.
class JsonReader final : public nlohmann::json::json_sax_t {
 public:
  JsonReader(const char* file, int line) : _file(file), _line(line) {}

  Json Read(std::string_view text) {
    const LineCountingIterator begin{text.data(), &_line};
    const LineCountingIterator end{text.data() + text.size(), &_line};
    // The last two flags demand that nothing follows the value and let comments pass.
    nlohmann::json::sax_parse(begin, end, this, nlohmann::json::input_format_t::json, true, true);
    return std::move(_root);
  }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  // Whole numbers become doubles as well, so those beyond 2^53 may be rounded.
  bool number_integer(number_integer_t value) override { return Add(static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Add(static_cast<double>(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(value); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Add(Json::Map()); }
  bool start_array(std::size_t) override { return Add(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool HasHugeNumber() const { return _hasHugeNumber; }
  bool key(string_t& name) override {
    _key = name;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    constexpr int kNumberOverflow = 406;
    // Must be set before Fail throws, as Parse asks for it while handling the exception.
    _hasHugeNumber = error.id == kNumberOverflow;
    const std::string_view message = error.what();
    // The library puts its own tag and position before the first colon and blank. That part is
    // dropped; a message without one stays whole.
    const auto detail = message.find(": ");
    Fail(detail == std::string_view::npos ? message : message.substr(detail + 2));
  }

 private:
  static constexpr std::size_t kDeepest = 100;

  [[noreturn]] void Fail(std::string_view problem) const {
    throw JsonError(fmt::format("{}:{}: {}", _file, _line, problem));
  }

  bool Add(Json value) {
    value._file = _file;
    value._line = _line;
    // Taking the key also empties it, so that the items of a list carry none.
    value._key = std::exchange(_key, {});
    // Only the innermost container grows, so the pointers in _open stay valid: the vector that
    // holds an open container gets no new entry until that container is closed. A name given twice
    // is kept twice, and Find returns the first.
    Json& placed = _open.empty() ? _root = std::move(value) : _open.back()->_children.emplace_back(std::move(value));
    if (placed.IsArray() || placed.IsMap()) _open.push_back(&placed);
    // The 101st open container fails. This bounds the recursion of DumpTo, which goes one call
    // deeper for each level.
    if (_open.size() > kDeepest) Fail("nested too deeply");
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  const char* _file;
  int _line;
  Json _root;
  std::string _key;
  std::vector<Json*> _open;
  bool _hasHugeNumber = false;
};

namespace {

/// Whether a number, as JSON writes one, is too large for a double. It is read without its decimal point, so that the
/// locale's does not matter.
bool IsTooLarge(std::string_view number) {
  const std::size_t e = std::min(number.find_first_of("eE"), number.size());
  std::string digits;
  long long shift = 0;
  bool isPastPoint = false;
  // For 1.5e400 this collects the digits 15 and a shift of -1. With the exponent added, 15e399 is
  // read, which is infinite.
  for (const char letter : number.substr(0, e)) {
    isPastPoint = isPastPoint || letter == '.';
    if (letter != '.') digits += letter;
    if (letter != '.' && isPastPoint) --shift;
  }
  // Zero stays zero under any exponent, so 0e999 is not too large.
  if (digits.find_first_of("123456789") == std::string::npos) return false;
  if (e < number.size()) {
    std::string_view exponent = number.substr(e + 1);
    // from_chars accepts a minus sign but no plus.
    if (exponent.starts_with('+')) exponent.remove_prefix(1);
    long long power = 0;
    const auto [end, failure] = std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    // An e without digits makes no number; it is left for the parser to refuse.
    if (failure == std::errc::invalid_argument) return false;
    // An exponent past any that a number could be read with.
    constexpr long long kFarthest = 1'000'000;
    // Out here the exponent's sign alone decides: 1e9999999 is too large, 1e-9999999 is not. The
    // limit also keeps the sum below from overflowing.
    if (failure != std::errc() || power > kFarthest || power < -kFarthest) return !exponent.starts_with('-');
    shift += power;
  }
  return std::isinf(std::strtod(fmt::format("{}e{}", digits, shift).c_str(), nullptr));
}

/// `text` with each number that is too large for a double written over by a null of its length, outside texts only.
std::string WithNullForHugeNumbers(std::string_view text) {
  std::string mended(text);
  bool isInText = false;
  for (std::size_t at = 0; at < mended.size(); ++at) {
    const char letter = mended[at];
    if (isInText || letter == '"') {
      // Steps over the escaped character, so that an escaped quote does not end the text.
      if (isInText && letter == '\\') ++at;
      isInText = letter == '"' ? !isInText : isInText;
      continue;
    }
    if (letter != '-' && (letter < '0' || letter > '9')) continue;
    const std::size_t end = std::min(mended.find_first_not_of("+-.0123456789eE", at), mended.size());
    const std::string_view number = std::string_view(mended).substr(at, end - at);
    // The word null needs four characters, and no number that short is too large, 9e99 being the
    // greatest. Blanks fill the rest, so that `end` still marks the same place.
    if (number.size() >= 4 && IsTooLarge(number))
      mended.replace(at, number.size(), fmt::format("{:<{}}", "null", number.size()));
    at = end - 1;
  }
  return mended;
}

}  // namespace

Json Json::Parse(std::string_view text, const char* file, int firstLine) {
  JsonReader reader(file, firstLine);
  try {
    return reader.Read(text);
  } catch (const JsonError&) {
    // Any other fault would only come up again in a second pass.
    if (!reader.HasHugeNumber()) throw;
  }
  // Such a number is JSON all the same, which the parser refuses: read as a null, it costs only what asks for it.
  return JsonReader(file, firstLine).Read(WithNullForHugeNumbers(text));
}

Json Json::Array() {
  Json array;
  array._kind = Kind::Array;
  return array;
}

Json Json::Map() {
  Json map;
  map._kind = Kind::Map;
  return map;
}

std::string Json::Dump() const {
  std::string text;
  DumpTo(text);
  return text;
}

void Json::DumpTo(std::string& text) const {
  if (IsBool()) {
    text += Bool() ? "true" : "false";
  } else if (IsNumber() && std::isfinite(_number)) {
    // Gives the shortest digits that read back as the same double, whatever the locale.
    fmt::format_to(std::back_inserter(text), "{}", _number);
  } else if (IsText()) {
    QuoteTo(text, _text);
  } else if (IsArray() || IsMap()) {
    text += IsMap() ? '{' : '[';
    for (const Json& child : _children) {
      if (&child != _children.data()) text += ',';
      if (IsMap()) {
        QuoteTo(text, child._key);
        text += ':';
      }
      child.DumpTo(text);
    }
    text += IsMap() ? '}' : ']';
  } else {
    text += "null";
  }
}

// Bytes above 127 are negative where char is signed and greater than '~' where it is not, so the
// two tests together catch them on either kind of platform.
void Json::QuoteTo(std::string& text, std::string_view raw) {
  // Nearly every text is printable ASCII, for which the library's writer is slow to set up.
  if (std::any_of(raw.begin(), raw.end(), [](char c) { return c < ' ' || c > '~'; })) {
    text += nlohmann::json(raw).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  text += '"';
  for (const char c : raw) {
    if (c == '"' || c == '\\') text += '\\';
    text += c;
  }
  text += '"';
}

// A member names itself as well, as in: file:3: "speed": expected a number.
void Json::Fail(std::string_view problem) const {
  throw JsonError(_key.empty() ? fmt::format("{}:{}: {}", _file, _line, problem)
                               : fmt::format("{}:{}: \"{}\": {}", _file, _line, _key, problem));
}

void Json::Expect(Kind kind, const char* description) const {
  if (_kind != kind) Fail(fmt::format("expected {}", description));
}

bool Json::Bool() const {
  Expect(Kind::Bool, "true or false");
  return _number != 0;
}

double Json::Number() const {
  Expect(Kind::Number, "a number");
  return _number;
}

int Json::Int() const {
  // Truncation clamps to the range of int, so 2.5 gives 2 and 3e9 gives 2147483647; both differ
  // from the original and fail. The kind is tested too, as true is stored as 1 and would pass.
  const int whole = TruncateToInt(_number);
  if (!IsNumber() || whole != _number) Fail("expected a whole number");
  return whole;
}

const std::string& Json::Text() const {
  Expect(Kind::Text, "a text");
  return _text;
}

const std::vector<Json>& Json::Items() const {
  Expect(Kind::Array, "a list in [ ]");
  return _children;
}

const std::vector<Json>& Json::Members() const {
  Expect(Kind::Map, "fields in { }");
  return _children;
}

// Compares the members one by one, in order. The pointer holds only until the map is changed.
const Json* Json::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  for (const Json& member : _children) {
    if (member._key == key) return &member;
  }
  return nullptr;
}

Json& Json::Append(Json item) {
  Expect(Kind::Array, "a list in [ ]");
  _children.push_back(std::move(item));
  return *this;
}

Json& Json::Set(std::string key, Json value) {
  Expect(Kind::Map, "fields in { }");
  // Looked up before the key is moved away. An existing member is overwritten in its place, so the
  // order stays; a new one goes last.
  const Json* existing = Find(key);
  value._key = std::move(key);
  (existing ? _children[existing - _children.data()] : _children.emplace_back()) = std::move(value);
  return *this;
}

}  // namespace engine
