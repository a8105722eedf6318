// Behaviours that only change how a shot looks and sounds.

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "run/core/ISoundManager.h"
#include "run/projectiles/ProjectileBehaviour.h"

namespace run {

/// A line from where the shot started to where it is.
class ProjectileLineRenderer final : public ProjectileBehaviour {
  bool ToRegisterUpdate() const override { return true; }

  void InitOnEnable() override {
    if (!_lineRenderer) return;
    _lineRenderer->SetPointCount(2);
    // Both ends start at the shot, so the line has no length at first and nothing remains of the
    // last flight's line.
    for (const int end : {0, 1}) _lineRenderer->SetPoint(end, Owner().Position());
  }

  void UpdateBehaviour(float) override {
    // Only the far end moves; point 0 stays at the start.
    if (_lineRenderer) _lineRenderer->SetPoint(1, Owner().Position());
  }

  Ref<LineRenderer> _lineRenderer;

  REFLECT(ProjectileLineRenderer, ProjectileBehaviour, _lineRenderer)
};
REGISTER(ProjectileLineRenderer)

/// The trail follows the shot by itself; this keeps it from streaking over from the last flight.
class ProjectileTrail final : public ProjectileBehaviour {
  bool ToRegisterUpdate() const override { return false; }

  void InitOnEnable() override {
    // The object jumps to a new start between flights, and old trail points would be joined to it.
    if (_trailRenderer) _trailRenderer->Clear();
  }

  Ref<TrailRenderer> _trailRenderer;

  REFLECT(ProjectileTrail, ProjectileBehaviour, _trailRenderer)
};
REGISTER(ProjectileTrail)

class ProjectileSoundOnSpawn final : public ProjectileBehaviour {
  bool ToRegisterUpdate() const override { return false; }
  // Plays once at the start of each flight, not once per object.
  void InitOnEnable() override { _soundManager->PlaySound(_soundType); }

  GameSoundType _soundType = GameSoundType::None;
  Injected<ISoundManager> _soundManager;

  REFLECT(ProjectileSoundOnSpawn, ProjectileBehaviour, _soundType, _soundManager)
};
REGISTER(ProjectileSoundOnSpawn)

class ProjectileRotateTowardsMovement final : public ProjectileBehaviour {
  bool ToRegisterInit() const override { return _rotateOnEnable; }
  // Turning on each update lets the shot follow changes of course, such as a bounce or a curved
  // path.
  bool ToRegisterUpdate() const override { return _rotateOnUpdate; }
  void UpdateBehaviour(float) override { Face(); }

  void InitOnEnable() override {
    if (_rotateOnEnable) Face();
  }

  void Face() {
    const Vec3 movement = Flight().MovementVector();
    // A movement of nearly zero length gives no direction to look in, so the shot keeps its last
    // rotation. The bound is on the squared length, so it stands for a length of 0.00001.
    if (SquaredLength(movement) >= 1e-10f) Owner().SetRotation(LookRotation(movement));
  }

  bool _rotateOnEnable = true;
  bool _rotateOnUpdate = true;

  REFLECT(ProjectileRotateTowardsMovement, ProjectileBehaviour, _rotateOnEnable, _rotateOnUpdate)
};
REGISTER(ProjectileRotateTowardsMovement)

/// Grows something with the weapon's size upgrades, always from the size it had in the template.
class ProjectileGrowth : public ProjectileBehaviour {
 protected:
  bool ToRegisterUpdate() const final { return false; }
  // Read at each flight's start by the classes below, so an upgrade shows from the next shot on.
  float AddedSize() const { return _statsManager->GetStatValue(Flight().WeaponType(), WeaponStatType::Size, 0); }

 private:
  Injected<IStatsManager> _statsManager;

  REFLECT(ProjectileGrowth, ProjectileBehaviour, _statsManager)
};

class ProjectileSizeAdjuster final : public ProjectileGrowth {
  void OnCreate() override {
    // Taken at creation, before any flight has scaled the model. Reading it per flight would
    // compound the growth: with 0.5 added, a scale of 1 would go to 1.5 and then 2.25.
    if (_objModel) _initialScale = _objModel->LocalScale();
    ProjectileGrowth::OnCreate();
  }

  void InitOnEnable() override {
    // The added size is a share of the original: a scale of 2 with 0.5 added becomes 3.
    if (_objModel) _objModel->SetLocalScale(_initialScale * (1 + AddedSize()));
  }

  Ref<GameObject> _objModel;
  Vec3 _initialScale{1};

  REFLECT(ProjectileSizeAdjuster, ProjectileGrowth, _objModel)
};
REGISTER(ProjectileSizeAdjuster)

class ProjectileSpriteSizeAdjuster final : public ProjectileGrowth {
  void OnCreate() override {
    // Kept from before the first resize, so that flights do not build on each other's size.
    if (_spriteRenderer) _initialScale = _spriteRenderer->Size();
    ProjectileGrowth::OnCreate();
  }

  void InitOnEnable() override {
    // Here the added size is an amount, not a share, weighted per axis. A sprite of (1, 2) with
    // factors (1, 0.5) and 0.4 added becomes (1.4, 2.2). A factor of 0 leaves its axis unchanged.
    if (_spriteRenderer) _spriteRenderer->SetSize(_initialScale + Vec2(_scaleFactorX, _scaleFactorY) * AddedSize());
  }

  Ref<SpriteRenderer> _spriteRenderer;
  float _scaleFactorX = 1;
  float _scaleFactorY = 1;
  Vec2 _initialScale{0};

  REFLECT(ProjectileSpriteSizeAdjuster, ProjectileGrowth, _spriteRenderer, _scaleFactorX, _scaleFactorY)
};
REGISTER(ProjectileSpriteSizeAdjuster)

}  // namespace run
