/*
 * Turns a piece's single quality number into grade, stars, level cap and fusing needs through one
 * table, and prices its levels by a growing curve. The index in that table is the quality itself,
 * so the order of its rows gives saved numbers their meaning. Reading and writing go through JSON,
 * and a text that fails to parse comes back as nothing instead of an exception.
 */
#include "progress/gear/GearInfo.h"

#include <limits>

#include "foundation/prefs/StoredJson.h"

namespace progress {
namespace {

struct Rung {
  int grade = 0, stars = 0, maxLevel = 0;
  int partnerQuality = -1, partners = -1;
  bool needsSameItem = false;
};

// clang-format off
constexpr Rung kQualities[] = {
    {0, 0, 10, 0, 2},
    {1, 0, 20, 1, 2},
    {2, 0, 30, 2, 2},
    {3, 0, 50, 3, 1},   {3, 1, 60, 3, 2},   {3, 2, 70, 5, 1, true},
    {4, 0, 80, 6, 1},   {4, 1, 90, 6, 1},   {4, 2, 100, 6, 2},  {4, 3, 110, 9, 1, true},
    {5, 0, 120, 10, 1}, {5, 1, 130, 10, 1}, {5, 2, 140, 10, 1}, {5, 3, 150, 10, 2}, {5, 4, 160, 10, 2}, {5, 5, 170},
};
// clang-format on

constexpr float kFirstPrice = 50;
constexpr float kPriceGrowth = 1.2f;

// A quality outside the table gives a blank rung: level cap 0, so the piece counts as maxed, and
// -1 for both partner numbers, so it cannot be fused.
Rung RungOf(int quality) { return quality >= 0 && quality < Count(kQualities) ? kQualities[quality] : Rung{}; }

// Level 1 costs 50, level 2 costs 60 and level 3 costs 72.
int PriceAt(int level) { return FloorToInt(std::pow(kPriceGrowth, static_cast<float>(level) - 1) * kFirstPrice); }

}  // namespace

std::optional<GearInfo> GearInfo::FromJson(std::string_view text) {
  try {
    return Stored<GearInfo>::Read(Json::Parse(text));
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string GearInfo::ToJson() const { return Stored<GearInfo>::Write(*this).Dump(); }

int GearInfo::GetGrade() const { return RungOf(Quality).grade; }
int GearInfo::GetStars() const { return RungOf(Quality).stars; }
int GearInfo::GetMaxLevel() const { return RungOf(Quality).maxLevel; }
int GearInfo::GetUpgradePrice() const { return PriceAt(Level); }

int GearInfo::GetRefund() const {
  int refund = 0;
  // Level 1 comes with the piece, so a level 3 piece refunds 50 + 60 = 110. The loop stops once
  // the sum is at its ceiling, which spares a huge saved level a long run.
  for (int level = 1; level < Level && refund < std::numeric_limits<int>::max(); ++level) {
    refund = SaturatingAdd(refund, PriceAt(level));
  }
  return refund;
}

FuseParameters GearInfo::GetFuseParameters() const {
  const Rung rung = RungOf(Quality);
  return {rung.partnerQuality, rung.partners, rung.needsSameItem ? Id : ""};
}

// Grade 4 gives 6, the first row with that grade; a grade that no row has gives 0.
int GearInfo::GetQualityFromRarity(int grade) {
  for (int quality = 0; quality < Count(kQualities); ++quality) {
    if (kQualities[quality].grade == grade) return quality;
  }
  return 0;
}

}  // namespace progress
