#include "engine/audio/Sound.h"
#include "foundation/app/AudioManager.h"
#include "run/core/Settings.h"

namespace run {

/// Switches the music as the run turns, beginning with the battle's.
class CorvaneBgMusicChanger final : public Component {
 public:
  void ChangeTo(const Sound* clip) { AudioManager::ChangeBackground(clip, kFadeTime); }
  void ChangeToBattle() {
    const auto* own = _battleByWorld.Find(_settingsManager->GetCurrentSelectedWorld().WorldType);
    ChangeTo(own ? *own : _battleStart);
  }
  void ChangeToBoss() { ChangeTo(_bossStart); }
  void ChangeToReviewWin() { ChangeTo(_ReviewWin); }
  void ChangeToReviewLose() { ChangeTo(_ReviewLose); }

 private:
  static constexpr float kFadeTime = 0.5f;

  void OnStart() override { ChangeToBattle(); }

  const Sound* _battleStart = nullptr;
  /// For the worlds that have a battle tune of their own.
  OrderedMap<WorldType, const Sound*> _battleByWorld;
  const Sound* _bossStart = nullptr;
  const Sound* _ReviewWin = nullptr;
  const Sound* _ReviewLose = nullptr;
  Injected<ISettingsManager> _settingsManager;

  REFLECT(CorvaneBgMusicChanger, Component, _battleStart, _battleByWorld, _bossStart, _ReviewWin, _ReviewLose,
          _settingsManager, ChangeTo, ChangeToBattle, ChangeToBoss, ChangeToReviewWin, ChangeToReviewLose)
};

REGISTER(CorvaneBgMusicChanger)

}  // namespace run
