/*
 * Passes each storage call on to the page's file object by method name. File names are copied into
 * strings, while written bytes go over as a view of the program's memory, which spares a copy on
 * this side.
 */
#include "platform/web/BrowserStorage.h"

#include "platform/web/Values.h"

namespace platform {

using emscripten::val;

std::optional<std::string> BrowserStorage::Read(std::string_view name) {
  return BytesOf(_files.call<val>("read", std::string(name)));
}

std::size_t BrowserStorage::Size(std::string_view name) { return _files.call<std::size_t>("size", std::string(name)); }

bool BrowserStorage::Rename(std::string_view from, std::string_view to) {
  return _files.call<bool>("rename", std::string(from), std::string(to));
}

void BrowserStorage::Write(std::string_view name, std::string_view bytes) {
  _files.call<void>("write", std::string(name), ViewOf(bytes));
}

void BrowserStorage::Append(std::string_view name, std::string_view bytes) {
  _files.call<void>("append", std::string(name), ViewOf(bytes));
}

std::optional<std::string> BrowserStorage::TakeFailure(std::string_view name) {
  // The flag is asked without a name, so the string and the call are spared while it is down.
  if (!_files["hasFailures"].as<bool>()) return std::nullopt;
  return BytesOf(_files.call<val>("takeFailure", std::string(name)));
}

void BrowserStorage::Flush() { _files.call<void>("flush"); }

}  // namespace platform
