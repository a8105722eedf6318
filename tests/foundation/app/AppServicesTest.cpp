/*
 * Runs the real manager scene on a headless device and checks the services that live in it: level
 * switching under a fade, sound settings and music, haptics, and the notice shown when saving
 * fails. The fixture starts the game with empty menu and game scenes and waits for the opening
 * fade, so each of its tests begins uncovered. FadeUI is tested apart, in a bare sandbox, once for
 * each kind of fade.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/store/Preferences.h"
#include "engine/store/SaveFiles.h"
#include "engine/ui/Ui.h"
#include "foundation/app/AudioManager.h"
#include "foundation/app/FadeUI.h"
#include "foundation/app/HapticsManager.h"
#include "foundation/app/LevelLoader.h"
#include "foundation/app/SettingsManager.h"
#include "support/Game.h"
#include "support/Page.h"

namespace {

using namespace foundation;
using support::Game;

/// The real manager scene with nothing in the other two.
class AppServices : public testing::Test {
 protected:
  AppServices() { game.WaitForFade(); }

  static float Gain(const char* sound) { return AudioSystem::Shared().PresentGain(sound); }

  Game game{{.prepareDevice = [](platform::HeadlessPlatform& device) {
    device.SetAsset("scenes/Menu.json", "{}");
    device.SetAsset("scenes/Game.json", "{}");
  }}};
};

TEST_F(AppServices, ASwitchHappensUnderTheCoverAndASecondCallIsDropped) {
  std::vector<std::string> seen;
  // Records how opaque the cover is and which scenes are loaded at the moment an action runs.
  const auto note = [&] {
    seen.push_back(fmt::format("cover {} menu {} game {}", game.Find<Image>("Fade").Alpha(),
                               Scenes::IsLoaded(kMenuScene), Scenes::IsLoaded(kGameScene)));
  };
  EXPECT_FALSE(IsOverInterface({100, 100}));
  LevelLoader::LoadLevel(kGameScene, note, note);
  // Comes while the first switch is under way. Had it been queued or run, there would be more than
  // two notes and the menu would be active.
  LevelLoader::LoadLevel(kMenuScene, note, note);
  // The cover takes touches from the moment of the call, before any frame has run.
  EXPECT_TRUE(IsOverInterface({100, 100}));
  game.WaitForFade();
  // The first action runs with neither scene loaded, the second once the new one is in, both under
  // a full cover.
  EXPECT_EQ(seen, (std::vector<std::string>{"cover 1 menu false game false", "cover 1 menu false game true"}));
  EXPECT_EQ(Scenes::Active().Index(), kGameScene);
  EXPECT_TRUE(Scenes::IsLoaded(kManagerScene));
  EXPECT_FALSE(IsOverInterface({100, 100}));
}

TEST_F(AppServices, AFailingActionDoesNotStrandThePlayerBehindTheCover) {
  const support::ExpectedLog error("no good");
  // The error is logged, and the switch has to go on to load the scene and lift the cover.
  LevelLoader::LoadLevel(kGameScene, [] { throw std::runtime_error("no good"); });
  game.WaitForFade();
  EXPECT_TRUE(Scenes::IsLoaded(kGameScene));
}

TEST_F(AppServices, EachSoundSettingIsStoredAndSilencesItsOwnLevel) {
  const struct {
    void (*set)(bool);
    const char* key;
    const char* level;
  } cases[] = {{SettingsManager::SetSound, "Settings::Sound", "Volume"},
               {SettingsManager::SetSound_Background, "Settings::Sound_Background", "Volume_Background"},
               {SettingsManager::SetSound_SFX, "Settings::Sound_SFX", "Volume_SFX"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.key);
    const float authored = Mixer::Level(test.level);
    test.set(false);
    EXPECT_EQ(Mixer::Level(test.level), Mixer::kOff);
    // The restart shows that the setting is read back and applied at launch. The default of -1
    // tells a stored 0 from a missing key.
    game.Restart();
    EXPECT_EQ(Preferences::GetInt(test.key, -1), 0);
    EXPECT_EQ(Mixer::Level(test.level), Mixer::kOff);
    test.set(true);
    // Switching on after the restart has to find the authored level again, although this run began
    // silenced.
    EXPECT_EQ(Mixer::Level(test.level), authored);
  }
  // A stored 2 does not count as on: lifting the mute works out the level afresh from the stored
  // value, and the sound goes off.
  Preferences::SetInt("Settings::Sound", 2);
  AudioManager::OverrideMute(false);
  EXPECT_EQ(Mixer::Level("Volume"), Mixer::kOff);
}

TEST_F(AppServices, MusicChangesThroughSilenceAndALaterChangeTakesOver) {
  AudioManager::ChangeBackground(Sound::Find("sound/music/menu"), 0.5f);
  const float full = Gain("sound/music/menu");
  EXPECT_GT(full, 0);

  AudioManager::ChangeBackground(Sound::Find("sound/music/boss"), 0.5f);
  // This is partway through the change, so the menu music is quieter but still sounding.
  game.Run(0.15);
  const float faded = Gain("sound/music/menu");
  AudioManager::ChangeBackground(Sound::Find("sound/music/win"), 0.5f);
  game.Step();
  // The new request carries the fade on downward from where it was; starting again from full
  // volume would be heard as a jump.
  EXPECT_LT(Gain("sound/music/menu"), faded);
  EXPECT_LT(faded, full);
  game.Run(0.6);
  EXPECT_EQ(Gain("sound/music/win"), full);
  EXPECT_EQ(Gain("sound/music/menu") + Gain("sound/music/boss"), 0);

  AudioManager::ChangeBackground(Sound::Find("sound/music/menu"), 0.5f);
  // Silencing the music in the middle of a change must last, so the fade may not bring the level
  // back up.
  SettingsManager::SetSound_Background(false);
  game.Run(0.6);
  EXPECT_EQ(Mixer::Level("Volume_Background"), Mixer::kOff);
}

TEST_F(AppServices, ImpactsAreRateLimitedAndTheSettingStopsAllHaptics) {
  using Preset = Haptic::Preset;
  SettingsManager::SetHaptics(false);
  // Calls made while haptics are off play nothing and do not start the rate limit, or the light
  // impact below would be lost.
  HapticsManager::HeavyImpact();
  HapticsManager::Failure();
  SettingsManager::SetHaptics(true);
  HapticsManager::LightImpact();
  game.Run(0.02);
  // Only 0.02 s after the light impact, so it is dropped, while Success at the same moment is not
  // an impact and plays.
  HapticsManager::MediumImpact();
  HapticsManager::Success();
  game.Run(0.03);
  HapticsManager::Vibrate();
  EXPECT_EQ(game.device.haptics, (std::vector<Haptic>{{Preset::LightImpact}, {Preset::Success}, {Preset::Vibrate}}));
}

TEST(FadeUI, EachKindEndsExactlyCoveredAndUncovered) {
  const struct {
    const char* type;
    // The moving kinds shift the picture by the whole page height of 1830 and leave it opaque;
    // None changes neither value.
    float alphaWhenOut, yWhenOut;
  } cases[] = {{"None", 1, 0}, {"Alpha", 0, 0}, {"Poisition_Up", 1, 1830}, {"Poisition_Down", 1, -1830}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.type);
    support::Sandbox sandbox;
    support::SpawnPage(
        sandbox,
        fmt::format(R"("Fade": {{"Image": {{}}, "FadeUI": {{"_image": ".", "_fadeType": "{}"}}}})", test.type));
    const Image& image = sandbox.Find<Image>("Fade");
    FadeUI::FadeOut(false);
    EXPECT_EQ(FadeUI::IsFading(), test.type != std::string("None"));
    // Gives the fade 16 * 0.07 = 1.12 s, after which the values must be exact, since a trace of
    // alpha or offset would stay on screen.
    sandbox.Step(16, 0.07);
    EXPECT_FALSE(FadeUI::IsOn());
    EXPECT_EQ(image.Alpha(), test.alphaWhenOut);
    EXPECT_EQ(image.Owner().LocalPosition().y, test.yWhenOut);
    FadeUI::FadeIn(false);
    sandbox.Step(16, 0.07);
    EXPECT_TRUE(FadeUI::IsOn() && !FadeUI::IsFading());
    EXPECT_EQ(image.Alpha(), 1);
    EXPECT_EQ(image.Owner().LocalPosition().y, 0);
  }
}

TEST_F(AppServices, ASaveThatCannotBeWrittenIsToldOnScreenAgainWhileItLastsAndTriedUntilItIs) {
  const support::ExpectedLog warning("could not be written");
  const char* const told = "Progress is not being saved: the storage cannot be written to";
  MemoryStorage& storage = game.device.storage;
  storage.SetBroken(true);
  Preferences::SetInt("Coins", 3);
  game.Run(1);
  EXPECT_EQ(game.TextOf("Unsaved/Banner"), told);
  game.Picture("UnsavedNotice");
  // The banner goes away by itself, then returns within the next minute because the storage is
  // still broken.
  game.Run(8);
  EXPECT_FALSE(game.IsShown("Unsaved/Banner"));
  game.Run(60);
  EXPECT_EQ(game.TextOf("Unsaved/Banner"), told);

  storage.SetBroken(false);
  // Nothing new is set here, so the write that succeeds is a retry of the old one. Loading through
  // a fresh SaveFiles reads what reached the storage, not what the game holds in memory.
  game.Run(3);
  EXPECT_EQ(SaveFiles(storage).Load().values.at("Coins"), SavedValue(3));
}

}  // namespace
