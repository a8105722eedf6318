/*
 * Steps a sandboxed scene by fixed times to check two reveal effects: a number that counts up to
 * its target, and a list of objects shown and hidden one after another.
 */
#include "engine/ui/Ui.h"
#include "run/effects/RewardCounter.h"
#include "run/screens/EasySequencer.h"
#include "support/Sandbox.h"

namespace run {
namespace {

TEST(RewardCounter, CountsOnceShownAndFollowsANewTargetOnTheSameCurve) {
  support::Sandbox sandbox;
  auto& counter = sandbox.Spawn<RewardCounter>(
      R"({"active": false, "Text": {}, "RewardCounter": {"_rewardCounterText": ".", "_bgTransform": "."}})");
  GameObject& object = counter.Owner();
  const auto shown = [&] { return std::stoi(object.Get<Text>()->Value()); };
  counter.SetRewardValue(120);
  // Time spent inactive must not use up the count.
  sandbox.Run(5);
  object.SetActive(true);
  sandbox.Run(1.25);
  EXPECT_NEAR(shown(), 50, 2);
  EXPECT_GT(object.LocalScale().x, 1.05f);

  counter.SetRewardValue(240);
  sandbox.Run(0.25);
  // Half of 240 after 1.5 s in all: the new target is taken on at the point that the curve had
  // reached, not from its start.
  EXPECT_NEAR(shown(), 120, 4);
  sandbox.Run(1.6);
  EXPECT_EQ(shown(), 240);

  counter.SetRewardValue(0);
  sandbox.Run(1);
  object.SetActive(false);
  object.SetActive(true);
  sandbox.Run(3.7);
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST(EasySequencer, RevealsAndHidesInTheOrderOfItsList) {
  support::Sandbox sandbox;
  auto& sequencer = sandbox.Spawn<EasySequencer>(R"json({
    "EasySequencer": {"onFinishEvent": "Done:SetActive(true)", "objectsToEnable": [
      {"gameObject": "A", "extraHold": 0.5},
      {},
      {"gameObject": "B", "animationType": "Fade"},
      {"gameObject": "C", "animationType": "Move", "origin": [0, -100, 0]},
      {"gameObject": "D", "animationType": "Fade"}]},
    "children": {"A": {}, "B": {}, "C": {"position": [0, 30]}, "D": {"CanvasGroup": {}}, "Done": {"active": false}}})json");
  const auto activeAfter = [&](double seconds) {
    sandbox.Run(seconds);
    std::string names;
    for (const GameObject* child : sequencer.Owner().Children()) names += child->IsActiveSelf() ? child->Name() : "";
    return names;
  };
  EXPECT_EQ(sandbox.Find("A").LocalScale(), Vec3(0));
  EXPECT_EQ(activeAfter(1.4), "A");
  // The empty second entry does not hold up those after it.
  EXPECT_EQ(activeAfter(0.6), "ABC");
  EXPECT_EQ(sandbox.Find("A").LocalScale(), Vec3(1));
  EXPECT_EQ(sandbox.Find("C").LocalPosition().y, 30);
  EXPECT_EQ(activeAfter(1.4), "ABCD");
  EXPECT_EQ(activeAfter(0.3), "ABCDDone");

  sequencer.PlayInRevereseNoDelay();
  // Hiding also runs from the front of the list, so A goes first.
  EXPECT_EQ(activeAfter(1.2), "BCDDone");
  // B stays: it is set to fade but has no CanvasGroup, unlike D.
  EXPECT_EQ(activeAfter(2), "BDone");
  // 30 with the origin's -100 added, so C leaves to where it came from.
  EXPECT_EQ(sandbox.Find("C").LocalPosition().y, -70);
  EXPECT_EQ(sandbox.Find<CanvasGroup>("D").Alpha(), 0);

  sequencer.ReplayAnimation();
  sequencer.SetEnabled(false);
  // The replay hid all four again, and disabling at once kept them from coming back.
  EXPECT_EQ(activeAfter(3), "Done");
}

}  // namespace
}  // namespace run
