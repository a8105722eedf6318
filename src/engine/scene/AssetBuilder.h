#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Assets.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Makes and keeps the data assets and templates. Each is on record before its fields are read, so they may refer to
/// one another in a circle.
class AssetBuilder {
 public:
  /// Null for a file that is missing or is no data asset, or whose description is faulty. Faults are logged the first
  /// time only.
  const DataAsset* FromFile(std::string_view path);
  /// The same, but a fault throws a `std::runtime_error` instead of being logged.
  const DataAsset* Require(std::string_view path);
  /// Logs a fault of a content file, or keeps it for `Require`.
  void Report(const JsonError& fault);
  /// An asset written in place. Without "type" or "extends" it is of the `usual` type.
  const DataAsset& InPlace(const Json& description, const TypeInfo* usual);
  GameObject* TemplateFromFile(std::string_view path);

 private:
  const DataAsset& Build(const Json& description, std::string name, const TypeInfo* usual, std::string_view path = {});

  std::map<const Json*, std::unique_ptr<DataAsset>> _data;
  /// The first fault of each file that has one.
  std::map<std::string, std::string, std::less<>> _faults;
  std::set<std::string, std::less<>> _failed;
  /// The file being built, whose faults these are.
  std::string_view _building;
  bool _isRequired = false;
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> _templates;
};

}  // namespace engine
