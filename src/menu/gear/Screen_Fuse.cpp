/*
 * Lets the player pick a piece and its partners and fuses them in the store. FindGearInfo fills
 * two parallel lists, the pieces and their places in the store, and the picks are indexes into
 * both. A tap goes through OnItemClick, which changes the picks, and Redraw then derives the
 * panels and the list from them. Fuse turns picks into places, changes the store and reads
 * everything again.
 */
#include "menu/gear/Screen_Fuse.h"

#include "menu/core/AudioEffects.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/gear/Screen_Gear.h"
#include "menu/hub/Popup_Reward.h"
#include "progress/features/FeaturesSettings.h"
#include "progress/gamedata/GameData.h"
#include "progress/gear/GearStore.h"

namespace menu {
namespace {

GearInfo Raised(const GearInfo& piece) { return {piece.Id, piece.Quality + 1, piece.Level}; }

}  // namespace

REGISTER(Screen_Fuse)

void Screen_Fuse::Show(const ScreenSettings& settings) {
  if (!FeaturesSettings::CanUseFeature("feature.fuse")) return;
  // Old picks are dropped before Open, which would otherwise draw them again.
  _selected = kNoPicks;
  Open(settings);
}

void Screen_Fuse::Hide() {
  Screen_Gear* gear = ScreensReferenceManager::GetScreenGear();
  // A gear screen that is still open may list pieces that a fusion has used up, so it reads the
  // store again.
  if (gear && gear->IsOpen()) gear->RefreshData();
  RefreshHubBadges();
  Screen::Hide();
}

std::vector<GearInfo> Screen_Fuse::FindGearInfo() {
  std::vector<GearInfo> pieces;
  _places.clear();
  const auto gather = [&](const std::vector<GearInfo>& stored, bool isWorn) {
    for (int i = 0; i < Count(stored); ++i) {
      if (stored[i].IsEmpty()) continue;
      pieces.push_back(stored[i]);
      // Worn slots are stored as their complement, so slot 0 becomes -1 and slot 2 becomes -3, and
      // the sign tells them from bag indexes. Empty places are skipped, so an index in the list
      // can differ from its place.
      _places.push_back(isWorn ? ~i : i);
    }
  };
  gather(GearStore::ReadLoadout(), true);
  gather(GearStore::ReadBag(), false);
  return pieces;
}

const std::vector<GearInfo>& Screen_Fuse::GetGearInfo(bool refresh) {
  if (!refresh && !_data.empty()) return _data;
  std::vector<GearInfo> found = FindGearInfo();
  // Picks are indexes, so in another list they would name other pieces.
  if (found != _data) _selected = kNoPicks;
  return _data = std::move(found);
}

void Screen_Fuse::RefreshData() {
  GetGearInfo(true);
  Redraw();
}

bool Screen_Fuse::CanFuse() {
  if (!FeaturesSettings::CanUseFeature("feature.gear") || !FeaturesSettings::CanUseFeature("feature.fuse"))
    return false;
  // While the screen is closed the list may be outdated, so it is read again. While it is open,
  // the list on display is used.
  const int pieces = Count(GetGearInfo(!IsOpen()));
  for (int i = 0; i < pieces; ++i) {
    if (CanFuse(i)) return true;
  }
  return false;
}

bool Screen_Fuse::CanFuse(int index) const {
  // Counts down by one for each partner and stops at zero, so with an Amount of 2 the second
  // partner ends the search. A negative Amount marks a piece that cannot rise: the loop is skipped
  // and the result is false.
  int missing = _data.at(index).GetFuseParameters().Amount;
  for (int i = 0; i < Count(_data) && missing > 0; ++i) missing -= IsPartner(i, index);
  return missing == 0;
}

bool Screen_Fuse::IsPartner(int index, int of) const {
  const GearInfo& piece = _data[index];
  const FuseParameters needed = _data[of].GetFuseParameters();
  // An empty needed Id accepts any piece of the same type and of the needed quality. A piece is
  // never its own partner.
  return index != of && piece.Quality == needed.Quality && (needed.Id.empty() || piece.Id == needed.Id) &&
         ItemOf(piece).Type == ItemOf(_data[of]).Type;
}

int Screen_Fuse::PickCount() const {
  // Relies on the picks standing at the front: {4, 7, -1} gives 2, and a full array gives 3.
  return static_cast<int>(std::find(_selected.begin(), _selected.end(), kNone) - _selected.begin());
}

std::function<void()> Screen_Fuse::Picker(int index) {
  return [this, index] { OnItemClick(index); };
}

void Screen_Fuse::OnItemClick(int index) {
  Click();
  // The partners were chosen to suit the first piece, so taking that one back clears them too.
  if (index == _selected[0]) {
    _selected = kNoPicks;
  } else if (Contains(_selected, index)) {
    *std::remove(_selected.begin(), _selected.end(), index) = kNone;
  } else if (PickCount() < Count(_selected)) {
    _selected[PickCount()] = index;
  }
  Redraw();
}

void Screen_Fuse::Redraw() {
  const FuseParameters needed = PickCount() > 0 ? _data[_selected[0]].GetFuseParameters() : FuseParameters{};
  DrawPicks(needed);
  DrawList(needed);
}

void Screen_Fuse::DrawPicks(const FuseParameters& needed) {
  _fuse2->SetActive(needed.Amount == 1);
  _fuse3->SetActive(needed.Amount == 2);
  _fakeResultSlotObject->SetActive(needed.Amount < 0);
  // The added one is the piece being raised, so an Amount of 2 needs three picks. The first test
  // keeps the button hidden when nothing is picked, even if a negative Amount makes the sum 0.
  _fuseButton->SetActive(PickCount() > 0 && PickCount() == needed.Amount + 1);
  if (needed.Amount == 1) return DrawPanel(_fuse2Slots, *_fuse2Slider, *_fuse2ResultSlot);
  if (needed.Amount == 2) return DrawPanel(_fuse3Slots, *_fuse3Slider, *_fuse3ResultSlot);
  _fakeResultSlot->Present(PickCount() > 0 ? _data[_selected[0]] : GearInfo{}, Picker(_selected[0]));
}

void Screen_Fuse::DrawPanel(const std::vector<Ref<GearSlotUI>>& slots, Slider& bar, GearSlotUI& result) {
  for (int i = 0; i < Count(slots); ++i) {
    // The pick is read for unfilled slots too, so a panel must not have more slots than there are
    // places in the picks.
    slots[i]->Present(i < PickCount() ? _data[_selected[i]] : GearInfo{}, Picker(_selected[i]));
  }
  bar.SetValue(static_cast<float>(PickCount()) / static_cast<float>(slots.size()));
  // The preview carries the first pick's index, so a tap on it clears the selection.
  result.Present(Raised(_data[_selected[0]]), Picker(_selected[0]));
}

void Screen_Fuse::DrawList(const FuseParameters& needed) {
  const int first = _selected[0];
  // With an Amount of 2 this holds for one or two picks and ends at the third. For a negative
  // Amount it is false from the first pick.
  const bool wantsMore = PickCount() <= needed.Amount;
  std::vector<int> listed = Listed(_data);
  if (first != kNone) {
    // The first piece's type leads, and within each type whatever comes nearest to being a partner.
    const auto rank = [&](int index) {
      const GearInfo& piece = _data[index];
      // False sorts before true, so each test asks what a piece lacks. The stable sort leaves ties
      // in the order of Listed, strongest first.
      return std::tuple(TypeIndexOf(piece) != TypeIndexOf(_data[first]), std::string_view(ItemOf(piece).Type),
                        wantsMore && piece.Id != needed.Id, piece.Quality != needed.Quality);
    };
    std::stable_sort(listed.begin(), listed.end(), [&](int a, int b) { return rank(a) < rank(b); });
  }

  ClearList();
  for (const int index : listed) {
    if (Contains(_selected, index)) continue;
    GearSlotUI& slot = AddToList(_data[index], Picker(index));
    // Before the first pick everything can be tapped, and alerts mark pieces that have their
    // partners. After it, just the partners stay enabled, and those no longer once the picks are
    // complete.
    slot.SetDisabled(first != kNone && !(wantsMore && IsPartner(index, first)));
    slot.SetAlert(first == kNone && CanFuse(index));
    slot.SetEquipped(CheckIsLoadout(index));
  }
}

void Screen_Fuse::Button_Fuse() {
  Click();
  Fuse(_selected);
}

void Screen_Fuse::Fuse(Picks indexes) {
  // The result, the places and the refund are gathered before the store changes, because
  // RefreshData replaces the lists that the indexes refer to.
  const GearInfo fused = Raised(_data.at(indexes[0]));
  std::vector<int> places{_places[indexes[0]]};
  int refund = 0;
  for (const int partner : {indexes[1], indexes[2]}) {
    if (partner == kNone) continue;
    refund = SaturatingAdd(refund, _data.at(partner).GetRefund());
    places.push_back(_places[partner]);
  }

  GearStore::Remove(places);
  const int stored = GearStore::Add(fused);
  // The fused piece is added as a spare first. If the first pick was worn, say at place -3, it is
  // then equipped in slot 2.
  if (GearStore::IsWorn(places[0])) GearStore::Equip(stored, ~places[0]);
  _selected = kNoPicks;
  RefreshData();

  std::vector<RewardData> rewards{
      {RewardType::Gear, fmt::format("{}|{}", fused.Id, fused.Quality), nullptr, fused.Level}};
  if (refund > 0) rewards.push_back({RewardType::Currency, kCoinsId, nullptr, refund});
  ScreensReferenceManager::GetPopupReward()->Show(rewards);
  // Listeners are told last, when the store and this screen's lists already hold the result.
  Fused();
}

}  // namespace menu
