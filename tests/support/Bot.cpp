/*
 * Plays a run in a loop of looking, deciding and moving one finger. `PlayRun` and `PlayUntil` call
 * `Act` until their condition holds, and `Act` picks one response to the game's state: a popup, a
 * finger to put down, a field to steer through or a slingshot to aim. The responses share
 * `_fingerX`, which has to hold a value before `Slide` is called. Game time passes in the driver's
 * frames, so a response that ran none would keep the loops from ever reaching their limit.
 */
#include "support/Bot.h"

#include "engine/ui/Button.h"
#include "foundation/app/LevelLoader.h"
#include "progress/stages/SectionLayoutSO.h"
#include "progress/upgrades/RandomUpgradeSO.h"
#include "run/core/Damage.h"
#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"
#include "run/core/Pools.h"
#include "run/screens/GameEndScreen.h"
#include "run/screens/RandomUpgradeButton.h"
#include "run/stage/special/SlingshotController.h"
#include "support/bot/Judgement.h"

namespace support {

using namespace run;

namespace {

constexpr float kFingerY = 0.3f;
/// Shares of the screen: the finger's furthest step in a frame, and how near it goes to the edges.
constexpr float kFingerStep = 0.03f;
constexpr float kMargin = 0.04f;
/// How far the player expects a drag across the whole screen to move things. Being wrong only costs a correction.
constexpr float kRoadPerScreen = 6;
/// At each glance: about every eight seconds it stops attending for a moment, as people do.
constexpr float kChanceOfLapse = 0.012f;
/// The share of the hero's damage that lands where it points, and the share of what falls that it counts on.
constexpr float kAimedShare = 0.55f;
constexpr float kTrustInWhatFalls = 0.7f;

/// A new weapon or more damage, but tastes differ; and one who does not weigh them takes any.
float Appeal(const RandomUpgradeSO& upgrade, bool isChoosy, Random& random) {
  if (!isChoosy) return random.Value();
  // A card that multiplies damage by 1.3 scores 0.3 to 0.7 and a new weapon 0.4 to 0.8, so taste
  // can reverse their order. At a multiple of 1.9 the card starts from 0.9 and wins whatever is
  // drawn.
  return (upgrade.IsAddingWeapon() ? 0.4f : upgrade.DpsMultiple() - 1) + random.Range(0.f, 0.4f);
}

}  // namespace

Bot::Bot(Driver& driver, std::uint64_t seed, const Skill& skill)
    : _driver(driver),
      _services(&Ref<Scene>(Scenes::Find(kGameScene))->Services()),
      _skill(skill),
      _random(seed),
      _eyes(DrawReaction(), skill.isKnowing) {
  // The listeners capture `this`, so the bot must stay at one address while they can fire.
  IGameEventManager& bus = _services->Resolve<IGameEventManager>();
  bus.RegisterListener(GameEventType::GameWon, &_outcome, [this] { _outcome.isWon = true; });
  bus.RegisterListener(GameEventType::GameLost, &_outcome, [this] { _outcome.isWon = false; });
  // `_fingerX` starts empty, so without this the first `Act` would press while an earlier touch is
  // still down.
  if (_services->Resolve<IInputDetector>().IsThereInput()) _driver.Lift();
}

bool Bot::PlayRun(double limitSeconds) {
  PlayUntil(
      "the end of the run", [this] { return _outcome.isWon.has_value(); }, limitSeconds);
  if (_fingerX) Lift();
  _driver.Until("the end screen", [] { return Scenes::FindComponent<GameEndScreen>() != nullptr; });
  return *_outcome.isWon;
}

void Bot::PlayUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds) {
  const double deadline = Now() + limitSeconds;
  while (!condition()) {
    // The condition is tested first, so `PlayRun`, which waits for the end itself, does not throw
    // here.
    if (_outcome.isWon) throw std::runtime_error(fmt::format("the run ended before {}", what));
    if (Now() > deadline) throw std::runtime_error(fmt::format("played {} s without {}", limitSeconds, what));
    Act();
  }
}

bool Bot::IsAimingASlingshot() const {
  const auto* slingshot = _services->Resolve<ILanesManager>().LaneStatic().GetInChildren<SlingshotController>();
  return slingshot && slingshot->IsAiming();
}

void Bot::Act() {
  const bool isPaused = GameClock::IsPaused();
  // Counts the change from running to paused, so a popup that takes several acts to answer counts
  // once.
  if (isPaused && !_wasPaused) ++_pauses;
  _wasPaused = isPaused;
  if (isPaused) return AnswerPopup();
  IPlayerMovementTarget& target = _services->Resolve<IPlayerMovementTarget>();
  if (!_fingerX) {
    // The finger lands in line with the hero, which leaves room to drag either way: a hero at x =
    // 1.5 gives 0.5 + 1.5 / 6 = 0.75.
    _fingerX = 0.5f + target.CurrentPosition().x / kRoadPerScreen;
    return _driver.Press({*_fingerX, kFingerY});
  }
  // This comes after the popup and the press, so a still player goes on taking cards and puts its
  // finger back afterwards.
  if (_isHoldingStill) return _driver.Step();
  if (!target.IsMovementDisabled().Value()) return Steer();

  const auto* slingshot = _services->Resolve<ILanesManager>().LaneStatic().GetInChildren<SlingshotController>();
  if (slingshot && slingshot->IsAiming()) return WorkSlingshot(*slingshot);
  _eyes.Forget();
  _driver.Step();
}

void Bot::Steer() {
  const bot::Glance* glance = _eyes.Watch(Now(), *_services);
  if (glance) {
    _eyes.SetReaction(DrawReaction());
    // A running average, in which a new sight weighs a fifth: 100 followed by a glance of 200
    // becomes 120. Glances that saw no damage leave it alone.
    if (glance->damageSeen > 0) _damageSeen += 0.2f * (glance->damageSeen - _damageSeen);
  }
  // During a lapse the goal stays as it was and the finger goes on sliding to it. The glance at
  // which a lapse begins is still acted on.
  if (glance && Now() >= _distractedUntil) {
    if (_random.Value() < kChanceOfLapse) _distractedUntil = Now() + _random.Range(0.4f, 1.f);
    const Vec3 hero = _services->Resolve<IPlayerHealth>().CurrentPosition();
    const SectionLayoutSO& section = _services->Resolve<ISectionManager>().GetCurrentSectionData();
    const bot::Footing footing{
        {hero.x, hero.z},
        _skill.isKnowing ? kAimedShare * _services->Resolve<IDpsManager>().GetDps() : kTrustInWhatFalls * _damageSeen,
        section.IndicationType() == SectionIndicationType::StackRush};
    const bot::Plan plan = bot::ChoosePlace(*glance, static_cast<float>(Now() - glance->time), footing);
    // The slip comes before the clamp, so a slip of 0.2 from 1.9 still gives a goal of 2, not 2.1.
    _goalX = Clamp(plan.x + _random.Range(-_skill.slip, _skill.slip), -2, 2);
    // Glances arrive late, so one taken within half a second of the last lift may still show a
    // weapon that the lift has fired. With a lift at 9.8 s, a glance from 10.0 s is passed over.
    if (glance->isSuperWeaponReady && glance->time > _liftedAt + 0.5 && plan.isOnTarget) {
      Lift();
      return _driver.Run(0.1);
    }
  }
  // Runs on frames without a new glance too, and measures from where the hero really is, so errors
  // in `kRoadPerScreen` correct themselves.
  Slide((_goalX - _services->Resolve<IPlayerMovementTarget>().CurrentPosition().x) / kRoadPerScreen);
}

void Bot::WorkSlingshot(const SlingshotController& slingshot) {
  const Vec3 pivot = slingshot.AimTarget();
  const IPoolablePickable* prize = slingshot.Owner().GetInChildren<IPoolablePickable>();
  const Vec3 along = prize ? prize->SceneObject().Position() - pivot : kForward;
  // Extends the line from the prize through the pivot to the pouch's depth. With a prize 2 to the
  // right and 8 ahead, and the pouch 2 behind the pivot, the goal is 2 / 8 * -2 = -0.5: pulled
  // left to shoot right.
  const float goal = pivot.x + along.x / along.z * (slingshot.PouchPosition().z - pivot.z);

  _driver.Run(DrawReaction());
  for (const double end = Now() + 0.6; Now() < end && _fingerX && !GameClock::IsPaused();) {
    Slide((goal - slingshot.PouchPosition().x) / kRoadPerScreen);
  }
  // `Slide` lifts the finger itself at the edge of the screen, so it may be up already.
  if (_fingerX) Lift();
}

/// The offer of a revive is left to run out.
void Bot::AnswerPopup() {
  _eyes.Forget();
  if (_fingerX) Lift();
  // The wait comes before the cards are read, so the choice rests on the buttons as they are when
  // the tap is due.
  _driver.Run(DrawReaction());

  Button* choice = nullptr;
  float best = 0;
  for (const RandomUpgradeButton* card : _services->Root().GetAllInChildren<RandomUpgradeButton>()) {
    Button* button = card->Owner().GetInChildren<Button>();
    if (!card->Data() || card->Data()->IsPowerfulUpgrade() || !button->IsInteractable()) continue;
    const float appeal = Appeal(*card->Data(), _skill.isChoosy, _random);
    // The first card that qualifies is taken whatever its appeal, which can be below zero when a
    // multiple is under 1. A tie keeps the earlier card.
    if (choice && appeal <= best) continue;
    choice = button;
    best = appeal;
  }
  if (choice) _driver.Tap(*choice);
}

void Bot::Slide(float share) {
  if (std::abs(share) < 0.002f) return _driver.Step();
  *_fingerX += Clamp(share, -kFingerStep, kFingerStep);
  // Out of room: the next `Act` presses again in line with the hero, and the drag goes on from
  // there.
  if (*_fingerX < kMargin || *_fingerX > 1 - kMargin) return Lift();
  _driver.Move({*_fingerX, kFingerY});
}

void Bot::Lift() {
  _fingerX.reset();
  _liftedAt = Now();
  _driver.Lift();
}

}  // namespace support
