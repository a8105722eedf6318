#pragma once

#include "support/Driver.h"

namespace support {

/// The engine with the real content at hand and one scene that the test writes itself.
class Sandbox final : public Driver {
 public:
  explicit Sandbox(std::string scene = "{}", std::uint64_t seed = 1);

  /// Adds an object, written as a template is, to the scene.
  engine::GameObject& Spawn(std::string description);
  /// The same, returning its first `T`.
  template <class T>
  T& Spawn(std::string description) {
    return *engine::Ref<T>(Spawn(std::move(description)).GetInChildren<T>(engine::Inactive::Include));
  }

 private:
  void Boot() override;

  int _spawned = 0;
};

}  // namespace support
