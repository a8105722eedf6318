/*
 * Checks curves, tweens and springs by running a sandbox for set times and comparing positions and
 * scales with values worked out by hand.
 */
#include "engine/animation/SpringScale.h"
#include "engine/animation/Tween.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;
using support::Sandbox;

TEST(Animation, ACurvePassesThroughItsKeysWithoutOvershooting) {
  const Curve arc{{0, 0}, {0.2f, 1}, {1, 0}};
  EXPECT_EQ(arc.Evaluate(0.2f), 1);
  for (float t = -0.5f; t < 1.5f; t += 0.01f) EXPECT_EQ(arc.Evaluate(t), Clamp01(arc.Evaluate(t))) << t;
  // A quarter of the way from 2 to 4, as two keys give a straight line.
  EXPECT_FLOAT_EQ((Curve{{0, 2}, {2, 4}}).Evaluate(0.5f), 2.5f);
}

TEST(Animation, ATweenPausesAndCompletesOnceUnlessCancelled) {
  Sandbox sandbox(R"({"children": {"A": {}}})");
  GameObject& object = sandbox.Find("A");
  int completions = 0;
  const Tween tween = TweenPosition(object, {4, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  sandbox.Run(0.5);
  tween.Pause();
  sandbox.Run(1);
  // Half of the one-second way to 4; the second spent paused adds nothing.
  EXPECT_NEAR(object.Position().x, 2, 1e-4);
  tween.Resume();
  sandbox.Run(1);
  EXPECT_EQ(object.Position().x, 4);

  TweenScale(object, Vec3(0), 0.1f).OnComplete([&] { ++completions; });
  CancelTweens(&object);
  sandbox.Run(1);
  // The one completion is the first tween's, since the cancelled one never reports.
  EXPECT_EQ(completions, 1);
}

TEST(Animation, AnInterruptedAnimationLeavesItsObjectAtRest) {
  Sandbox sandbox(R"json({"children": {"Card": {
      "position": [5, 5], "TweenAnimation": {"_property": "Move", "_from": [0, -9, 0], "_to": 0, "_duration": 1},
      "Timeline": {"_playOnEnable": true, "_cues": [{"at": 0.5, "calls": "SetActive(false)"}]}}}})json");
  sandbox.Run(0.25);
  // The offsets are relative to the card's own place, so the move starts at 5 - 9 = -4.
  EXPECT_LT(sandbox.Find("Card").Position().y, 4);
  // At 0.55 seconds the cue at 0.5 has switched the card off, with almost half of the move left.
  sandbox.Run(0.3);
  EXPECT_FALSE(sandbox.Find("Card").IsActive());
  EXPECT_NEAR(sandbox.Find("Card").Position().y, 5, 1e-4);
}

TEST(Animation, ASpringSettlesEvenOnLongFrames) {
  Sandbox sandbox;
  auto& spring = sandbox.Spawn<SpringScale>(R"({"scale": 2, "SpringScale": {}})");
  spring.Nudge(Vec3(0.3f));
  sandbox.Step(3);
  EXPECT_NEAR(spring.Owner().LocalScale().x, 2.3, 0.1);
  sandbox.Step(30, 0.1);
  // Exact equality, so the spring must come to rest on its scale and not merely draw near it.
  EXPECT_EQ(spring.Owner().LocalScale(), Vec3(2));
}

}  // namespace
