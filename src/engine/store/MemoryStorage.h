#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/store/Storage.h"

namespace engine {

/// Files that last as long as this object: for tests, and for runs that must leave the player's save alone.
class MemoryStorage final : public Storage {
 public:
  /// While set, nothing can be written or renamed, as on a full or read-only disk; a failure gives `reason`, if any.
  void SetBroken(bool isBroken, std::string reason = {}) {
    _isBroken = isBroken;
    _reason = std::move(reason);
  }

  std::optional<std::string> Read(std::string_view name) override;
  std::size_t Size(std::string_view name) override;
  bool Rename(std::string_view from, std::string_view to) override;
  void Write(std::string_view name, std::string_view bytes) override;
  void Append(std::string_view name, std::string_view bytes) override;
  std::optional<std::string> TakeFailure(std::string_view name) override;
  void Flush() override {}

  std::map<std::string, std::string, std::less<>> files;

 private:
  std::string& Open(std::string_view name);
  bool Accepts(std::string_view name);

  bool _isBroken = false;
  std::string _reason;
  std::set<std::string, std::less<>> _failed;
};

}  // namespace engine
