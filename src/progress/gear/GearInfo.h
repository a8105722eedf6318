#pragma once

#include "progress/Progress.h"

namespace progress {

/// What it takes to raise a piece's quality. Both numbers are -1 for a piece that cannot rise.
struct FuseParameters {
  /// The quality and the number of the partners, which are of the piece's own type.
  int Quality = -1;
  int Amount = -1;
  /// Empty when any item will do.
  std::string Id;

  bool operator==(const FuseParameters&) const = default;
};

/// One owned piece, as it is saved. One without an id stands for no piece.
struct GearInfo {
  std::string Id;
  /// From 0 to 15: the grades, with the stars of each.
  int Quality = 0;
  int Level = 0;

  /// Nothing for a text that is no such record.
  static std::optional<GearInfo> FromJson(std::string_view text);
  std::string ToJson() const;

  bool IsEmpty() const { return Id.empty(); }
  /// The index of its rarity.
  int GetGrade() const;
  int GetStars() const;
  int GetMaxLevel() const;
  bool IsMaxLevel() const { return Level >= GetMaxLevel(); }
  /// The coins for its next level, and those paid for the levels it has. Both saturate.
  int GetUpgradePrice() const;
  int GetRefund() const;
  FuseParameters GetFuseParameters() const;
  /// The lowest quality of a grade.
  static int GetQualityFromRarity(int grade);

  bool operator==(const GearInfo&) const = default;

  REFLECT_RECORD(GearInfo, Id, Quality, Level)
};

}  // namespace progress
