#pragma once

#include <string>
#include <string_view>

/// What stands in the way of the hero or of its shots. Each sits on the object that carries the collider.
namespace run {

/// The hero cannot move sideways into it.
class IObstacle {
 public:
  virtual ~IObstacle() = default;
};

/// Splits the shots that fly through it.
class IMultiplyingGate {
 public:
  virtual ~IMultiplyingGate() = default;
  virtual int Multiplier() const = 0;
  /// New each time the gate is enabled. Copies carry it, so that this gate does not split them again.
  virtual const std::string& Id() const = 0;
  virtual bool IsIdEqual(std::string_view id) const = 0;
  /// A shot has been split here.
  virtual void OnInteracted() = 0;
};

}  // namespace run
