/*
 * Finds and parses JSON assets on demand and keeps the results in a runtime slot, and lists the
 * paths under which they can be found.
 */
#include "engine/core/ContentFiles.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr std::string_view kEnding = ".json";

struct ParsedFile {
  std::string name;
  // Empty for a file that did not parse.
  std::optional<Json> root;
};

struct ParsedFiles {
  std::map<std::string, ParsedFile, std::less<>> byPath;
};

}  // namespace

const Json* ContentFiles::Find(std::string_view path) {
  auto& files = Runtime::Slot<ParsedFiles>().byPath;
  auto found = files.find(path);
  if (found == files.end()) {
    std::string name = std::string(path).append(kEnding);
    const auto text = Runtime::Host().ReadAsset(name);
    // A missing file leaves no entry, so the next call asks the host again.
    if (!text) return nullptr;
    // The entry goes in before parsing, so a failure is remembered too. Map entries do not move,
    // so pointers handed out earlier survive later loads.
    found = files.emplace(path, ParsedFile{std::move(name), std::nullopt}).first;
    try {
      found->second.root = Json::Parse(*text, found->second.name.c_str());
    } catch (const JsonError& error) {
      Log::Error("{}", error.what());
    }
  }
  return found->second.root ? &*found->second.root : nullptr;
}

std::vector<std::string> ContentFiles::List(std::string_view folder) {
  std::vector<std::string> paths;
  for (const std::string& name : Runtime::Host().ListAssets(folder)) {
    // Other kinds of asset are skipped, and the ending is cut off because `Find` adds it itself.
    if (name.ends_with(kEnding)) paths.push_back(name.substr(0, name.size() - kEnding.size()));
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace engine
