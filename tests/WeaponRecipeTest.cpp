#include "engine/core/ContentFiles.h"
#include "menu/hub/HubFixture.h"
#include "menu/weapons/AttackUpgradeButton.h"
#include "menu/weapons/AttacksUpgradesScreen.h"
#include "menu/weapons/RandomCardBuyButton.h"
#include "progress/features/FeaturesSettings.h"
#include "progress/upgrades/RandomUpgradeSO.h"
#include "progress/weapons/WeaponDataList.h"
#include "run/core/Weapon.h"
#include "run/effects/SoundManager.h"
#include "run/projectiles/ProjectilesPrefabSO.h"
#include "run/weapons/ArsenalTrials.h"
#include "run/weapons/LaserWeapon.h"

namespace {

using namespace engine;
using progress::WeaponDataSO;
using progress::WeaponType;

/// A field that its type keeps to itself, as content set it.
template <class T, class Record>
const T& FieldOf(const Record& record, std::string_view name) {
  const T* found = nullptr;
  Record::Reflect([&](const char* field, auto member) {
    using Pointer = decltype(member.kPointer);
    if constexpr (std::is_member_object_pointer_v<Pointer>) {
      using Value = std::remove_cvref_t<decltype(record.*member.kPointer)>;
      if constexpr (std::is_same_v<Value, T>) {
        if (field == name) found = &(record.*member.kPointer);
      }
    }
  });
  if (!found) throw std::logic_error(fmt::format("no field {} of that type", name));
  return *found;
}

bool IsWithin(const GameObject* object, const GameObject& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

/// One line for each missing part: the file to mend, and what it lacks.
void Lacks(std::string_view file, std::string_view what) { ADD_FAILURE() << file << ": " << what; }

constexpr std::string_view kLists = "src/progress/weapons/WeaponDataSO.h";
constexpr std::string_view kScreen = "content/scenes/menu/WeaponsScreen.json";
constexpr std::string_view kUpgrades = "content/data/upgrades/Upgrades.json";

/// Stored keys that nothing is made of any more, so they have no recipe.
constexpr WeaponType kKeysOnly[] = {WeaponType::None,
                                    WeaponType::Laser,
                                    WeaponType::ElectricProjectile,
                                    WeaponType::InstantExplosion,
                                    WeaponType::Shotgun,
                                    WeaponType::Flamethrower,
                                    WeaponType::Knife};
/// These are the player's from the first run, so the table of features has no line for them.
constexpr WeaponType kOpenFromTheStart[] = {WeaponType::Basic, WeaponType::Rocket, WeaponType::Kunai};

/// What a kind is, by its data: what a hero fires while the finger is down, what fires by itself, what fires when the
/// finger lifts, or what one of them leaves behind.
enum class Role { Main, Side, Super, Zone };

Role RoleOf(const WeaponDataSO& data) {
  const WeaponType type = data.WeaponType();
  if (data.IsSuperWeapon()) return Role::Super;
  if (Contains(WeaponDataSO::MAIN_WEAPONS, type)) return Role::Main;
  if (Contains(WeaponDataSO::SIDE_WEAPONS, type)) return Role::Side;
  if (!data.WeaponPrefab() && !Contains(WeaponDataSO::UPGRADEABLE_WEAPONS, type)) return Role::Zone;
  return data.TriggerType() == progress::WeaponTriggerType::OnFingerHold ? Role::Main : Role::Side;
}

/// Every kind of the enumeration and every file of weapon data, so that a kind missing from a list is still walked.
std::vector<WeaponType> EveryKind() {
  std::vector<WeaponType> kinds;
  for (const auto& kind : Enumerators<WeaponType>()) {
    if (!Contains(kKeysOnly, kind.value)) kinds.push_back(kind.value);
  }
  for (const std::string& path : ContentFiles::List("data/weapons")) {
    const std::string name = path.substr(path.rfind('/') + 1);
    const std::string file = fmt::format("content/{}.json", path);
    if (const auto type = ParseEnum<WeaponType>(name); !type) {
      Lacks(file, fmt::format("{} is no WeaponType: give it one in src/progress/weapons/WeaponType.h and name it in "
                              "REFLECT_ENUM there",
                              name));
    } else if (Contains(kKeysOnly, *type)) {
      Lacks(file, fmt::format("{} is one of kKeysOnly in tests/WeaponRecipeTest.cpp, which skip their recipe", name));
    }
  }
  return kinds;
}

// A weapon added by the recipe with one of its parts left out would show nothing, or fire nothing, and few other
// tests would notice. Each kind is walked whatever lists it, so the lists are checked too.
TEST(WeaponRecipe, EveryKindOfWeaponHasEveryPartOfItsRecipe) {
  const support::HubGame game;
  const auto& weaponList = *Assets::Find<progress::WeaponDataList>("data/run/WeaponDataList");
  const auto& projectiles = *Assets::Find<run::ProjectilesPrefabSO>("data/run/Projectiles");
  const auto& sounds = *Assets::Find<run::SoundListSO>("data/run/Sounds");
  const auto upgradesIn = [](std::string_view list) {
    return Assets::Find<progress::UpgradesListSO>(fmt::format("data/upgrades/{}", list))->GetUpgrades();
  };
  const auto upgrades = upgradesIn("Upgrades");
  const auto powerful = upgradesIn("PowerfulUpgrades");
  const auto starting = upgradesIn("StartingWeapons");
  const auto& screen = game.Find<menu::AttacksUpgradesScreen>("WeaponsScreen");
  const auto& listed = FieldOf<std::vector<Ref<menu::AttackUpgradeButton>>>(screen, "_buttons");
  const auto cards = screen.Owner().GetAllInChildren<menu::AttackUpgradeButton>(Inactive::Include);
  const auto& flights = FieldOf<std::vector<menu::CardUpgradeParticleReference>>(game.Find<menu::RandomCardBuyButton>(),
                                                                                 "_particleReferences");

  for (const WeaponType type : EveryKind()) {
    const std::string_view name = EnumName(type);
    const std::string file = fmt::format("content/data/weapons/{}.json", name);
    const auto* data = Assets::Find<WeaponDataSO>(fmt::format("data/weapons/{}", name));
    if (!data) {
      Lacks(file, "there is no such file, and each WeaponType has its data there");
      continue;
    }
    if (data->WeaponType() != type)
      Lacks(file, fmt::format("_skillType is {}, not {}", EnumName(data->WeaponType()), name));
    const Role role = RoleOf(*data);
    const bool isUpgradeable = role == Role::Main || role == Role::Side;

    const auto inList = [&](std::span<const WeaponType> list, std::string_view listName, bool belongs) {
      if (Contains(list, type) != belongs) {
        Lacks(kLists, fmt::format("{} is {} {}", name, belongs ? "not in" : "in", listName));
      }
    };
    inList(WeaponDataSO::ALL_WEAPONS, "ALL_WEAPONS", true);
    inList(WeaponDataSO::MAIN_WEAPONS, "MAIN_WEAPONS", role == Role::Main);
    inList(WeaponDataSO::SIDE_WEAPONS, "SIDE_WEAPONS", role == Role::Side);
    inList(WeaponDataSO::UPGRADEABLE_WEAPONS, "UPGRADEABLE_WEAPONS", isUpgradeable);
    if (weaponList.GetWeaponData(type) != data) {
      Lacks("content/data/run/WeaponDataList.json", fmt::format("no data/weapons/{} in _weaponDataList", name));
    }
    if (!FieldOf<const Sprite*>(*data, "_icon")) Lacks(file, "no _icon");

    const run::Weapon* weapon = data->WeaponPrefab() ? data->WeaponPrefab()->Get<run::Weapon>() : nullptr;
    if (role != Role::Zone) {
      if (!weapon) Lacks(file, "no _prefabWeapon, or it holds no weapon");
      if (weapon && (!weapon->HasData() || &weapon->Data() != data)) {
        Lacks(file, "the weapon of its _prefabWeapon fires another kind's data: mend its _dataWeapon");
      }
    }
    if (!dynamic_cast<const run::LaserWeapon*>(weapon) && !projectiles.TryGetProjectilePrefab(type)) {
      Lacks("content/data/run/Projectiles.json", fmt::format("no row whose ProjectileType is {}", name));
    }
    const auto trial = std::find_if(std::begin(run::kTrials), std::end(run::kTrials), [&](const run::Trial& t) {
      return (role == Role::Zone ? t.zone : t.weapon) == type;
    });
    if (trial == std::end(run::kTrials)) {
      Lacks("tests/run/weapons/ArsenalTrials.h", fmt::format("no row of kTrials {} {}, so nothing checks its damage",
                                                             role == Role::Zone ? "leaves" : "fires", name));
    }
    if (weapon && role != Role::Super) {
      // A weapon that sounds its own kind of sound names it; the others sound by the row of their weapon.
      const run::GameSoundType sound = FieldOf<bool>(*weapon, "_useWeaponSound")
                                           ? FieldOf<run::GameSoundType>(*weapon, "_soundType")
                                           : sounds.GetSoundTypeByWeaponType(type);
      if (sound == run::GameSoundType::None || !sounds.IsSoundSourceExists(sound)) {
        Lacks("content/data/run/Sounds.json", fmt::format("no sound for {}", name));
      }
    }
    if (!isUpgradeable) continue;

    const auto count = [&](const progress::UpgradeList& list) {
      return std::count_if(list.begin(), list.end(), [&](const progress::RandomUpgradeSO* upgrade) {
        return upgrade->IsWeaponUpgrade() && !upgrade->IsAddingWeapon() && upgrade->RelatedSkill() == type;
      });
    };
    if (const auto ofIt = count(upgrades); ofIt < 4) {
      Lacks(kUpgrades, fmt::format("{} upgrades of {}, where a run needs at least 4", ofIt, name));
    }
    if (count(powerful) == 0)
      Lacks("content/data/upgrades/PowerfulUpgrades.json", fmt::format("no upgrade of {}", name));
    if (role == Role::Side) {
      const progress::RandomUpgradeSO* unlock = data->UnlockUpgrade();
      if (!unlock) Lacks(file, "no _unlockUpgrade, so a run cannot offer it");
      if (unlock && !Contains(upgrades, unlock))
        Lacks(kUpgrades, fmt::format("no {}, so a run cannot offer it", unlock->Path()));
      if (unlock && !Contains(starting, unlock)) {
        Lacks("content/data/upgrades/StartingWeapons.json", fmt::format("no {}", unlock->Path()));
      }
    }
    if (progress::FeaturesSettings::FeatureExists(fmt::format("weapon.{}", name)) ==
        Contains(kOpenFromTheStart, type)) {
      Lacks("content/data/FeaturesSettings.json",
            Contains(kOpenFromTheStart, type)
                ? fmt::format("weapon.{} locks a weapon that is open from the start", name)
                : fmt::format("no weapon.{}, which locks it until a stage", name));
    }

    // The weapons screen takes four edits: the card in a row, the card in the screen's list, the bought cards' flight
    // in the shop's list, and that flight, whose attractor is the card.
    const auto isOfIt = [&](const auto& card) { return card->WeaponType() == type; };
    const auto card = std::find_if(cards.begin(), cards.end(), isOfIt);
    if (card == cards.end()) Lacks(kScreen, fmt::format("no card in a row whose _skillType is {}", name));
    if (std::none_of(listed.begin(), listed.end(), isOfIt)) Lacks(kScreen, fmt::format("{} is not in _buttons", name));
    const auto flight =
        std::find_if(flights.begin(), flights.end(), [&](const auto& f) { return f.WeaponType == type; });
    if (flight == flights.end()) {
      Lacks(kScreen, fmt::format("no row of _particleReferences for {}, so bought cards fly nowhere", name));
    } else if (!flight->Particles) {
      Lacks(kScreen, fmt::format("the row of _particleReferences for {} names no Particles", name));
    } else if (card != cards.end() &&
               !IsWithin(FieldOf<Ref<GameObject>>(*flight->Particles, "_attractor").Get(), (*card)->Owner())) {
      Lacks(kScreen,
            fmt::format("the _attractor of {}'s Particles is not its card, so bought cards fly to another", name));
    }
  }
}

}  // namespace
