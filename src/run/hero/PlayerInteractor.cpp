#include "engine/physics/Physics.h"
#include "run/core/GameClockListener.h"
#include "run/core/Player.h"

namespace run {
namespace {

/// Lets whatever touches a box about the hero act on it, at every tick that the hero spends on the ground.
class PlayerInteractor final : public GameClockListener {
  bool ToRegisterListenerOnStart() const override { return true; }
  void OnDisable() override { UnregisterListener(); }

  void OnGameTimeUpdated(float) override {
    if (_gameplayProperties->IsPlayerJumping().Value()) return;
    const int count = Physics::OverlapBox(Owner().Position() + _colliderOffset, _colliderHalfSize, Owner().Rotation(),
                                          _layerInteractables, _hits);
    for (int i = 0; i < count; ++i) {
      IInteractable* touched = _hits[i]->Owner().Get<IInteractable>();
      if (touched && touched->IsInteractable()) touched->OnInteractWithPlayer();
    }
  }

  Vec3 _colliderHalfSize{0};
  /// In world axes.
  Vec3 _colliderOffset{0};
  LayerMask _layerInteractables = 0;
  Injected<GameplayProperties> _gameplayProperties;

  std::array<Collider*, 10> _hits{};

  REFLECT(PlayerInteractor, GameClockListener, _colliderHalfSize, _colliderOffset, _layerInteractables,
          _gameplayProperties)
};

}  // namespace

REGISTER(PlayerInteractor)

}  // namespace run
