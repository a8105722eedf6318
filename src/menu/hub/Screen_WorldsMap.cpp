/*
 * Fills the road by the current stage and labels the world markers from the table of worlds. The
 * road takes its level counts from the screen's own fields, so these have to agree with that
 * table.
 */
#include "menu/hub/Screen_WorldsMap.h"

#include "engine/ui/Ui.h"
#include "progress/gamedata/GameData.h"
#include "progress/worlds/WorldsData.h"

namespace menu {

REGISTER(Screen_WorldsMap)
REGISTER(WorldMarker)

void Screen_WorldsMap::Show() {
  ScreenBase::Show();
  _imgSliderFill->SetFillAmount(FillAt(GameData::Stage_Current()));
}

// Finds the world that holds the stage and blends between the fills at its borders. With 10, 10
// and 20 levels, stage 25 is 5 into the third world, a quarter of its stretch.
float Screen_WorldsMap::FillAt(int stage) const {
  const auto along = [&stage](float from, float to, int stages) {
    return Lerp(from, to, static_cast<float>(stage) / static_cast<float>(stages));
  };
  if (stage < _world1LevelCount) return along(_sliderValueWorld1Start, _sliderValueWorld1End, _world1LevelCount);
  stage -= _world1LevelCount;
  if (stage < _world2LevelCount) return along(_sliderValueWorld1End, _sliderValueWorld2End, _world2LevelCount);
  stage -= _world2LevelCount;
  return along(_sliderValueWorld2End, _sliderValueWorld3End, _world3LevelCount);
}

void WorldMarker::OnEnable() {
  const std::vector<WorldInfo>& worlds = WorldsData::GetFile()->WorldInfos();
  const WorldInfo& world = worlds.at(_world);
  // StartingAtStage counts from 1 and the current stage from 0: a world that starts at 11 opens at
  // 10.
  const bool isLocked = GameData::Stage_Current() < world.StartingAtStage - 1;
  _island->SetSprite(world.Icon);
  _island->SetColor(isLocked ? Color{0.45f, 0.42f, 0.62f, 1} : kWhite);
  _lock->SetActive(isLocked);
  _name->SetText(world.DisplayName);
  _stages->SetText(_world + 1 < Count(worlds)
                       ? fmt::format("Stages {}-{}", world.StartingAtStage, worlds[_world + 1].StartingAtStage - 1)
                       : fmt::format("From stage {}", world.StartingAtStage));
}

}  // namespace menu
