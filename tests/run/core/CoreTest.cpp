/*
 * Covers the services a run is built on: game time and its delays, the event bus, finger input and
 * object pools. Most cases change something while it is in use, such as an owner disabled during a
 * delay, a listener removed during a raise or a pooled object left inside a disabled parent.
 * Results are gathered in strings or counters, so order and repetition show as well as the fact of
 * a call.
 */
#include <gmock/gmock.h>

#include "engine/core/Display.h"
#include "run/core/FingerInputDetector.h"
#include "run/core/GameClockListener.h"
#include "run/core/GameEventManager.h"
#include "run/core/ObjectPooler.h"
#include "run/core/ObjectPools.h"
#include "support/Sandbox.h"

namespace {

using namespace run;
using enum GameEventType;

constexpr const char* kClockScene = R"({"GameClock": {}})";

TEST(GameClock, DelaysWaitForGameTimeAndEndWithTheirOwnerOrItsLife) {
  support::Sandbox game(kClockScene);
  game.Step();
  auto& pooled = game.Spawn<FillerObject>(R"({"FillerObject": {}})");
  GameObject& doomed = game.Spawn("{}");
  std::string calls;
  // A delay of zero runs inside the call itself, without waiting for a step.
  GameClock::InvokeByGameTimer(&pooled, 0, [&] { calls += "now "; });
  EXPECT_EQ(calls, "now ");

  GameClock::InvokeByGameTimer(&pooled, 1, [&] { calls += "later"; });
  // Ends when its owner is disabled, unlike the plain timer above, which outlives a disabling and
  // ends only with its owner's destruction or a cancel.
  GameClock::InvokeInThisLife(&pooled, 1, [&] { calls += "old life"; });
  GameClock::InvokeByGameTimer(&doomed, 1, [&] { calls += "destroyed"; });
  GameClock::CancelInvoke(GameClock::InvokeByGameTimer(&pooled, 1, [&] { calls += "cancelled"; }));
  pooled.Owner().SetActive(false);
  pooled.Owner().SetActive(true);
  doomed.Destroy();

  // Pauses do not add up: after two of them a single Resume sets the clock going again.
  GameClock::Pause();
  GameClock::Pause();
  game.Run(3);
  GameClock::Resume();
  // The three paused seconds do not count. 0.9 is short of the delay of 1, and 0.9 + 0.2 = 1.1 is
  // past it.
  game.Run(0.9);
  EXPECT_EQ(calls, "now ");
  game.Run(0.2);
  EXPECT_EQ(calls, "now later");
}

TEST(GameClock, TicksAListenerOnceAStepEvenWhileItIsDisabled) {
  struct Ticker final : GameClockListener {
    using GameClockListener::RegisterListener, GameClockListener::UnregisterListener;
    bool ToRegisterListenerOnStart() const override { return true; }
    void OnGameTimeUpdated(float) override { ++ticks; }
    int ticks = 0;
  };
  support::Sandbox game(kClockScene);
  game.Step();
  auto& ticker = game.Spawn("{}").Add<Ticker>();
  ticker.RegisterListener();
  game.Run(0.5);
  ticker.SetEnabled(false);
  game.Run(0.5);
  ticker.UnregisterListener();
  game.Run(0.5);
  // Half a second enabled and half a second disabled make one second, about 50 ticks. The last
  // half second, after unregistering, adds none.
  EXPECT_NEAR(ticker.ticks, 50, 1);
}

TEST(GameEventManager, CallsTheNewestFirstAndSurvivesChangesDuringARaise) {
  struct Listener final : Object {
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    void C() { heard += 'c'; }
    std::string heard;
  } listener;
  GameEventManager bus;
  // A is registered twice but heard once, and it keeps its first place: B is newer, so the order
  // is b, then a.
  for (const auto method : {&Listener::A, &Listener::B, &Listener::A}) bus.RegisterListener(GameWon, &listener, method);
  bus.RaiseEvent(GameWon);
  EXPECT_EQ(std::exchange(listener.heard, ""), "ba");

  {
    Object meddler;
    // Registered last and therefore called first. The two methods it removes must not be heard in
    // this raise, and the one it adds is heard only from the next.
    bus.RegisterListener(GameWon, &meddler, [&] {
      bus.UnregisterListener(GameWon, &listener, &Listener::A);
      bus.UnregisterListener(GameWon, &listener, &Listener::B);
      bus.RegisterListener(GameWon, &listener, &Listener::C);
      listener.heard += '!';
    });
    bus.RaiseEvent(GameWon);
  }
  // The meddler has gone out of scope, so its callback must not run again: one '!' in all, then c.
  bus.RaiseEvent(GameWon);
  EXPECT_EQ(listener.heard, "!c");
}

TEST(FingerInputDetector, ReportsADragInPixelsFromTouchToLift) {
  support::Sandbox game(R"({"FingerInputDetector": {}})");
  game.Step();
  auto& finger = game.Find<FingerInputDetector>();
  std::string events;
  float dragged = 0;
  finger.InputStarted().Subscribe(&finger, [&] { events += finger.IsThereInput() ? "down " : "?"; });
  finger.InputEnded().Subscribe(&finger, [&] { events += finger.IsThereInput() ? "?" : "up"; });
  finger.OnDelta().Subscribe(&finger, [&](float delta) { dragged += delta; });
  game.Drag({0.6f, 0.2f}, {0.35f, 0.7f});
  EXPECT_EQ(events, "down up");
  // Only the sideways part counts: 0.35 - 0.6 = -0.25 of the width, whatever the finger did
  // vertically.
  EXPECT_NEAR(dragged, -0.25 * Display::Width(), 0.01);
}

TEST(GamePoolManager, HandsOutTheFirstFreeInstanceCleanAndGrowsWhenThereIsNone) {
  support::Sandbox game;
  game.Step();
  GameObject& original = game.Spawn(R"({"scale": 2})");
  GameObject& namesake = game.Spawn("{}");
  // Pools are told apart by the original object and not by its name, which this second object with
  // the same name tests.
  namesake.SetName(original.Name());
  GamePoolManager pools(Scenes::Active().Services());
  const auto take = [&] {
    GameObject* instance = pools.GetPooledObject(&original);
    EXPECT_FALSE(instance->IsActiveSelf());
    instance->SetActive(true);
    return instance;
  };
  pools.FillObjectPool(&original, 2);
  // Two instances were prepared, so the third take has to create one, numbered on from the others.
  GameObject* taken[] = {take(), take(), take()};
  EXPECT_EQ(taken[2]->Name(), original.Name() + "-2");

  GameObject& formation = game.Spawn("{}");
  taken[0]->SetParent(&formation);
  taken[0]->SetLocalScale(0);
  // Disabling the parent is enough to free the instance: it counts as free although its own active
  // flag is still set.
  formation.SetActive(false);
  taken[2]->SetActive(false);
  EXPECT_FALSE(Contains(taken, pools.GetPooledObject(&namesake)));
  // The first free instance comes back clean: out of the disabled formation and with the
  // original's scale of 2 instead of 0.
  EXPECT_EQ(take(), taken[0]);
  EXPECT_TRUE(taken[0]->IsActive());
  EXPECT_EQ(taken[0]->WorldScale().x, 2);
  EXPECT_EQ(take(), taken[2]);
}

TEST(SimpleObjectPooler, NamesakesOfOneTemplateShareTheirInstances) {
  support::Sandbox game;
  game.Step();
  const GameObject& original = game.Spawn("{}");
  GameObject& home = game.Spawn("{}");
  auto& first = GameObject::Create("Twin", &home).Add<SimpleObjectPooler>();
  auto& second = GameObject::Create("Twin", &home).Add<SimpleObjectPooler>();
  first.Init(original, 2);
  second.Init(original, 3);
  // The pool is shared and topped up to the larger request: 3 instances, not 2 + 3 = 5.
  EXPECT_EQ(home.GetInChildren<ObjectPool>()->PooledObjects.size(), 3u);
  const Ref instance = first.GetPooledObject();
  // Nothing has activated the instance, so it is still free and the other pooler hands out the
  // same one.
  EXPECT_EQ(second.GetPooledObject(), instance.Get());

  first.DestroyObjectPool();
  game.Step();
  // The shared instances are gone once the step has passed, yet the second pooler must still be
  // able to supply one.
  EXPECT_FALSE(instance);
  EXPECT_NE(second.GetPooledObject(), nullptr);
}

}  // namespace
