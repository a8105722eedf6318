#include "engine/audio/Sound.h"
#include "foundation/app/AudioManager.h"
#include "progress/gamedata/GameData.h"
#include "progress/stages/Stages.h"
#include "run/Run.h"

namespace run {

/// Switches the music as the run turns, beginning with the battle's.
class CorvaneBgMusicChanger final : public Component {
 public:
  void ChangeTo(const Sound* clip) { AudioManager::ChangeBackground(clip, kFadeTime); }
  void ChangeToBattle() {
    const StageData* stage = ListedStage(GameData::Stage_Selected());
    ChangeTo(stage && stage->Audio ? stage->Audio : _battleStart);
  }
  void ChangeToBoss() { ChangeTo(_bossStart); }
  void ChangeToReviewWin() { ChangeTo(_ReviewWin); }
  void ChangeToReviewLose() { ChangeTo(_ReviewLose); }

 private:
  static constexpr float kFadeTime = 0.5f;

  void OnStart() override { ChangeToBattle(); }

  /// For a stage that has no tune of its own.
  const Sound* _battleStart = nullptr;
  const Sound* _bossStart = nullptr;
  const Sound* _ReviewWin = nullptr;
  const Sound* _ReviewLose = nullptr;

  REFLECT(CorvaneBgMusicChanger, Component, _battleStart, _bossStart, _ReviewWin, _ReviewLose, ChangeTo, ChangeToBattle,
          ChangeToBoss, ChangeToReviewWin, ChangeToReviewLose)
};

REGISTER(CorvaneBgMusicChanger)

}  // namespace run
