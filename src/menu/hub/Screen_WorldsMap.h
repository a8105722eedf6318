#pragma once

#include "menu/core/Screen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace menu {

/// The three worlds along a road that fills as stages are cleared.
class Screen_WorldsMap final : public ScreenBase {
 public:
  std::string AnalyticsScreenName() const override { return "screen.worldmap"; }
  void Show() override;
  bool CanLevel() const { return false; }

 private:
  float FillAt(int stage) const;

  Ref<Image> _imgSliderFill;
  /// The fill at each world's border.
  float _sliderValueWorld1Start = 0;
  float _sliderValueWorld1End = 0;
  float _sliderValueWorld2End = 0;
  float _sliderValueWorld3End = 1;
  int _world1LevelCount = 10;
  int _world2LevelCount = 10;
  int _world3LevelCount = 20;

  REFLECT(Screen_WorldsMap, ScreenBase, _imgSliderFill, _sliderValueWorld1Start, _sliderValueWorld1End,
          _sliderValueWorld2End, _sliderValueWorld3End, _world1LevelCount, _world2LevelCount, _world3LevelCount)
};

/// One world on the map, as the table of worlds has it. It is greyed and locked until its first stage is reached.
class WorldMarker final : public Component {
  void OnEnable() override;

  /// Counted from 0.
  int _world = 0;
  Ref<Image> _island;
  Ref<Text> _name;
  Ref<Text> _stages;
  Ref<GameObject> _lock;

  REFLECT(WorldMarker, Component, _world, _island, _name, _stages, _lock)
};

}  // namespace menu
