#pragma once

#include <array>

#include "menu/gear/GearListScreen.h"

namespace menu {

/// Merges a piece with one or two partners into the same piece, one quality higher. An index here counts the worn
/// pieces and then the bag's.
class Screen_Fuse : public GearListScreen {
 public:
  static constexpr int kNone = -1;
  /// The piece to raise, then its partners.
  using Picks = std::array<int, 3>;

  Event<> Fused;

  std::string AnalyticsScreenName() const override { return "screen.fuse"; }
  void Show(const ScreenSettings& settings) override;
  void Hide() override;
  void RefreshData() override;

  /// Whether any piece has its partners.
  virtual bool CanFuse();
  bool CanFuse(int index) const;
  virtual bool CheckIsLoadout(int index) const { return _places.at(index) < 0; }
  virtual std::vector<GearInfo> FindGearInfo();
  const std::vector<GearInfo>& GetGearInfo(bool refresh);

  /// The fused piece keeps the first one's level, and its slot if it was worn. The partners' levels are refunded.
  virtual void Fuse(Picks indexes);
  void Button_Fuse();

 private:
  static constexpr Picks kNoPicks{kNone, kNone, kNone};

  void Redraw() override;
  void DrawPicks(const FuseParameters& needed);
  void DrawPanel(const std::vector<Ref<GearSlotUI>>& slots, Slider& bar, GearSlotUI& result);
  void DrawList(const FuseParameters& needed);
  bool IsPartner(int index, int of) const;
  int PickCount() const;
  std::function<void()> Picker(int index);
  void OnItemClick(int index);

  Ref<GameObject> _fuse2;
  std::vector<Ref<GearSlotUI>> _fuse2Slots;
  Ref<Slider> _fuse2Slider;
  Ref<GearSlotUI> _fuse2ResultSlot;
  Ref<GameObject> _fuse3;
  std::vector<Ref<GearSlotUI>> _fuse3Slots;
  Ref<Slider> _fuse3Slider;
  Ref<GearSlotUI> _fuse3ResultSlot;
  /// Shown while nothing is picked, or a piece that cannot rise.
  Ref<GameObject> _fakeResultSlotObject;
  Ref<GearSlotUI> _fakeResultSlot;
  Ref<GameObject> _fuseButton;

  std::vector<GearInfo> _data;
  /// Where the `GearStore` keeps each of them.
  std::vector<int> _places;
  /// The picks stand at the front, without gaps.
  Picks _selected = kNoPicks;

  REFLECT(Screen_Fuse, GearListScreen, Fused, _fuse2, _fuse2Slots, _fuse2Slider, _fuse2ResultSlot, _fuse3, _fuse3Slots,
          _fuse3Slider, _fuse3ResultSlot, _fakeResultSlotObject, _fakeResultSlot, _fuseButton, Button_Fuse)
};

}  // namespace menu
