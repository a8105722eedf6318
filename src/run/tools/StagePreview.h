#pragma once

#include "run/Run.h"

namespace engine {
class ScrollView;
class Text;
class WorldText;
}  // namespace engine

namespace progress {
class LevelListSO;
}

namespace run {

class LayoutSpawnerTest;

/// Shows the selected stage laid out on a road that the finger drags. Each formation is captioned, since placeholders
/// stand in for its stacks, coins and gates alike.
class StagePreview final : public Component {
 public:
  /// Lays the stage out again, and stays at the same distance.
  void Rebuild();

 private:
  void OnStart() override;
  void OnLateFrame() override;

  const LevelListSO* _levelList = nullptr;
  Ref<LayoutSpawnerTest> _spawner;
  /// Carries the formations, and the paving follows it.
  Ref<GameObject> _lane;
  /// Its content is empty, and as long as the road.
  Ref<ScrollView> _scroll;
  Template<WorldText> _caption;
  Ref<Text> _title;
  Ref<Text> _distance;

  float _length = 0;

  REFLECT(StagePreview, Component, _levelList, _spawner, _lane, _scroll, _caption, _title, _distance, Rebuild)
};

}  // namespace run
