#pragma once

#include "run/Run.h"
#include "run/core/Obstacles.h"

namespace run {

/// A gate for shots, which come out of it several times over. The hero passes it untouched.
class MultiplyingGate final : public Component, public IMultiplyingGate {
 public:
  Event<> Interacted;

  int Multiplier() const override { return _multiple; }
  const std::string& Id() const override { return _id; }
  bool IsIdEqual(std::string_view id) const override { return id == _id; }
  void OnInteracted() override { Interacted(); }

 private:
  void OnEnable() override;

  int _multiple = 2;

  std::string _id;

  REFLECT(MultiplyingGate, Component, Interacted, _multiple)
};

}  // namespace run
