#include "run/projectiles/ProjectileBehaviour.h"

namespace run {

struct BehaviourStatReference {
  WeaponStatType StatType = WeaponStatType::None;
  Ref<run::ProjectileBehaviour> ProjectileBehaviour;

  REFLECT_RECORD(BehaviourStatReference, StatType, ProjectileBehaviour)
};

/// Gives the shot a behaviour for as long as an upgrade has changed the stat that stands for it.
class ProjectileBehaviourEnabler final : public ProjectileBehaviour {
  bool ToRegisterUpdate() const override { return false; }

  void InitOnEnable() override {
    for (const BehaviourStatReference& entry : _behavioursToEnable) {
      const bool isUpgraded = _statsManager->GetStatValue(Flight().WeaponType(), entry.StatType, 0) != 0;
      isUpgraded ? entry.ProjectileBehaviour->EnableBehaviour() : entry.ProjectileBehaviour->DisableBehaviour();
    }
  }

  std::vector<BehaviourStatReference> _behavioursToEnable;
  Injected<IStatsManager> _statsManager;

  REFLECT(ProjectileBehaviourEnabler, ProjectileBehaviour, _behavioursToEnable, _statsManager)
};
REGISTER(ProjectileBehaviourEnabler)

}  // namespace run
