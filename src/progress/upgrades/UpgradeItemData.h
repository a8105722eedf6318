/*
 * Describes the effects of an upgrade as plain data. An `UpgradeItemData` joins an optional event,
 * an optional chance and an action with the stat changes that the action may carry. The enums and
 * records are reflected next to their declarations, and `GetDisplayString` builds its label from
 * the enumerators' names, so renaming one changes the label.
 */
#pragma once

#include <string>
#include <vector>

#include "progress/weapons/Stats.h"

namespace progress {

// The values are implicit, so the order counts: an entry put in before `EverySecs` would move that
// from 5 to 6 and shift all that follow.
enum class UpgradeEventType {
  None,
  ReloadStarted,
  ReloadEnded,
  SecAfterReloadEnded,
  AmmoAdded,
  EverySecs,
  EveryShoots,
  EveryKills,
  EveryWeaponKills,
  EveryWeaponShoots,
  EveryHit,
  EveryXpPickup,
  EveryEliteBossKills,
  EveryEliteBossSpawn
};
REFLECT_ENUM(UpgradeEventType, None, ReloadStarted, ReloadEnded, SecAfterReloadEnded, AmmoAdded, EverySecs, EveryShoots,
             EveryKills, EveryWeaponKills, EveryWeaponShoots, EveryHit, EveryXpPickup, EveryEliteBossKills,
             EveryEliteBossSpawn)

enum class UpgradeActionType {
  // The numbers are explicit and leave gaps, so a new action can take a free one, such as 10,
  // without renumbering the rest.
  None = 0,
  ChangeStatPermanent = 1,
  ChangeElementStat = 3,
  GainXP = 5,
  ActivateSkill = 7,
  Heal = 9,
  Custom1 = 30,
  Custom2 = 31,
  Custom3 = 32,
  Custom4 = 33,
  Custom5 = 34,
  Custom6 = 35,
  Custom7 = 36,
  Custom8 = 37,
  Custom9 = 38,
  Custom10 = 39,
};
REFLECT_ENUM(UpgradeActionType, None, ChangeStatPermanent, ChangeElementStat, GainXP, ActivateSkill, Heal, Custom1,
             Custom2, Custom3, Custom4, Custom5, Custom6, Custom7, Custom8, Custom9, Custom10)

enum class ElementType { None, Fire, Water, Earth, Air };
REFLECT_ENUM(ElementType, None, Fire, Water, Earth, Air)

struct GlobalEffectSettings {
  GlobalStatType Type = GlobalStatType::None;
  float AddedValue = 0;

  REFLECT_RECORD(GlobalEffectSettings, Type, AddedValue)
};

struct ElementStatData {
  ElementType Element = ElementType::None;
  float AddedValue = 0;

  REFLECT_RECORD(ElementStatData, Element, AddedValue)
};

/// One thing that an upgrade does. Only `ChangeStatPermanent` has an effect.
struct UpgradeItemData {
  bool IsEventBased = false;
  // `GetDisplayString` goes by this field and not by `IsEventBased`; `None` leaves the action
  // alone in the label.
  UpgradeEventType EventType = UpgradeEventType::None;
  /// It applies at every so many of its events.
  float EventValue = 0;
  WeaponType WeaponKillType = WeaponType::None;
  bool IsChanceBased = false;
  float Chance = 0;
  UpgradeActionType ActionType = UpgradeActionType::None;
  // Three lists, because each kind of change is keyed differently: by a weapon and its stat, by a
  // global stat, or by an element.
  std::vector<StatData> WeaponEffects{};
  std::vector<GlobalEffectSettings> GlobalEffects{};
  std::vector<ElementStatData> ElementStats{};

  /// A label for designers.
  std::string GetDisplayString() const;

  REFLECT_RECORD(UpgradeItemData, IsEventBased, EventType, EventValue, WeaponKillType, IsChanceBased, Chance,
                 ActionType, WeaponEffects, GlobalEffects, ElementStats)
};

}  // namespace progress
