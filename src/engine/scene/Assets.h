#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {

class GameObject;

/// A table or settings record from `content/data`. It lives as long as the runtime, so plain pointers to it are safe.
class DataAsset : public Object {
 public:
  /// Its file's name; for one written in place, its "name" or else its type's.
  const std::string& Name() const { return _assetName; }

  REFLECT_RECORD(DataAsset)

 private:
  friend class AssetBuilder;
  std::string _assetName;
};

/// Data assets and templates by their path in `content/`, without ending. Each is loaded once.
class Assets {
 public:
  /// Null if there is no such file or it holds another type.
  template <class T>
  static const T* Find(std::string_view path) {
    return dynamic_cast<const T*>(FindData(path));
  }
  /// Every `T` under a folder, in the order of their paths.
  template <class T>
  static std::vector<const T*> FindAll(std::string_view folder) {
    std::vector<const T*> matches;
    for (const DataAsset* asset : FindAllData(folder)) {
      if (const T* match = dynamic_cast<const T*>(asset)) matches.push_back(match);
    }
    return matches;
  }
  /// A template is a tree outside every scene, whose hooks never run. Null if there is no such file.
  static GameObject* FindTemplate(std::string_view path);

 private:
  static const DataAsset* FindData(std::string_view path);
  static std::vector<const DataAsset*> FindAllData(std::string_view folder);
};

}  // namespace engine
