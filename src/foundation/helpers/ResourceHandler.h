#pragma once

#include <initializer_list>

#include "foundation/Foundation.h"

namespace foundation {

/// Where resources lie in `content/data`. Folders are lower case, and a leading "Data/" is that folder itself: the
/// file "Stages" is `data/Stages`, the folders "DailyQuests" and "Data/Heroes" are `data/dailyquests` and
/// `data/heroes`.
class ResourcePaths {
 public:
  using List = std::initializer_list<std::string_view>;

  static std::string File(std::string_view resource);
  static std::string Folder(std::string_view resource);
  /// The resources given, or else the one named as the type is.
  static std::vector<std::string> OrTypeName(List resources, const std::type_info& type);
};

/// The one settings asset of a type. Once found it is kept, whatever later callers ask for.
template <class T>
class ResourceHandler {
 public:
  /// The first of the resources that holds a `T`; null if none does.
  static const T* GetItem(ResourcePaths::List folders = {}) {
    const T*& item = Runtime::Slot<ResourceHandler>()._item;
    if (item) return item;
    for (const std::string& resource : ResourcePaths::OrTypeName(folders, typeid(T))) {
      item = Assets::Find<T>(ResourcePaths::File(resource));
      if (item) break;
    }
    return item;
  }

 private:
  const T* _item = nullptr;
};

/// All assets of a type. The first answer is kept, even an empty one.
template <class T>
class ResourcesHandler {
 public:
  /// A resource is the file of that name if there is one, or else the folder, in the order of its paths.
  static const std::vector<const T*>& GetItems(ResourcePaths::List folders = {}) {
    auto& items = Runtime::Slot<ResourcesHandler>()._items;
    if (items) return *items;
    std::vector<const T*> found;
    for (const std::string& resource : ResourcePaths::OrTypeName(folders, typeid(T))) {
      if (const T* file = Assets::Find<T>(ResourcePaths::File(resource))) {
        found.push_back(file);
      } else {
        for (const T* item : Assets::FindAll<T>(ResourcePaths::Folder(resource))) found.push_back(item);
      }
    }
    return items.emplace(std::move(found));
  }

 private:
  std::optional<std::vector<const T*>> _items;
};

}  // namespace foundation
