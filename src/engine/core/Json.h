#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Faulty JSON, or sound JSON that says the wrong thing. The message names the file and the line.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value that keeps its members in order and remembers where it was written. Asking it for a kind that it is
/// not throws a `JsonError` that says what was expected.
class Json {
 public:
  Json() = default;
  Json(bool value) : _kind(Kind::Bool), _number(value) {}
  Json(int value) : Json(static_cast<double>(value)) {}
  Json(double value) : _kind(Kind::Number), _number(value) {}
  Json(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  static Json Array();
  static Json Map();

  /// Comments are allowed. `file` is only quoted in errors and must outlive the value.
  static Json Parse(std::string_view text, const char* file = "", int firstLine = 1);
  /// Compact text. A number that is not finite is written as null.
  std::string Dump() const;
  void DumpTo(std::string& text) const;
  /// Appends `raw` in quotes, with broken UTF-8 replaced.
  static void QuoteTo(std::string& text, std::string_view raw);

  bool IsNull() const { return _kind == Kind::Null; }
  bool IsBool() const { return _kind == Kind::Bool; }
  bool IsNumber() const { return _kind == Kind::Number; }
  bool IsText() const { return _kind == Kind::Text; }
  bool IsArray() const { return _kind == Kind::Array; }
  bool IsMap() const { return _kind == Kind::Map; }

  bool Bool() const;
  double Number() const;
  int Int() const;
  const std::string& Text() const;
  const std::vector<Json>& Items() const;
  /// The values of a map; each knows its `Key`.
  const std::vector<Json>& Members() const;
  const std::string& Key() const { return _key; }
  /// The member of that name; null if there is none or this is no map.
  const Json* Find(std::string_view key) const;

  Json& Append(Json item);
  /// Adds or replaces a member.
  Json& Set(std::string key, Json value);

  const char* File() const { return _file; }
  int Line() const { return _line; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend class JsonReader;
  enum class Kind : char { Null, Bool, Number, Text, Array, Map };

  void Expect(Kind kind, const char* description) const;

  Kind _kind = Kind::Null;
  int _line = 0;
  const char* _file = "";
  double _number = 0;
  std::string _key;
  std::string _text;
  std::vector<Json> _children;
};

}  // namespace engine
