/*
 * Gives a stage its authored figures, or computes them by formula past the end of the list.
 */
#include "progress/stages/StagesMetaDataList.h"

#include "foundation/helpers/ResourceHandler.h"

namespace progress {

REGISTER(StagesMetaDataList)

const StagesMetaDataList& StagesMetaDataList::GetData() {
  // Going through `Ref` makes a missing table throw, where a plain null pointer would be undefined
  // behaviour.
  return *Ref<const StagesMetaDataList>(ResourceHandler<StagesMetaDataList>::GetItem());
}

StageMetaData StagesMetaDataList::GetStageMetaData(int index) const {
  if (index < 0) {
    Log::Error("Stage index {} is out of range", index);
    index = 0;
  }
  // With 20 rows, index 20 passes 0 and so gets the starting figures unchanged.
  return index < Count(_stagesMetaData) ? _stagesMetaData[index] : GenerateLooping(index - Count(_stagesMetaData));
}

StageMetaData StagesMetaDataList::GenerateLooping(int stagesPastList) const {
  const auto steps = static_cast<float>(stagesPastList);
  // Rounds the whole growth once, not stage by stage: a step of 0.4 adds 0, 1 and 1 after one, two
  // and three steps.
  const auto grown = [steps](int start, float step) { return SaturatingAdd(start, RoundToInt(step * steps)); };
  StageMetaData data{_loopingStartingMinDps + _loopingAddedPerStageMinDps * steps,
                     _loopingStartingMaxDps + _loopingAddedPerStageMaxDps * steps,
                     grown(_loopingStartingBossHealth, _loopingAddedPerStageBossHealth),
                     grown(_loopingStartingMoneyReward, _loopingAddedPerStageMoneyReward), _loopingStartingCardsReward};
  for (StageCardReward& cards : data.CardsReward) cards.Amount = grown(cards.Amount, _loopingAddedPerStageCardsReward);
  return data;
}

}  // namespace progress
