/*
 * Implements the engine's storage interface over one handle to a page object, with no cache of its
 * own. What Read gives is a copy that the caller keeps; the bytes for Write and Append are only
 * lent for the call.
 */
#pragma once

#include <emscripten/val.h>

#include "engine/store/Storage.h"

namespace platform {

/// The player's files, as the page keeps them (`page/files.js`).
class BrowserStorage final : public engine::Storage {
 public:
  explicit BrowserStorage(emscripten::val files) : _files(std::move(files)) {}

  std::optional<std::string> Read(std::string_view name) override;
  std::size_t Size(std::string_view name) override;
  bool Rename(std::string_view from, std::string_view to) override;
  void Write(std::string_view name, std::string_view bytes) override;
  void Append(std::string_view name, std::string_view bytes) override;
  std::optional<std::string> TakeFailure(std::string_view name) override;
  void Flush() override;

 private:
  emscripten::val _files;
};

}  // namespace platform
