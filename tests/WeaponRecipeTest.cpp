#include <set>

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

// A weapon added by the recipe with one of its parts left out would show nothing, or fire nothing, and no other test
// would notice.
TEST(Content, EveryWeaponOnTheWeaponsScreenHasEveryPartOfItsRecipe) {
  const support::HubGame game;
  const auto& weaponList = *Assets::Find<progress::WeaponDataList>("data/run/WeaponDataList");
  const auto& projectiles = *Assets::Find<run::ProjectilesPrefabSO>("data/run/Projectiles");
  const auto& sounds = *Assets::Find<run::SoundListSO>("data/run/Sounds");
  const auto& upgrades = Assets::Find<progress::UpgradesListSO>("data/upgrades/Upgrades")->GetUpgrades();
  const auto& cards = FieldOf<std::vector<Ref<menu::AttackUpgradeButton>>>(
      game.Find<menu::AttacksUpgradesScreen>("WeaponsScreen"), "_buttons");
  const auto& flights = FieldOf<std::vector<menu::CardUpgradeParticleReference>>(game.Find<menu::RandomCardBuyButton>(),
                                                                                 "_particleReferences");
  // These are the player's from the first run, so the table of features has no line for them.
  const std::set<WeaponType> openFromTheStart{WeaponType::Basic, WeaponType::Rocket, WeaponType::Kunai};

  for (const WeaponType type : WeaponDataSO::UPGRADEABLE_WEAPONS) {
    SCOPED_TRACE(EnumName(type));
    const WeaponDataSO* data = weaponList.GetWeaponData(type);
    ASSERT_NE(data, nullptr) << "no data in the weapon list";
    EXPECT_NE(data->Icon(), nullptr) << "no icon";
    const run::Weapon* weapon = data->WeaponPrefab() ? data->WeaponPrefab()->Get<run::Weapon>() : nullptr;
    ASSERT_NE(weapon, nullptr) << "no weapon template";
    EXPECT_EQ(&weapon->Data(), data) << "the template fires another weapon's data";
    EXPECT_NE(projectiles.TryGetProjectilePrefab(type), nullptr) << "no projectile";

    // A weapon that sounds its own kind of sound names it; the others sound by the row of their weapon.
    const run::GameSoundType sound = FieldOf<bool>(*weapon, "_useWeaponSound")
                                         ? FieldOf<run::GameSoundType>(*weapon, "_soundType")
                                         : sounds.GetSoundTypeByWeaponType(type);
    EXPECT_TRUE(sound != run::GameSoundType::None && sounds.IsSoundSourceExists(sound)) << "no sound";

    const bool isSide = Contains(WeaponDataSO::SIDE_WEAPONS, type);
    if (isSide) EXPECT_TRUE(data->UnlockUpgrade() && Contains(upgrades, data->UnlockUpgrade())) << "cannot be offered";
    const auto upgradesOfIt = std::count_if(upgrades.begin(), upgrades.end(), [&](const progress::RandomUpgradeSO* up) {
      return up->IsWeaponUpgrade() && !up->IsAddingWeapon() && up->RelatedSkill() == type;
    });
    EXPECT_GE(upgradesOfIt, 4) << "too few upgrades in a run";

    const auto card = std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c->WeaponType() == type; });
    ASSERT_NE(card, cards.end()) << "no card on the weapons screen";
    const auto flight =
        std::find_if(flights.begin(), flights.end(), [&](const auto& f) { return f.WeaponType == type; });
    ASSERT_NE(flight, flights.end()) << "bought cards fly nowhere";
    ASSERT_TRUE(flight->Particles);
    EXPECT_TRUE(IsWithin(FieldOf<Ref<GameObject>>(*flight->Particles, "_attractor").Get(), (*card)->Owner()))
        << "bought cards fly to another card";

    EXPECT_NE(progress::FeaturesSettings::FeatureExists("weapon." + data->GetKey()), openFromTheStart.contains(type))
        << "no lock in the table of features";
  }
}

}  // namespace
