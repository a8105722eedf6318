/*
 * Turns resource names into paths under `data`, lowering the folder part and keeping the case of
 * the file name.
 */
#include "foundation/helpers/ResourceHandler.h"

#include "foundation/helpers/TextHelpers.h"

namespace foundation {

std::string ResourcePaths::File(std::string_view resource) {
  const std::size_t slash = resource.rfind('/');
  if (slash == std::string_view::npos) return fmt::format("data/{}", resource);
  // "Data/Heroes/Knight" is split before its last slash and gives "data/heroes" and "/Knight".
  return fmt::format("{}{}", Folder(resource.substr(0, slash)), resource.substr(slash));
}

std::string ResourcePaths::Folder(std::string_view resource) {
  const std::string folder = TextHelpers::ToLower(resource);
  // The slash in the test matters: "Database" is a folder of its own and becomes "data/database".
  return folder == "data" || folder.starts_with("data/") ? folder : "data/" + folder;
}

std::vector<std::string> ResourcePaths::OrTypeName(List resources, const std::type_info& type) {
  if (resources.size() > 0) return {resources.begin(), resources.end()};
  const TypeInfo* registered = Types::Find(type);
  if (!registered) throw std::logic_error(ReadableTypeName(type.name()) + " is not registered");
  return {std::string(registered->name)};
}

}  // namespace foundation
