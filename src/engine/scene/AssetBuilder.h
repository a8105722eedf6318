#pragma once

#include <map>
#include <memory>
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
  /// Null for a file that is missing or is no data asset.
  const DataAsset* FromFile(std::string_view path);
  /// An asset written in place. Without "type" or "extends" it is of the `usual` type.
  const DataAsset& InPlace(const Json& description, const TypeInfo* usual);
  GameObject* TemplateFromFile(std::string_view path);

 private:
  const DataAsset& Build(const Json& description, std::string name, const TypeInfo* usual);

  std::map<const Json*, std::unique_ptr<DataAsset>> _data;
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> _templates;
};

}  // namespace engine
