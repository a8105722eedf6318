#pragma once

#include "engine/animation/Curve.h"
#include "run/core/Pools.h"

namespace run {

class ILanesManager;

/// Slides a dropped pickable to a random point around where it fell. It does nothing between plays.
class MoveAroundPosition final : public Component {
 public:
  /// `maxSpeed` is a distance a frame, and `curveSpeed` its share over the share of the way that is left.
  void Play(float radiusMin, float radiusMax, float minDistanceToTarget, float maxSpeed, const Curve& curveSpeed);

 private:
  Routine Scatter(Vec3 target, float minDistanceToTarget, float maxSpeed, Curve curveSpeed);
};

/// Drops pickables from their pool and scatters them. Those still to come are lost if its object is switched off.
class PickableDropper : public Component {
 public:
  /// After the last of a drop.
  Event<> Spawned;

  /// Both ends are possible.
  void SpawnAmountInRange(int min, int max);

 protected:
  explicit PickableDropper(bool nestUnderThis) : _nestUnderThis(nestUnderThis) {}

  virtual PickableType ChooseType() const = 0;
  virtual Vec3 DropPosition() const { return Owner().Position(); }
  /// Null leaves them with their pool.
  virtual GameObject* DropParent() const { return _nestUnderThis ? &Owner() : nullptr; }

  bool _nestUnderThis;

 private:
  Routine Drop(int amount);

  float _delayBetweenSpawns = 0;
  float _radiusMin = 1;
  float _radiusMax = 1;
  float _minDistanceToTarget = 0.2f;
  float _maxSpeed = 1;
  Curve _curveSpeed;
  Injected<IPickablePool> _pickablePool;

  REFLECT(PickableDropper, Component, Spawned, _nestUnderThis, _delayBetweenSpawns, _radiusMin, _radiusMax,
          _minDistanceToTarget, _maxSpeed, _curveSpeed, _pickablePool)
};

struct PickableTypeChance {
  PickableType Type = PickableType::None;
  /// A weight.
  float Chance = 0;

  REFLECT_RECORD(PickableTypeChance, Type, Chance)
};

class SpawnPickablesOnDeath final : public PickableDropper {
 public:
  SpawnPickablesOnDeath() : PickableDropper(false) {}
  void OnDeath() { SpawnAmountInRange(_minAmount, _maxAmount); }

 private:
  PickableType ChooseType() const override;
  Vec3 DropPosition() const override { return Owner().Position() + _offset; }
  GameObject* DropParent() const override;

  int _minAmount = 1;
  int _maxAmount = 1;
  Vec3 _offset{0};
  std::vector<PickableTypeChance> _pickableTypes;
  bool _moveToNormalLane = false;
  Injected<ILanesManager> _lanesManager;

  REFLECT(SpawnPickablesOnDeath, PickableDropper, _minAmount, _maxAmount, _offset, _pickableTypes, _moveToNormalLane,
          _lanesManager, OnDeath)
};

class SpawnPickablesOnDemand final : public PickableDropper {
 public:
  SpawnPickablesOnDemand() : PickableDropper(true) {}

 private:
  PickableType ChooseType() const override;

  std::vector<PickableType> _pickableTypes;

  REFLECT(SpawnPickablesOnDemand, PickableDropper, _pickableTypes)
};

}  // namespace run
