/*
 * Runs the reward pass, with a free and a gold track along one row of levels. The level follows
 * from the pass counter, and the claimed flags are kept for each track by reward index.
 * RefreshScreen brings the season up to date and then redraws everything from that saved state; it
 * runs on opening, after a claim and when the month changes. Claim checks the entry again, since
 * the rows may be older than the save.
 */
#include "menu/quests/Screen_Pass.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "foundation/app/HapticsManager.h"
#include "foundation/helpers/DateHelpers.h"
#include "foundation/helpers/ResourceHandler.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/Copies.h"
#include "menu/core/Countdown.h"
#include "menu/core/IMainMenu.h"
#include "menu/hub/Popup_Reward.h"
#include "menu/hub/RewardRows.h"
#include "progress/features/FeatureButton.h"
#include "progress/gamedata/GameData.h"
#include "progress/rewards/PassSettings.h"

namespace menu {
namespace {

/// How many rows the list opens above the first entry that is still to claim.
constexpr int kRowsAbove = 2;

GameObject& AddRow(const GameObject& original, GameObject& column, int index) {
  GameObject& row = Instantiate(original, &column);
  row.SetName(fmt::format("Level{}", index + 1));
  row.SetActive(true);
  return row;
}

}  // namespace

REGISTER(Screen_Pass)

const PassSettings* Screen_Pass::Settings() const {
  return _settings ? _settings : ResourceHandler<PassSettings>::GetItem();
}

// The longer track sets the length, and the gold one counts even while it is not allowed.
int Screen_Pass::LastLevel() const {
  const PassSettings* settings = Settings();
  return settings ? std::max(Count(settings->FreeRewards), Count(settings->GoldRewards)) : 0;
}

// Levels count from 1 and the first costs nothing: 250 points at 100 a level buy 2 and give level
// 3. The result stops at the last level, and is 0 if there are no levels at all.
int Screen_Pass::GetCurrentLevel() const {
  const int pointsPerLevel = Settings() ? Settings()->PointsPerLevel : 0;
  const int levelsBought = pointsPerLevel > 0 ? GameData::Pass_Counter() / pointsPerLevel : 0;
  return std::min(levelsBought, LastLevel() - 1) + 1;
}

std::span<const RewardData> Screen_Pass::Rewards(Track track) const {
  // An empty gold track drops out of the drawing and of the search for unclaimed rewards alike.
  if (!Settings() || (track == Track::Gold && !_allowGolden)) return {};
  return track == Track::Free ? Settings()->FreeRewards : Settings()->GoldRewards;
}

BetterPrefsDictionary_Boolean& Screen_Pass::Claimed(Track track) {
  return track == Track::Free ? GameData::GetPassRewards() : GameData::GetPassGoldRewards();
}

bool Screen_Pass::IsClaimed(Track track, int index) { return Claimed(track).GetOr(std::to_string(index)); }

// The index counts from 0, so level 3 opens 0, 1 and 2. Whether the track has a reward there is
// not checked, so callers have to pass an index within it.
bool Screen_Pass::IsClaimable(Track track, int index) const {
  return index < GetCurrentLevel() && !IsClaimed(track, index);
}

// Looks at both tracks level by level and skips the rows that a shorter track lacks. With
// everything claimed it returns LastLevel(), which is never below the current level, so CanClaim()
// is then false.
int Screen_Pass::FirstUnclaimed() const {
  for (int index = 0; index < LastLevel(); ++index) {
    for (const Track track : {Track::Free, Track::Gold}) {
      if (index < Count(Rewards(track)) && !IsClaimed(track, index)) return index;
    }
  }
  return LastLevel();
}

bool Screen_Pass::CanClaim() const { return FirstUnclaimed() < GetCurrentLevel(); }

void Screen_Pass::Show() {
  // RefreshScreen reads the settings without a check, so the screen must not open without them.
  if (!Settings()) return;
  for (GameObject* gold : {_goldHeader, _goldContent, _goldenPassIcon, _goldenPassActive})
    gold->SetActive(_allowGolden);
  RefreshScreen();
  ScreenBase::Show();
}

void Screen_Pass::OnFrame() {
  // Differs once the month has turned while the screen is open. RefreshScreen stores the new end,
  // so this does not repeat on the next frame.
  if (NextMonth(DateHelpers::Now()) != _seasonEnd) {
    RefreshScreen();
    RefreshHubBadges();
  }
  ProcessSeasonEndTime();
}

void Screen_Pass::ProcessSeasonEndTime() { ShowCountdown(*_seasonEndText, _seasonEnd - DateHelpers::Now()); }

void Screen_Pass::RefreshScreen() {
  // Comes before the counter and the flags are read, so that what is drawn belongs to the current
  // season.
  GameData::RefreshPass();
  _seasonEnd = NextMonth(DateHelpers::Now());
  ProcessSeasonEndTime();

  const int level = GetCurrentLevel();
  const int needed = Settings()->PointsPerLevel;
  // What is left over after whole levels: 250 at 100 a level shows 50/100.
  const int points = needed > 0 ? GameData::Pass_Counter() % needed : 0;
  const bool isAtTheTop = level >= LastLevel();
  _rewardText->SetText(TextHelpers::NumberToText(level));
  if (_hintText) {
    FeaturesSettings::FeatureSettingsData quests;
    const bool areQuestsOpen = FeaturesSettings::CanUseFeature("screen.quests", quests);
    _hintText->SetText(areQuestsOpen
                           ? "Quest stars <sprite=art/icons/star> raise your level"
                           : fmt::format("Quest stars <sprite=art/icons/star> start at {}", LockMessage(quests)));
  }
  _pointsText->SetText(isAtTheTop ? "MAX" : fmt::format("{}/{}", points, needed));
  // Has to be set before RefreshRewards, because BuildLevels reads this slider's value.
  _rewardSlider->SetValue(isAtTheTop ? 1 : InverseLerp(0, static_cast<float>(needed), static_cast<float>(points)));
  RefreshRewards();
}

void Screen_Pass::RefreshRewards() {
  BuildTrack(Track::Free, *_freeItem, *_freeContent);
  BuildTrack(Track::Gold, *_goldItem, *_goldContent);
  BuildLevels();
  // Comes last, since it measures the content that the steps before it have filled.
  ScrollToFirstUnclaimed();
}

void Screen_Pass::BuildTrack(Track track, const GameObject& plainItem, GameObject& column) {
  ClearChildren(column);
  const std::span<const RewardData> rewards = Rewards(track);
  for (int i = 0; i < Count(rewards); ++i) {
    const bool isClaimable = IsClaimable(track, i);
    // Despite its name, _claimedItem is the entry for a reward that can be claimed now, and it
    // needs a Button. Rewards already claimed or not yet reached use the plain one.
    GameObject& entry = AddRow(isClaimable ? *_claimedItem : plainItem, column, i);
    SetupReward(entry, rewards[i], IsClaimed(track, i), false);
    if (isClaimable) entry.Get<Button>()->Clicked.Subscribe(this, [this, track, i] { Claim(track, i); });
  }
}

// Relies on the order of the children in every entry prefab: 1 is the icon, 2 the amount, 3 the
// claimed mark and 4 the lock.
void Screen_Pass::SetupReward(GameObject& entry, const RewardData& reward, bool wasClaimed, bool isLocked) {
  entry.Child(1).Get<Image>()->SetSprite(IconOf(reward));
  entry.Child(2).Get<Text>()->SetText(TextHelpers::NumberToText(reward.Amount));
  entry.Child(2).SetActive(reward.Amount > 1);
  entry.Child(3).SetActive(wasClaimed);
  entry.Child(4).SetActive(isLocked);
}

void Screen_Pass::BuildLevels() {
  ClearChildren(*_sliderContent, &_sliderProgression->Owner());
  const int level = GetCurrentLevel();
  for (int i = 0; i < LastLevel(); ++i) {
    GameObject& marker = AddRow(i < level ? *_sliderFull : *_sliderEmpty, *_sliderContent, i);
    marker.GetInChildren<Text>()->SetText(TextHelpers::NumberToText(i + 1));
  }
  // Between n markers lie n - 1 gaps. At least 1 keeps the range from being empty with a single
  // level.
  _sliderProgression->SetMaxValue(static_cast<float>(std::max(LastLevel() - 1, 1)));
  // Whole levels plus the share of the next: level 3 at half its points stands at 2.5.
  _sliderProgression->SetValue(static_cast<float>(level - 1) + _rewardSlider->Value());
}

void Screen_Pass::ScrollToFirstUnclaimed() {
  const float height = _scroll->Content().Height();
  const float travel = height - RectTransform::Of(_scroll->Owner()).Height();
  // The share of the list that should lie above the view. With 20 levels in a height of 2000, a
  // view of 500 and entry 8 unclaimed, 6 rows or 600 are hidden. Of the 1500 that can scroll that
  // is 0.4, so the position is 0.6, as 1 is the top.
  const float rowsHidden =
      InverseLerp(0, static_cast<float>(LastLevel()), static_cast<float>(FirstUnclaimed() - kRowsAbove));
  _scroll->SetNormalizedPosition(travel > 0 ? 1 - Clamp01(rowsHidden * height / travel) : 1);
}

void Screen_Pass::Claim(Track track, int index) {
  // The entry may have been drawn for a season that has ended since.
  GameData::RefreshPass();
  if (IsClaimable(track, index)) {
    AudioEffects::Button();
    HapticsManager::Success();
    // The flag is stored before the popup opens, so a repeated click finds the reward claimed.
    Claimed(track).Set(std::to_string(index), true);
    _popupReward->Show(Rewards(track)[index]);
  }
  // Also runs when nothing could be claimed, so an outdated entry is redrawn.
  RefreshScreen();
  RefreshHubBadges();
}

}  // namespace menu
