#pragma once

#include <functional>

#include "menu/Menu.h"
#include "progress/rewards/RewardData.h"

namespace engine {
class ScrollView;
}

namespace menu {

/// A reward's own icon, or else that of experience, a gear item, coins or gems; none for a prize of any other kind.
const Sprite* IconOf(const RewardData& reward);

/// Writes a reward into the text and the image among a cell's direct children, as `templates/kit/RewardCell` has them.
void FillRewardCell(GameObject& cell, const RewardData& reward);

/// The scrolling grid of a popup that hands out rewards. It is as tall as its lines need, up to a limit.
class RewardRows final : public Component {
 public:
  using Claim = std::function<void(GameObject& row, const RewardData& reward)>;

  /// Replaces the rows, and calls `claim` for each as it is made.
  void Fill(const std::vector<RewardData>& rewards, const Claim& claim);

 private:
  /// Stays inactive; the rows are made beside it.
  Template<GameObject> _prefab;
  Ref<ScrollView> _scrollRect;
  /// Heights for one line, two lines and so on. The last serves for any more.
  std::vector<float> _scaleForLines;

  REFLECT(RewardRows, Component, _prefab, _scrollRect, _scaleForLines)
};

}  // namespace menu
