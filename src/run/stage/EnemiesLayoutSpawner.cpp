/*
 * Spawns enemy layouts along the lanes and reports when a section has no more of them. Each
 * section restarts the queue, and each time update spawns what is due, moves stopped layouts to
 * the static lane and disables those that have ended. A disabled layout comes back through
 * `OnActiveLayoutDisabled`, which brings the next one forward when the road is empty, or raises
 * `AllLayoutsDisabled` when the queue is too. Layouts left from an earlier section stay in
 * `_activeLayouts` but no longer affect this progress.
 */
#include "run/stage/EnemiesLayoutSpawner.h"

#include "foundation/helpers/BetterRandom.h"
#include "run/core/GameEvents.h"
#include "run/core/Settings.h"
#include "run/stage/Lanes.h"
#include "run/stage/SpawnOffset.h"

namespace run {

using enum GameEventType;

namespace {

TreadmillMovement& TreadmillOf(const GameObject& lane) {
  return *Ref<TreadmillMovement>(lane.Get<TreadmillMovement>());
}

}  // namespace

REGISTER(EnemiesLayoutSpawner)

int EnemiesLayoutSpawner::GetRandomChild(const std::vector<LayoutChildSpawnSettings>& childSettings) {
  if (childSettings.empty()) {
    Log::Error("Child settings are empty");
    return -1;
  }
  // The chances are summed until they reach the draw: with 0.2, 0.3 and 0.5, a draw of 0.4 passes
  // 0.2 and stops at 0.5, the second child. If they add up to less than the draw, the first child
  // is taken.
  const float draw = BetterRandom::Next();
  float sum = 0;
  for (const LayoutChildSpawnSettings& child : childSettings) {
    sum += child.Chance;
    if (sum >= draw) return child.StackValue;
  }
  return childSettings.front().StackValue;
}

void EnemiesLayoutSpawner::OnStart() {
  const auto on = [this](GameEventType type, auto handler) { _eventManager->RegisterListener(type, this, handler); };
  on(SectionStarted, &EnemiesLayoutSpawner::LoadCurrentSection);
  on(SectionEnded, &EnemiesLayoutSpawner::OnSectionEnded);
  on(BossKilled, &EnemiesLayoutSpawner::DisableAndClearAllLayouts);
  on(StageStarted, &EnemiesLayoutSpawner::OnStageStarted);
  on(PostBossMinigameStarted, &EnemiesLayoutSpawner::OnPostBossMinigameStarted);
  on(SectionTimerEnded, &EnemiesLayoutSpawner::OnSectionTimerEnded);
  for (const GameEventType result : {StackRushSucceed, StackRushFailed}) on(result, [this] { _isStackRushEnd = true; });
}

void EnemiesLayoutSpawner::OnStageStarted() {
  RegisterListener();
  TreadmillOf(_lanesManager->LaneNormal()).StartMovement();
  TreadmillOf(_lanesManager->LaneFast()).StartMovement();

  _levelLayout = _settingsManager->GetCurrentLevelSettings();
  const ColorPaletteType type = _levelLayout->PaletteSelection().PaletteType;
  if (const ColorPaletteList* list = _settingsManager->GetColorPaletteList(type)) {
    // Dropped before the list it was built from is replaced; `ResetColorIndex` builds it anew for
    // each section.
    _palettes = {};
    _stagePalettes = list->Palettes();
    if (_stagePalettes.empty()) Log::Error("Palette list is empty or null for the selected type: {}.", EnumName(type));
  }
}

void EnemiesLayoutSpawner::LoadCurrentSection() {
  // The level layout is set when the stage starts, and `InitTreadmills` reads it without a check.
  if (!_levelLayout) return;
  _sectionStartTime = _lanesManager->GetCurrentDistance();
  InitSection(_sectionManager->GetCurrentSectionData());
}

void EnemiesLayoutSpawner::InitSection(const SectionLayoutSO& section) {
  // The palettes must be ready before the queue restarts, since each spawned layout asks them for
  // its colours.
  InitTreadmills(section);
  ResetColorIndex();
  InitLayouts(section);
}

void EnemiesLayoutSpawner::ResetColorIndex() {
  if (!_levelLayout) return;
  _palettes =
      FormationPalettes(_stagePalettes, _levelLayout->PaletteSelection(), _sectionManager->GetCurrentSectionData());
}

void EnemiesLayoutSpawner::InitTreadmills(const SectionLayoutSO& section) {
  TreadmillOf(_lanesManager->LaneNormal())
      .SetMultiplier(section.MultiplierTreadmillNormal() * _levelLayout->MultiplierTreadmillNormal());
  TreadmillOf(_lanesManager->LaneFast())
      .SetMultiplier(section.MultiplierTreadmillFast() * _levelLayout->MultiplierTreadmillFast());
}

void EnemiesLayoutSpawner::InitLayouts(const SectionLayoutSO& section) {
  for (ActiveLayout& earlier : _activeLayouts) {
    earlier.isOfThisSection = false;
    // This time was measured from the start of the earlier section and would be wrong against the
    // new one.
    earlier.staticTime.reset();
  }
  _queue.Restart(section);
  _areAllLayoutsDisabled = false;

  // The section lists layouts but the queue took none. `TrySpawnLayouts` returns at once on an
  // empty queue, so both events have to be raised here or the section would get neither.
  const bool isAllFaulty = _queue.IsEmpty() && !section.LayoutsSettings().empty();
  if (isAllFaulty) {
    _eventManager->RaiseEvent(LayoutsSpawnFinished);
    TryRaiseAllLayoutsDisabled();
  }
}

void EnemiesLayoutSpawner::OnSectionEnded() {
  // Reading the flag also clears it, so one stack rush result clears the road at one section end.
  if (std::exchange(_isStackRushEnd, false)) DisableAndClearAllLayouts();
}

void EnemiesLayoutSpawner::OnSectionTimerEnded() {
  if (_sectionManager->GetCurrentSectionData().ForceEnemiesKillOnTimerEnd()) DisableAndClearAllLayouts();
}

void EnemiesLayoutSpawner::OnPostBossMinigameStarted() {
  ClearAllLayouts();
  UnregisterListener();
}

float EnemiesLayoutSpawner::GetCurrentSectionTime() const {
  // Section time is the distance covered since the section began: a reading of 130 after a start
  // at 100 gives 30. The entries' spawn times and movement durations are compared in this unit.
  return _lanesManager->GetCurrentDistance() - _sectionStartTime;
}

void EnemiesLayoutSpawner::OnGameTimeUpdated(float) {
  // Repeats join the queue first, so one that is due can spawn in this same update.
  _queue.TryAddRepeatingLayoutsToSpawnQueue(GetCurrentSectionTime());
  TrySpawnLayouts();
  HandleStaticTimers();
  DisableAllEndedLayouts();
}

void EnemiesLayoutSpawner::TrySpawnLayouts() {
  // Without this return, `LayoutsSpawnFinished` would be raised at every update after the queue
  // has run out.
  if (_queue.IsEmpty()) return;
  while (const LayoutSpawnSettings* entry = _queue.TakeDue(GetCurrentSectionTime())) SpawnLayout(*entry);
  if (_queue.IsEmpty()) _eventManager->RaiseEvent(LayoutsSpawnFinished);
}

void EnemiesLayoutSpawner::HandleStaticTimers() {
  for (ActiveLayout& active : _activeLayouts) {
    if (!active.staticTime || GetCurrentSectionTime() < *active.staticTime) continue;
    active.staticTime.reset();
    // Changing the parent to the static lane takes the layout off the treadmill. One that is
    // already disabled keeps its lane.
    if (active.layout->IsLayoutEnabled()) active.object->SetParent(&_lanesManager->LaneStatic());
  }
}

void EnemiesLayoutSpawner::DisableAllEndedLayouts() {
  const float minZ = _spawnPosition.z - _distanceToDisableLayout;
  std::vector<IEnemiesLayout*> ended;
  for (const ActiveLayout& active : _activeLayouts) {
    IEnemiesLayout& layout = *active.layout;
    // With a spawn at z 100, a distance of 130 and an additional 10, a layout is past once its z
    // falls below -40.
    const bool isPast = active.object->Position().z < minZ - layout.DisableAdditionalDistance();
    if (layout.DisableByDuration() ? layout.IsReachedMaxDuration() : isPast) ended.push_back(&layout);
  }
  // Collected beforehand, because `StartDisable` can lead to `OnActiveLayoutDisabled`, which
  // erases from the list that was being walked.
  for (IEnemiesLayout* layout : ended) layout->StartDisable();
}

void EnemiesLayoutSpawner::OnActiveLayoutDisabled(IEnemiesLayout& layout) {
  const auto found = std::find_if(_activeLayouts.begin(), _activeLayouts.end(),
                                  [&](const ActiveLayout& active) { return active.layout == &layout; });
  if (found == _activeLayouts.end()) return;
  // Copied out because the erase below invalidates `found`.
  const bool wasOfThisSection = found->isOfThisSection;
  _activeLayouts.erase(found);
  // The end of a leftover layout, or of one with others still on the road, does not move the
  // section on.
  if (!wasOfThisSection || !IsRoadEmpty()) return;

  _queue.IsEmpty() ? TryRaiseAllLayoutsDisabled() : InstantlySpawnNextLayout();
}

void EnemiesLayoutSpawner::InstantlySpawnNextLayout() {
  SpawnLayout(_queue.TakeEarly(GetCurrentSectionTime()));
  if (_queue.IsEmpty()) _eventManager->RaiseEvent(LayoutsSpawnFinished);
}

bool EnemiesLayoutSpawner::IsRoadEmpty() const {
  return std::none_of(_activeLayouts.begin(), _activeLayouts.end(),
                      [](const ActiveLayout& active) { return active.isOfThisSection; });
}

void EnemiesLayoutSpawner::TryRaiseAllLayoutsDisabled() {
  // The event is raised at most once for each section; `InitLayouts` clears the flag.
  if (!std::exchange(_areAllLayoutsDisabled, true)) _eventManager->RaiseEvent(AllLayoutsDisabled);
}

void EnemiesLayoutSpawner::ClearAllLayouts() {
  // The queue is emptied first. Otherwise disabling the last layout would make
  // `OnActiveLayoutDisabled` spawn the next one in the middle of the clearing.
  _queue.ClearLayoutsToSpawn();
  ClearActiveLayouts();
}

void EnemiesLayoutSpawner::ClearActiveLayouts() {
  // A copy, since layouts may leave `_activeLayouts` while they are being disabled.
  const std::vector<ActiveLayout> layouts = _activeLayouts;
  for (auto active = layouts.rbegin(); active != layouts.rend(); ++active) {
    if (active->isOfThisSection) active->layout->StartDisable();
  }
}

void EnemiesLayoutSpawner::DisableAndClearAllLayouts() {
  ClearAllLayouts();
  // Needed for a road that was already empty, where no layout is left to report its end.
  TryRaiseAllLayoutsDisabled();
}

void EnemiesLayoutSpawner::SpawnLayout(const LayoutSpawnSettings& entry) {
  GameObject& object = InstantiateInactive(*entry.LayoutPrefab, &GetLayoutParent(entry.MovementType));
  // The object is placed while still inactive, so it does not become active at the wrong position.
  object.SetPosition(_spawnPosition + DrawSpawnOffset(entry));
  object.SetActive(true);

  const FormationMembers formation =
      entry.OverrideAutoBalance ? GenerateChildArray(entry) : _autoBalancer->GenerateChildArray(entry);
  IEnemiesLayout& layout = *object.Get<IEnemiesLayout>();
  layout.Init(formation.members, formation.healthPerHex, _palettes.GetColorPaletteForLayout(entry),
              entry.AdditionalDisableDistance, entry.DisableByDuration, entry.ActiveDuration);

  // Listed before the subscription, as `OnActiveLayoutDisabled` ignores a layout it cannot find
  // here.
  _activeLayouts.push_back({&object, &layout});
  TryAddStaticTimer(_activeLayouts.back(), entry);
  layout.Disabled().Subscribe(this, &EnemiesLayoutSpawner::OnActiveLayoutDisabled);
}

void EnemiesLayoutSpawner::TryAddStaticTimer(ActiveLayout& active, const LayoutSpawnSettings& entry) const {
  if (entry.MovementType == EnemyMovementType::StartMoveAndStop ||
      entry.MovementType == EnemyMovementType::StartMoveFastAndStop) {
    // Spawned at 12 with a duration of 5, the layout stops once the section time reaches 17.
    active.staticTime = GetCurrentSectionTime() + entry.MovementDuration;
  }
}

GameObject& EnemiesLayoutSpawner::GetLayoutParent(EnemyMovementType movementType) const {
  // The kinds that stop later start on a moving lane, and `HandleStaticTimers` transfers them.
  switch (movementType) {
    case EnemyMovementType::MovingFast:
    case EnemyMovementType::StartMoveFastAndStop:
      return _lanesManager->LaneFast();
    case EnemyMovementType::Static:
      return _lanesManager->LaneStatic();
    default:
      return _lanesManager->LaneNormal();
  }
}

FormationMembers EnemiesLayoutSpawner::GenerateChildArray(const LayoutSpawnSettings& entry) const {
  FormationMembers formation{{}, entry.UseBossHealth ? GetBossHealth(entry.BossHealthPercent) : entry.HexHealth};
  // Checked here because `GetRandomChild` would log an error and return -1 for each member.
  if (entry.ChildSettings.empty()) return formation;
  for (const EnemyType type : AutoBalancer::CalculateEnemyTypes(entry.AdditionalEnemies, entry.ChildAmount)) {
    formation.members.push_back({type, GetRandomChild(entry.ChildSettings)});
  }
  return formation;
}

int EnemiesLayoutSpawner::GetBossHealth(float healthPercent) const {
  const int whole = _settingsManager->GetCurrentLevelMetaData().BossHealth;
  // A share of 0 means the whole health, the same as 1. Otherwise 0.25 of 1000 gives 250, and a
  // tiny share still gives at least 1.
  if (healthPercent == 0 || healthPercent == 1) return whole;
  return std::max(RoundToInt(static_cast<float>(whole) * healthPercent), 1);
}

void EnemiesLayoutSpawner::SpawnGateLayout() {
  const float x = GetRandomInRange(_gateSpawnXMinMax.x, _gateSpawnXMinMax.y);
  const float z = GetRandomInRange(_gateSpawnZMinMax.x, _gateSpawnZMinMax.y);
  // The gate is not entered in `_activeLayouts`, so it neither keeps the road from being empty nor
  // is cleared with the layouts.
  Instantiate(*_prefabGateLayout, Vec3(x, 0, z), kNoRotation, &_lanesManager->LaneStatic());
}

}  // namespace run
