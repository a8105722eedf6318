/*
 * Checks what the player sees and hears: sounds, time scale, particles, colour flashes, trails,
 * timelines, screen fitting, background shaders and layout groups. Most tests spawn a single
 * component from a piece of JSON in a sandbox, advance time and read the engine component it
 * drives. The particle and background tests need the content of a whole run. Where an effect can
 * be interrupted, the test interrupts it and checks the state it settles in.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "foundation/app/SettingsManager.h"
#include "progress/gamedata/GameData.h"
#include "run/core/GameClock.h"
#include "run/effects/LayoutGroupsOnDemand.h"
#include "run/effects/MaterialControl.h"
#include "run/effects/ParticlesManager.h"
#include "run/effects/SoundManager.h"
#include "run/stage/TimeScaleController.h"
#include "support/Run.h"
#include "support/Sandbox.h"

namespace {

using namespace run;

// Adding the flags counts the voices, since true is 1.
int VoicesPlaying(const SoundManager& sounds) {
  int playing = 0;
  for (const AudioSource* voice : sounds.Owner().GetAllInChildren<AudioSource>()) playing += voice->IsPlaying();
  return playing;
}

TEST(SoundManager, DropsQuickRepeatsAndObeysThePlayersSwitches) {
  support::Sandbox game(R"({"SoundManager": {"_soundList": "data/run/Sounds", "_audioSourceAmount": 3}})");
  game.Step();
  auto& sounds = game.Find<SoundManager>();
  // Either switch alone must silence both kinds of playback. Each is turned back on before the
  // next is tried.
  for (const auto set : {&SettingsManager::SetSound, &SettingsManager::SetSound_SFX}) {
    set(false);
    sounds.PlaySound(GameSoundType::LevelWin);
    sounds.PlaySoundLoop(GameSoundType::LevelWin);
    EXPECT_EQ(VoicesPlaying(sounds), 0);
    set(true);
  }

  sounds.PlaySound(GameSoundType::LevelWin);
  // A repeat after 0.05 seconds is dropped, so one voice plays. A further 0.1 seconds later the
  // same sound is accepted again.
  game.Run(0.05);
  sounds.PlaySound(GameSoundType::LevelWin);
  EXPECT_EQ(VoicesPlaying(sounds), 1);
  game.Run(0.1);
  sounds.PlaySound(GameSoundType::LevelWin);
  sounds.PlayWeaponSound(WeaponType::Rocket);
  sounds.PlaySound(GameSoundType::LevelLose);
  EXPECT_EQ(VoicesPlaying(sounds), 3);
  // Stops each voice playing this sound, also those not started as a loop: both LevelWin voices
  // end and one of the three goes on.
  sounds.StopSoundLoop(GameSoundType::LevelWin);
  EXPECT_EQ(VoicesPlaying(sounds), 1);
}

TEST(TimeScaleController, BoostsOnlyForItsOwnerAndReturnsToTheBoostAfterAReset) {
  support::Sandbox game(R"({"TimeScaleController": {}})");
  game.Step();
  auto& speed = game.Find<TimeScaleController>();
  // Without the purchase the toggle has no effect and the scale stays at 0.92.
  speed.ToggleBoost();
  EXPECT_EQ(Time::Scale(), 0.92f);
  GameData::SetIsGameBoostPurchased(true);
  speed.ToggleBoost();
  // A reset lowers the scale but does not forget the boost, which is why returning to game speed
  // gives 1.4 and not 0.92.
  speed.ResetSpeed();
  EXPECT_EQ(Time::Scale(), 0.92f);
  speed.ReturnToGameSpeed();
  EXPECT_EQ(Time::Scale(), 1.4f);
}

TEST(ParticlesManager, EveryEffectShowsWhetherEmittedSinglyOrPlayedWhole) {
  support::Run game({.sections = "{}"});
  ParticlesManager& particles = ParticlesManager::Instance();
  // Moves down by 1.2 for each type, so that the effects form rows in the picture: single
  // particles on the left, whole systems on the right.
  float z = 5;
  for (const auto& type : Enumerators<ParticleType>()) {
    particles.EmitParticle(type.value, {-1.2f, 0, z});
    particles.EmitParticleSystem(type.value, {1.2f, 0, z}, *Color::Parse("coral"));
    z -= 1.2f;
    const ParticleSystem* system = particles.GetParticleSystem(type.value);
    // None is the one type without a system. A new type fails here until it has one.
    ASSERT_EQ(system == nullptr, type.value == ParticleType::None) << type.name;
    if (!system) continue;
    EXPECT_EQ(system->ParticleCount(), 2) << type.name;
    // The first child must hold more than the two calls could give it singly, which shows that the
    // system was played with its children.
    EXPECT_GT(system->Owner().Child(0).Get<ParticleSystem>()->ParticleCount(), 2) << type.name;
  }
  game.Run(0.1);
  game.Picture("particles");
}

TEST(MaterialControl, AFlashEndsOnTheBaseColourHoweverItIsInterrupted) {
  support::Sandbox game;
  game.Step();
  auto& control = game.Spawn<MaterialControl>(
      R"({"SpriteRenderer": {"_color": "black"}, "MaterialControl": {"_spriteRenderer": ".", "_colorCurve": 3}})");
  const auto& sprite = *control.Owner().Get<SpriteRenderer>();
  control.AnimateMaterial();
  EXPECT_EQ(sprite.GetColor(), kWhite);
  // An inactive object cannot play the flash, so animating it must end on the base colour at once
  // instead of staying white.
  control.Owner().SetActive(false);
  control.AnimateMaterial();
  EXPECT_EQ(sprite.GetColor(), kBlack);

  control.Owner().SetActive(true);
  control.AnimateMaterial();
  // Changes the base during a flash: the sprite stays white for now and arrives at the new colour
  // when the flash is over.
  control.SetColor(kClear);
  game.Step();
  EXPECT_EQ(sprite.GetColor(), kWhite);
  game.Run(0.2);
  EXPECT_EQ(sprite.GetColor(), kClear);
}

TEST(AutoDisabler, GivesEachLifeItsWholeGameTime) {
  support::Sandbox game(R"({"GameClock": {}})");
  game.Step();
  GameObject& object = game.Spawn(R"({"AutoDisabler": {}})");
  // The first life lasts 0.8 seconds and must not shorten the second. The two paused seconds do
  // not count either, so 0.8 into the second life the object is still active, and at 1.1 it is
  // gone.
  game.Run(0.8);
  object.SetActive(false);
  object.SetActive(true);
  GameClock::Pause();
  game.Run(2);
  GameClock::Resume();
  game.Run(0.8);
  EXPECT_TRUE(object.IsActive());
  game.Run(0.3);
  EXPECT_FALSE(object.IsActive());
}

TEST(SmallUtilities, ContentCanCopyATemplatePlayATimelineAndClearATrail) {
  support::Sandbox game;
  // The second timeline plays when enabled and after 0.1 seconds starts the first through the
  // controller. That one disables the object 0.5 seconds later, about 0.6 seconds in all.
  game.device.SetAsset("templates/Comet.json", R"json({"active": false, "TrailRenderer": {}, "TrailClearOnDisable": {},
      "Timeline": {"_cues": [{"at": 0.5, "calls": "SetActive(false)"}]}, "TimelineController": {"_playable": "."},
      "Timeline#2": {"_playOnEnable": true, "_cues": [{"at": 0.1, "calls": "TimelineController.PlayTimeline"}]}})json");
  GameObject& maker = game.Spawn(R"({"ContainerPrefabInstantiator": {"_prefab": "templates/Comet"}})");
  game.Step();
  const Ref<TrailRenderer> trail = maker.GetInChildren<TrailRenderer>();
  // A trail gains points only by moving, so the parent is moved and carries the copy along.
  for (int i = 0; i < 10; ++i) {
    maker.Translate(kForward);
    game.Step();
  }
  EXPECT_GT(trail->PointCount(), 0);
  game.Until(
      "the timeline's cue", [&] { return !trail->Owner().IsActive(); }, 1);
  // Disabling must empty the trail, or the old points would show when the object is used again.
  EXPECT_EQ(trail->PointCount(), 0);
}

TEST(DeviceFitting, TheScreensHeightChoosesTheLensAndTheCanvasWidth) {
  // The screens are all half as wide as they are high, so only the height tells them apart. The
  // tallest gets the lens of 6 set as _ipad below.
  const struct {
    int height;
    float lens, width;
  } cases[] = {{1334, 4, 1109}, {2732, 6, 1530}, {2340, 5, 1030}};
  for (const auto& example : cases) {
    support::Sandbox game;
    game.device.SetScreen({example.height / 2, example.height});
    game.Step();
    const auto& camera = game.Spawn<Camera>(R"({"Camera": {}, "CameraRig": {"_camera": "."},
        "DeviceOrtoCameraAdjuster": {"_virtualCamera": ".", "_ipad": 6}})");
    const auto& scaler = game.Spawn<CanvasScaler>(
        R"({"Canvas": {}, "CanvasScaler": {}, "DeviceResolutionAdjuster": {"canvasScaler": "."}})");
    game.Step();
    EXPECT_EQ(camera.Size(), example.lens) << example.height;
    EXPECT_EQ(scaler.ReferenceResolution().x, example.width) << example.height;
  }
}

TEST(BackgroundShaders, AStarRushRevealsTheGlowAndHurriesThePaving) {
  support::Run run({.sections = "{}"});
  run.Start();
  const auto& glow = run.Find<SpriteRenderer>("RushGlow");
  const auto drift = [&] {
    return run.Find<SpriteRenderer>("Paving").Parameter(MaterialParameter::OverlayTextureScrollYSpeed);
  };
  // Taken before the rush as the measure for both later checks: more than twice as fast during it,
  // and exactly this value again afterwards.
  const float calm = drift();
  EXPECT_FALSE(glow.IsEnabled());
  run.Raise(GameEventType::StarRushStart);
  EXPECT_TRUE(glow.IsEnabled());
  // The glow is enabled fully clipped and uncovered over time, from 0 at the start to 1 within a
  // second.
  EXPECT_EQ(glow.Parameter(MaterialParameter::ClipUvUp), 0);
  run.Run(1);
  EXPECT_EQ(glow.Parameter(MaterialParameter::ClipUvUp), 1);
  EXPECT_GT(drift() / calm, 2);
  run.UntilEvent(GameEventType::StarRushEnd);
  EXPECT_EQ(drift(), calm);
}

// A disabled child takes no room. In the first case B moves to the front of the row, its centre
// half its size from the corner: 50 across, 20 down. In the third, B follows A in the column: 40 +
// 10 + 20 = 70 down.
TEST(LayoutGroupOnDemand, LinesUpItsActiveChildren) {
  const struct {
    const char *group, *alignment, *off;
    Vec2 second;
  } cases[] = {{"Horizontal", "top-left", "A", {50, -20}},
               {"Horizontal", "center", "C", {300, 0}},
               {"Vertical", "top-left", "C", {-200, -70}},
               {"Vertical", "right", "A", {200, 175}}};
  for (const auto& c : cases) {
    support::Sandbox game(
        fmt::format(R"({{"Canvas": {{}}, "children": {{"Box": {{"RectTransform": {{"_size": [500, 300]}},
        "{0}LayoutGroupOnDemand": {{"_spacing": 10, "_childAlignment": "{1}"}},
        "children": {{"A": {2}, "B": {2}, "C": {2}}}}}}}}})",
                    c.group, c.alignment, R"({"RectTransform": {"_size": [100, 40]}})"));
    game.Step();
    game.Find(c.off).SetActive(false);
    game.Find<LayoutGroupOnDemand>().UpdateLayout();
    EXPECT_EQ(game.Find<RectTransform>("B").AnchoredPosition(), c.second) << c.group << " " << c.alignment;
  }
}

}  // namespace
