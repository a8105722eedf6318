#pragma once

#include "run/core/Pools.h"
#include "run/effects/ParticlesManager.h"

namespace run {

/// Draws an enemy's health as a column of chips, which go from the top.
class StackController : public Component {
 public:
  Signal<> StackDecreased;

  virtual void Init(int amount, Color color) = 0;
  virtual void UpdateStackAmount(int amount) = 0;
  virtual int GetStackAmount() const = 0;
  virtual Color GetItemsColor() const = 0;
  virtual void PlayHitEffect() {}
  Vec3 GetTopLocalPosition() const { return CalcPosition(GetStackAmount()); }
  void EmitParticleOnStackTop(ParticleType type) const;

 protected:
  virtual Vec3 CalcPosition(int index) const = 0;
  virtual Vec3 GetWorldPos(Vec3 localPosition) const = 0;
  void EmitDecreaseParticle() const;

 private:
  bool _toEmitParicleOnDecrease = false;
  ParticleType _particleStackDecrease = ParticleType::None;

  REFLECT(StackController, Component, _toEmitParicleOnDecrease, _particleStackDecrease)
};

/// A column of pooled chips that leave one by one. Only `Init` makes it taller, and it holds no chips while disabled.
class PooledStackController final : public StackController {
 public:
  void Init(int amount, Color color) override;
  void UpdateStackAmount(int amount) override;
  int GetStackAmount() const override { return static_cast<int>(_stackItems.size()); }
  Color GetItemsColor() const override { return _itemsColor; }
  void PlayHitEffect() override;
  /// Takes the top chip, if there is one.
  void DecreaseStack();

 private:
  void OnDisable() override { ReleaseItems(); }
  Vec3 CalcPosition(int index) const override { return {0, _deltaY * static_cast<float>(index), 0}; }
  Vec3 GetWorldPos(Vec3 localPosition) const override;

  void AddToStack(int index);
  Routine AnimateDecrease();
  void ReleaseItems();

  Ref<GameObject> _parent;
  float _deltaY = 0.1f;
  float _timeBetweenDecrease = 0.1f;
  /// Of the chips that one hit takes, only the first flashes and scatters.
  bool _playHitEffectOnlyOnHit = false;
  Injected<IStackPool> _stackPool;

  std::vector<Ref<StackItem>> _stackItems;
  Color _itemsColor;
  int _remainingToRemove = 0;
  bool _isHit = false;
  JobHandle _decrease;

  REFLECT(PooledStackController, StackController, _parent, _deltaY, _timeBetweenDecrease, _playHitEffectOnlyOnHit,
          _stackPool)
};

/// A column of its own children, bottom first, which are switched at once.
class StaticStackController final : public StackController {
 public:
  void Init(int amount, Color) override { UpdateStackAmount(amount); }
  void UpdateStackAmount(int amount) override;
  int GetStackAmount() const override { return _currentAmount; }
  Color GetItemsColor() const override { return _particleColor; }

 private:
  Vec3 CalcPosition(int index) const override;
  Vec3 GetWorldPos(Vec3 localPosition) const override { return Owner().WorldPose().TransformPoint(localPosition); }

  std::vector<Ref<StackItem>> _stackItems;
  Color _particleColor;

  int _currentAmount = 0;

  REFLECT(StaticStackController, StackController, _stackItems, _particleColor)
};

}  // namespace run
