/*
 * Has the spawner lay the selected stage out once, then moves the whole lane each frame to match
 * the scroll position. `Rebuild` measures the road's length, from which `OnLateFrame` derives both
 * the scroll range and the distance shown.
 */
#include "run/tools/StagePreview.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/WorldText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progress/gamedata/GameData.h"
#include "run/core/Formation.h"
#include "run/tools/LayoutSpawnerTest.h"

namespace run {

REGISTER(StagePreview)

void StagePreview::OnStart() {
  const int stage = GameData::Stage_Selected();
  _spawner->SetStage(*_levelList->LevelLayouts().at(stage));
  _title->SetText(fmt::format("STAGE {}", stage + 1));
  Rebuild();
}

void StagePreview::Rebuild() {
  // The spawner places things in the world, as if the road had not moved.
  _lane->SetLocalPosition(Vec3(0));
  _spawner->UpdateLayouts();
  _length = 1;
  for (GameObject* laid : _spawner->ParentLayouts().Children()) {
    _length = std::max(_length, laid->Position().z);
    if (laid->Get<IEnemiesLayout>()) Instantiate(*_caption, laid).SetText(laid->Name());
  }
}

void StagePreview::OnLateFrame() {
  const float viewHeight = RectTransform::Of(_scroll->Owner()).Height();
  // The camera's size is half its view height. A length of 100 at size 10 is 5 screens, so the
  // content gets 6 view heights, 5 of them to scroll.
  const float screens = _length / (2 * Camera::Main()->Size());
  _scroll->Content().SetHeight(viewHeight * (1 + screens));

  const float distance = _scroll->NormalizedPosition() * _length;
  _lane->SetLocalPosition({0, 0, -distance});
  _distance->SetText(fmt::format("Distance {} of {}", RoundToInt(distance), RoundToInt(_length)));
}

}  // namespace run
