/*
 * Carries a formation from spawning to retirement. Init fills the member list, starts the clock
 * and then raises the event on which the members can be arranged. From then on each death shrinks
 * the list, until the test for a beaten formation passes and StartDisable releases whoever is
 * left. Subclasses change single steps of this path.
 */
#include "run/enemies/formations/EnemiesLayout.h"

#include "run/core/GameClock.h"

namespace run {

REGISTER(EnemiesLayout)
REGISTER(InteractableLayout)
REGISTER(PickablesLayout)

void EnemiesLayout::Init(const std::vector<EnemySpawnData>& members, int stackItemHealth, const ColorPalette& palette,
                         float disableAdditionalDistance, bool disableByDuration, float maxActiveDuration) {
  SpawnChilds(members, stackItemHealth, palette.Colors);
  Begin(disableAdditionalDistance, disableByDuration, maxActiveDuration);
  Initialized();
}

void EnemiesLayout::Begin(float disableAdditionalDistance, bool disableByDuration, float maxActiveDuration) {
  _disableAdditionalDistance = disableAdditionalDistance;
  _disableByDuration = disableByDuration;
  _maxActiveDuration = maxActiveDuration;
  _startTime = GameClock::CurrentGameTime();
  _isLayoutEnabled = true;
}

// The order matters to listeners: when the signal reaches them the formation already reports
// itself as not enabled and has let go of its members, while its object is switched off only
// afterwards.
void EnemiesLayout::StartDisable() {
  _isLayoutEnabled = false;
  DisableAllChilds();
  _disabled(*this);
  ApplyDisable();
}

bool EnemiesLayout::IsReachedMaxDuration() const {
  // Takes no account of DisableByDuration: a limit of 0 counts as reached at once.
  return GameClock::CurrentGameTime() - _startTime >= _maxActiveDuration;
}

void EnemiesLayout::SpawnChilds(const std::vector<EnemySpawnData>& members, int stackItemHealth,
                                const std::vector<Color>& colors) {
  _childs.reserve(members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    // Colors repeat when there are fewer than members: with 3 colors, member 4 gets color 1,
    // counting from 0.
    SpawnChild(members[i], stackItemHealth, colors.empty() ? kWhite : colors[i % colors.size()]);
  }
}

void EnemiesLayout::SpawnChild(const EnemySpawnData& data, int stackItemHealth, Color color) {
  IPoolableEnemy* child = _enemyPool->GetPooledItem(_overrideEnemyType ? _enemyType : data.Type);
  if (!child) return;
  child->Init(data.Health, stackItemHealth, &GetEnemyParent(), color);
  // One for which the organizer has no place must not stay where its pool is, in the middle of the field.
  child->SceneObject().SetLocalPosition(Vec3(0));
  OnChildSpawned(*child);
}

void EnemiesLayout::OnChildSpawned(IPoolableEnemy& child) {
  _childs.emplace_back(&child);
  child.DiedEvent().Subscribe(this, &EnemiesLayout::OnChildDeath);
}

void EnemiesLayout::DisableAllChilds() {
  for (IPoolableEnemy* child : ReleaseChilds()) child->Disable();
}

void EnemiesLayout::ForceKillAllChilds() {
  // The list is emptied and unsubscribed first, so these deaths cannot reach OnChildDeath and
  // change what is being walked.
  const auto childs = ReleaseChilds();
  for (auto child = childs.rbegin(); child != childs.rend(); ++child) (*child)->ForceKill();
}

std::vector<Ref<IPoolableEnemy>> EnemiesLayout::ReleaseChilds() {
  // References that have become empty must go before the next line uses them.
  std::erase_if(_childs, [](const Ref<IPoolableEnemy>& child) { return !child; });
  for (IPoolableEnemy* child : _childs) child->DiedEvent().Unsubscribe(this);
  return std::exchange(_childs, {});
}

void EnemiesLayout::OnChildDeath(IPoolableEnemy& child) {
  child.DiedEvent().Unsubscribe(this);
  // The filler copies the sibling index of the dead member, so this must come before that member
  // is moved to the root.
  if (_toReplaceDeadChildsWithFiller) ReplaceDeadChildWithFiller(child);
  std::erase(_childs, &child);
  if (_moveDeadChildsToRoot) child.SetRootParent();
  // Asked after the erase, since the test counts the members that remain.
  if (AreAllChildsDead()) HandleAllChildsDead();
}

void EnemiesLayout::ReplaceDeadChildWithFiller(const IPoolableEnemy& child) {
  FillerObject* filler = _fillerPool->GetPooledItem();
  if (!filler) return;
  filler->Owner().SetParent(&GetEnemyParent());
  filler->Owner().SetSiblingIndex(child.SceneObject().SiblingIndex());
}

void PickablesLayout::SpawnChild(const EnemySpawnData&, int, Color) {
  IPoolablePickable* coin = _pickablePool->GetPooledItem(PickableType::Coin);
  if (!coin) return;
  coin->SetParent(&GetEnemyParent());
  // The coins all start on one spot; Initialized, raised after the last of them, is the occasion
  // to spread them.
  coin->SetPosition(GetEnemyParent().Position());
}

}  // namespace run
