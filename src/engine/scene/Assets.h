#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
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
  /// Its file's path, such as "data/weapons/Uzi", for messages; for one written in place, its name.
  const std::string& Path() const { return _assetPath.empty() ? _assetName : _assetPath; }

  REFLECT_RECORD(DataAsset)

 private:
  friend class AssetBuilder;
  std::string _assetName;
  std::string _assetPath;
};

/// Data assets and templates by their path in `content/`, without ending. Each is loaded once.
class Assets {
 public:
  /// Null if there is no such file or it holds another type. A fault in the file is logged once, and the asset holds
  /// what could be read of it.
  template <class T>
  static const T* Find(std::string_view path) {
    return dynamic_cast<const T*>(FindData(path));
  }
  /// For a table that the game cannot do without: the asset if it loads whole, or else a `std::runtime_error` that
  /// says why, in place of the logged fault.
  template <class T>
  static const T& Require(std::string_view path) {
    const T* asset = dynamic_cast<const T*>(RequireData(path));
    if (!asset) FailRequired(path, typeid(T));
    return *asset;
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
  static const DataAsset* RequireData(std::string_view path);
  [[noreturn]] static void FailRequired(std::string_view path, const std::type_info& type);
  static std::vector<const DataAsset*> FindAllData(std::string_view folder);
};

}  // namespace engine
