/*
 * Swaps a placeholder in the scene for the prefab of the selected hero. OnCreate must note the
 * placeholder's position before destroying it, because OnStart spawns the hero there, under the
 * container's root. With no data for the selected character nothing is spawned, bound or
 * announced.
 */
#include "run/hero/PlayerSpawner.h"

#include "progress/gamedata/GameData.h"
#include "progress/heroes/PlayerCharacterDataSO.h"
#include "run/hero/PlayerHealth.h"
#include "run/hero/PlayerJump.h"
#include "run/hero/PlayerTransform.h"
#include "run/hero/PlayerWeaponsInstanceCreator.h"

namespace run {
namespace {

template <class Interface, class Part>
void BindPart(Container& container, const GameObject& hero) {
  container.Bind<Interface>(*Ref<Part>(hero.Get<Part>()));
}

}  // namespace

REGISTER(PlayerSpawner)

void PlayerSpawner::OnCreate() {
  if (!_scenePlayer) return;
  _startPosition = _scenePlayer->Position();
  _scenePlayer->Destroy();
}

void PlayerSpawner::OnStart() {
  const PlayerCharacterDataSO* data =
      PlayerCharacterDataSO::GetPlayerCharacterData(static_cast<PlayerCharacterType>(GameData::Player_Character()));
  if (!data) return;

  const GameObject& hero = Instantiate(*data->Prefab(), _startPosition, kNoRotation, &_diContainer->Root());
  BindPart<IPlayerHealth, PlayerHealth>(*_diContainer, hero);
  BindPart<IPlayerWeaponsManager, PlayerWeaponsInstanceCreator>(*_diContainer, hero);
  BindPart<IPlayerTransform, PlayerTransform>(*_diContainer, hero);
  BindPart<IPlayerJump, PlayerJump>(*_diContainer, hero);

  // Set after the four bindings and before the event, so that a listener, or code that polls the
  // flag, finds the services already bound.
  _isPlayerSpawned = true;
  _eventManager->RaiseEvent(GameEventType::PlayerSpawned);
}

}  // namespace run
