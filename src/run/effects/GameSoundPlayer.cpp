#include "run/Run.h"
#include "run/core/ISoundManager.h"

namespace run {

/// Lets a template's events reach the run's sounds.
class GameSoundPlayer final : public Component {
 public:
  void PlaySound(GameSoundType soundType) { _soundManager->PlaySound(soundType); }

 private:
  Injected<ISoundManager> _soundManager;

  REFLECT(GameSoundPlayer, Component, _soundManager, PlaySound)
};

REGISTER(GameSoundPlayer)

}  // namespace run
