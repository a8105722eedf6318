#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace engine {

/// Makes calls at set times: `"_cues": [{"at": 0, "calls": "Banner:Play"}, {"at": 1.5, "calls": "SetActive(false)"}]`.
/// It stops with its object.
class Timeline final : public Component {
 public:
  /// Starts from the beginning, also while it plays.
  void Play();
  void Stop() { _playing.Cancel(); }
  bool IsPlaying() const { return _playing.IsRunning(); }

 private:
  struct Cue {
    /// Seconds from the start; cues are listed in order.
    float at = 0;
    Event<> calls;
    REFLECT_RECORD(Cue, at, calls)
  };

  void OnEnable() override;
  Routine Run();

  std::vector<Cue> _cues;
  bool _playOnEnable = false;
  JobHandle _playing;

  REFLECT(Timeline, Component, _cues, _playOnEnable, Play, Stop)
};

}  // namespace engine
