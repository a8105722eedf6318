/*
 * Picks the daily quest set for a day by cycling through the loaded sets in order.
 */
#include "progress/quests/Quests.h"

#include "foundation/helpers/ResourceHandler.h"

namespace progress {

REGISTER(Quests)
REGISTER(Quests_Daily)

std::vector<const Quests_Daily*> Quests_Daily::GetAll() {
  std::vector<const Quests_Daily*> sets = ResourcesHandler<Quests_Daily>::GetItems({"DailyQuests"});
  // Sets with equal days keep the order they were loaded in.
  std::stable_sort(sets.begin(), sets.end(),
                   [](const Quests_Daily* a, const Quests_Daily* b) { return a->Day < b->Day; });
  return sets;
}

const Quests_Daily* Quests_Daily::Get(int day) {
  const std::vector<const Quests_Daily*> sets = GetAll();
  // With three sets, day 7 gives index 1.
  return sets.empty() ? nullptr : sets[std::max(day, 0) % Count(sets)];
}

}  // namespace progress
