/*
 * Checks how a ParticleSystem emits, replays, takes overrides and sets off its sub-emitters. Each
 * test spawns effects from JSON settings, starts them with Play or Emit, and reads particle counts
 * and values as the sandbox advances. Particle positions are flat: x, and z plus 0.7 of the
 * height.
 */
#include "engine/core/Random.h"
#include "engine/graphics/ParticleSystem.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;

class Particles : public testing::Test {
 protected:
  ParticleSystem& Effect(const std::string& settings) {
    return sandbox.Spawn<ParticleSystem>(R"({"ParticleSystem": {"_settings": {)" + settings + "}}}");
  }

  support::Sandbox sandbox;
};

TEST_F(Particles, EmitWhatTheSettingsAskAtAnyFrameRate) {
  // Each case runs for one second, and a lifetime of 9 keeps particles from dying out of the
  // count. The looping burst goes off at 0, 0.3, 0.6 and 0.9, making 4 * 2 = 8. Rate 20 over 0.55
  // seconds makes 11, even when a frame of 0.1 straddles the end.
  const std::pair<const char*, int> cases[] = {
      {R"("bursts": [{"count": 3}, {"count": 4, "time": 0.5}])", 7},
      {R"("rate": 20, "duration": 0.55)", 11},
      {R"("bursts": [{"count": 2}], "duration": 0.3, "isLooping": true)", 8},
      {R"("rate": 10, "isLooping": true)", 10},
      {R"("bursts": [{"count": 1000}], "maxParticles": 5)", 5},
  };
  for (const int frames : {10, 120}) {
    for (const auto& [settings, count] : cases) {
      ParticleSystem& effect = Effect(std::string(R"("lifetime": 9, )") + settings);
      effect.Play();
      sandbox.Step(frames, 1.0 / frames);
      EXPECT_EQ(effect.ParticleCount(), count) << settings << " in " << frames << " frames";
    }
  }
}

TEST_F(Particles, OneSystemBurstsInManyPlacesButALongPlayGoesOn) {
  // A copy of the shared generator. Both must yield the same bits at the end, so effects may not
  // draw from the shared one.
  Random untouched = Random::Shared();
  ParticleSystem& burst = Effect(R"("bursts": [{}], "lifetime": 0.2)");
  burst.Play();
  burst.Owner().SetPosition({1, 1, 2});
  // With no duration set, a second Play bursts again at the new place and leaves the first
  // particle where it was.
  burst.Play();
  ASSERT_EQ(burst.ParticleCount(), 2);
  EXPECT_EQ(burst.Particles()[0].position, Vec2(0));
  EXPECT_EQ(burst.Particles()[1].position, Vec2(1, 2.7f));
  sandbox.Run(0.3);
  EXPECT_FALSE(burst.IsPlaying());

  ParticleSystem& lasting = Effect(R"("bursts": [{}], "duration": 1)");
  lasting.Play();
  lasting.Play();
  EXPECT_EQ(lasting.ParticleCount(), 1);
  lasting.Owner().SetActive(false);
  EXPECT_FALSE(lasting.IsPlaying());
  EXPECT_EQ(Random::Shared().Bits(), untouched.Bits());
}

TEST_F(Particles, AnEmissionOverridesOnlyWhatItSets) {
  ParticleSystem& effect = Effect(R"("shape": "Ring", "radius": 2, "speed": 3, "size": 0.5, "color": "black")");
  effect.SetStartSizeMultiplier(2);
  // Sets only a place, so the ring moves it by the radius of 2 and the size is 0.5 * 2 = 1. The
  // next emission brings its own size, and 7 stays 7 despite the multiplier.
  effect.Emit({.position = Vec3(5, 0, 0), .applyShapeToPosition = true});
  effect.Emit({Vec3(5, 0, 0), Vec3(0, 0, 1), 7.0f, kWhite});

  const Particle& own = effect.Particles()[0];
  EXPECT_NEAR(Distance(own.position, Vec2(5, 0)), 2, 1e-4f);
  EXPECT_NEAR(Length(own.velocity), 3, 1e-4f);
  EXPECT_EQ(own.size, 1);
  EXPECT_EQ(own.color, kBlack);

  sandbox.Run(0.25);
  const Particle& given = effect.Particles()[1];
  EXPECT_LT(Distance(given.position, Vec2(5, 0.25f)), 1e-3f);
  EXPECT_EQ(given.size, 7);
  EXPECT_EQ(given.color, kWhite);
}

TEST_F(Particles, SubEmittersGoOffAtBirthAndDeathAndALoopOfThemEnds) {
  auto& shell = sandbox.Spawn<ParticleSystem>(R"({
    "ParticleSystem": {"_settings": {"bursts": [{}], "lifetime": 0.5},
      "_subEmitters": [{"system": "Flash"}, {"system": "Smoke", "isOnDeath": true, "inheritsColor": true}]},
    "children": {
      "Flash": {"ParticleSystem": {"_settings": {"bursts": [{"count": 2}]}, "_subEmitters": [{"system": "~"}]}},
      "Smoke": {"ParticleSystem": {"_settings": {"bursts": [{"count": 3}]}}}}})");
  const auto& smoke = sandbox.Find<ParticleSystem>("Smoke");
  shell.Emit({.position = Vec3(1, 0, 0), .velocity = Vec3(2, 0, 0), .startColor = kBlack});
  EXPECT_EQ(shell.ParticleCount(), 1);
  EXPECT_EQ(sandbox.Find<ParticleSystem>("Flash").ParticleCount(), 2);
  EXPECT_EQ(smoke.ParticleCount(), 0);

  // The shell lives 0.5 seconds at speed 2 from x 1, so it dies near x 2, where the smoke starts
  // in the shell's colour.
  sandbox.Run(0.6);
  ASSERT_EQ(smoke.ParticleCount(), 3);
  EXPECT_NEAR(smoke.Particles()[0].position.x, 2, 0.05f);
  EXPECT_EQ(smoke.Particles()[0].color, kBlack);
}

}  // namespace
