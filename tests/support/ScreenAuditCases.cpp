/*
 * Builds the lists of layout findings that come with a reason. A row holds a pattern of screens, a
 * kind of finding, the element concerned, the other element and a sentence saying why. Helpers
 * make the rows that differ in one element alone, the rest are written out, and the parts are
 * copied into one list when the program's statics are set up. Code in another file's static
 * initialisers may run before that and find the list still empty.
 */
#include "support/ScreenAudit.h"

namespace support {

namespace {

constexpr std::string_view kOnBand =
    "A stack or gate comes down the road from under the band at the top; until it is out, the band and what stands on "
    "it cover its label.";

constexpr std::string_view kBubble = "The bubble of the chosen skill stands over its neighbours until it is closed.";

constexpr std::string_view kAtTheHero =
    "A stack that reaches the hero lies under the hero's own number for the moment that they meet.";

/// A label on the road under each of these, on every screen, for the same reason.
std::vector<FlawCase> RoadLabelUnder(std::initializer_list<std::string_view> others, std::string_view why) {
  // One row for each of `others`: the five names given with kOnBand make five rows that differ
  // only in their fourth field.
  std::vector<FlawCase> cases;
  for (const std::string_view other : others) cases.push_back({"*", "over a text", "Game/Lanes/", other, why});
  return cases;
}

// Keeps the parts in the order given, and the rows in order within each part. Elements of an
// initializer_list are const, so the rows are copied and not moved out.
std::vector<FlawCase> Joined(std::initializer_list<std::vector<FlawCase>> parts) {
  std::vector<FlawCase> all;
  for (const std::vector<FlawCase>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

// The parts give 5 + 4 + 11 = 20 rows. A const at namespace scope is private to its file unless it
// was declared extern first, so other files can use this list only through such a declaration in
// the header.
const std::vector<FlawCase> kMeantFlaws = Joined({
    RoadLabelUnder({"Hud/Safe/Band", "Hud/Safe/Top/", "Hud/Safe/Progress/", "Hud/Safe/Streak/", "Hud/Safe/PowerUps/"},
                   kOnBand),
    RoadLabelUnder({"Game/Square/Health", "Game/Triangle/Health", "Game/Circle/Health", "Game/Diamond/Health"},
                   kAtTheHero),
    {{"*", "over a text", "Game/", "Hud/Auras/",
      "An aura is a wash of colour over the whole field while a power lasts, or for a moment after a hit."},
     {"*", "over a text", "Game/Lanes/", "Hud/Safe/Timers/",
      "A special section's gauge and timer stand over the road for as long as the section lasts."},
     {"wheel_*", "over a text", "RouletteScreen/Safe/Content/Stand/Wheel/Prizes/Prize/Amount",
      "RouletteScreen/Safe/Content/Stand/Rim",
      "The rim is a ring round the prizes: its rectangle holds the whole wheel, its drawing only the edge."},
     {"skills_*", "over a text", "SkillsScreen/Safe/Content/Tree/", "SkillsScreen/Safe/Content/Bubble/", kBubble},
     {"skills_*", "over a button", "SkillsScreen/Safe/Content/Tree", "SkillsScreen/Safe/Content/Bubble/", kBubble},
     {"skills_*", "outside", "SkillsScreen/Safe/Content/Tree/Climb/", "SkillsScreen/Safe/Content/Tree (top)",
      "The tree opens on the next skill to learn, so the ones above it are cut at the top until it is scrolled."},
     {"talents*", "outside", "TalentScreen/Safe/Content/Tree/Items/", "TalentScreen/Safe/Content/Tree (top)",
      "The tree opens on the next talent to learn, so the ones above it are cut at the top until it is scrolled."},
     {"*", "over a text", "StageScreen/Safe/Content/Hint", "StageScreen/Safe/Content/Select",
      "The hint tells why a stage is shut; the Select button stands in its place for as long as it can be played."},
     {"fuse_*", "over a text", "FuseScreen/Safe/Content/Top/Two/Hint", "FuseScreen/Safe/Content/Top/Fuse",
      "The hint asks for the pieces; once they are in, the Fuse button takes its place."},
     {"pass_*", "over a text", "PassScreen/Safe/Content/List/Items/", "PassScreen/Safe/Content/List/Items/",
      "The pulse round a claimable entry spills into the gap, where the entry above hangs its CLAIM tag."},
     {"hud_boss", "outside", "Hud/Safe/Banners/BossBanner/", "the safe area (left)",
      "The boss's banner slides out across the left edge, words and all, once it has been read."}},
});

const std::vector<FlawCase> kMendedElsewhere = {};

}  // namespace support
