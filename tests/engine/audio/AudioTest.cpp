/*
 * Tests sound at two levels. The first tests have no output device and ask the audio system what
 * it would play and how loudly. Those on `AudioDevice` plug in a `Speaker`, restart the sandbox so
 * that the game uses it, and then pull samples through the feed, so sound advances there only as
 * far as a test listens.
 */
#include <atomic>
#include <thread>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OggDecoder.h"
#include "engine/scene/Scheduler.h"
#include "support/AllocationCounter.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;
using support::ExpectedLog;
using support::Sandbox;

constexpr const char* kClick = "sound/ui/click";
constexpr const char* kMusic = "sound/music/lose";
constexpr const char* kMusicSource = R"({"AudioSource": {"_clip": "sound/music/lose", "_isLooping": true,
                                                         "_group": "Volume_Background", "_playOnEnable": true}})";

AudioSystem& Audio() { return AudioSystem::Shared(); }

TEST(Audio, LevelsMultiplyDownTheGroupsAndReachWhatIsPlaying) {
  Sandbox sandbox;
  Mixer::SetLevel("Volume", -6);
  Mixer::SetLevel("Volume_Background", -14);
  AudioSource& source = sandbox.Spawn<AudioSource>(kMusicSource);
  // The levels are decibels and add up: -6 and -14 make -20, a gain of 0.1, which the source's
  // volume of 0.5 then halves.
  EXPECT_NEAR(Audio().PresentGain(kMusic), 0.1f, 1e-4f);
  source.SetVolume(0.5f);
  EXPECT_NEAR(Audio().PresentGain(kMusic), 0.05f, 1e-4f);

  Mixer::SetLevel("Volume", Mixer::kOff);
  source.PlayOneShot(Sound::Find(kClick));
  EXPECT_EQ(Audio().PresentGain(kMusic), 0);
  EXPECT_EQ(Audio().TimesHeard(kClick), 0);
  // Without a group the source no longer hangs below the silenced "Volume", so the same click is
  // now heard.
  source.SetGroup(nullptr);
  source.PlayOneShot(Sound::Find(kClick));
  EXPECT_EQ(Audio().TimesHeard(kClick), 1);
  EXPECT_THROW(Mixer::SetLevel("Loudness", 0), std::invalid_argument);
}

TEST(Audio, AClipLastsItsLengthInRealTimeWithoutADevice) {
  Sandbox sandbox;
  AudioSource& source = sandbox.Spawn<AudioSource>(R"({"AudioSource": {"_clip": "sound/run/win"}})");
  // Game time stands still, so the clip can only end if its length is counted in unscaled time.
  Time::SetScale(0);
  for (const float pitch : {1.0f, 2.0f}) {
    source.SetPitch(pitch);
    source.Play();
    const double start = Time::UnscaledNow();
    sandbox.Until("the clip's end", [&] { return !source.IsPlaying(); });
    EXPECT_NEAR(Time::UnscaledNow() - start, source.Clip()->Seconds() / pitch, 0.02);
  }

  source.SetLooping(true);
  source.Play();
  // This one-shot shares the source with the loop, to show below that switching the owner off ends
  // the loop alone.
  source.PlayOneShot(Sound::Find(kMusic));
  sandbox.Run(3);
  EXPECT_TRUE(source.IsPlaying());
  source.Owner().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_GT(Audio().PresentGain(kMusic), 0) << "a one-shot rings out";
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

// Raises its event on start, so calls that content lists under `Rang` run without any other
// trigger.
class Doorbell final : public Component {
  void OnStart() override { Rang(); }
  Event<> Rang;

  REFLECT(Doorbell, Component, Rang)
};
REGISTER(Doorbell)

TEST(Audio, ContentCallsASourceAndIsToldOfBadNames) {
  Sandbox sandbox(R"json({"AudioSource": {"_clip": "sound/ui/click"},
                          "Doorbell": {"Rang": ["AudioSource.Play", "AudioSource.PlayOneShot(sound/ui/open)"]}})json");
  EXPECT_EQ(Audio().TimesHeard(kClick), 1);
  EXPECT_EQ(Audio().TimesHeard("sound/ui/open"), 1);

  const ExpectedLog sound("sound/ui/clack"), group("Volume_Speech"), cut("sound/cut.ogg is not a whole");
  sandbox.Spawn(R"({"AudioSource": {"_clip": "sound/ui/clack", "_group": "Volume_Speech"}})");
  // Keeps only the first 9000 bytes of a good file, so the clip breaks off before its end.
  sandbox.device.SetAsset("sound/cut.ogg", std::string(Sound::Find(kMusic)->File().substr(0, 9000)));
  EXPECT_FALSE(Sound::Find("sound/cut"));
}

// An audio device without a thread or clock: it remembers the feed it is given, and `Listen` asks
// that feed for sound. Something must have set the feed before `Listen` is called, as it is used
// unchecked.
class Speaker final : public AudioOutput {
 public:
  int SampleRate() const override { return rate; }
  void SetFeed(AudioFeed* next) override { feed = next; }

  /// The left channel of what comes next, pulled in blocks as a device would.
  std::vector<float> Listen(double seconds) {
    std::vector<float> left;
    // Holds 441 frames, left and right samples alternating.
    float block[2 * 441];
    // Only whole blocks are pulled, so a little more than asked may come: 0.05 seconds at 48000 is
    // 2400 samples, and six blocks give 2646.
    while (left.size() < seconds * rate) {
      feed->Fill(block);
      for (std::size_t i = 0; i < std::size(block); i += 2) left.push_back(block[i]);
    }
    return left;
  }

  int rate = 48000;
  AudioFeed* feed = nullptr;
};

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

class AudioDevice : public testing::Test {
 protected:
  void PlugIn(int rate) {
    speaker.rate = rate;
    sandbox.device.SetAudio(&speaker);
    sandbox.Restart();
  }

  // Declared before the sandbox and so destroyed after it, since the sandbox's device holds a
  // pointer to it.
  Speaker speaker;
  Sandbox sandbox;
};

TEST_F(AudioDevice, SoundsComeOutAsDecodedAndLoopWithoutAGap) {
  // At twice the files' rate, every other frame must be the file's own.
  PlugIn(64000);
  for (const char* name : {kClick, kMusic}) {
    const Sound& sound = *Sound::Find(name);
    OggDecoder decoder;
    ASSERT_TRUE(decoder.Open(sound.File()));
    std::vector<StereoFrame> frames(1 << 20);
    // The buffer is cut to the frames really decoded, because its size serves below as the length
    // of the loop.
    frames.resize(decoder.Read(frames));

    const PlaybackId id = Audio().Play(sound, {.volume = 0.5f, .isLooping = true});
    // The extra 0.2 seconds run past the clip's end, so a gap or a jump at the seam would show.
    const std::vector<float> heard = speaker.Listen(sound.Seconds() + 0.2);
    for (std::size_t i = 0; i < heard.size(); i += 2) {
      // Output sample `i` belongs to file frame `i / 2`, wrapped at the end: in a clip of 1000
      // frames, sample 2004 is frame 1002, which is frame 2 of the second pass.
      ASSERT_NEAR(heard[i], 0.5f * frames[i / 2 % frames.size()].left, 1e-5f) << name << " at " << i;
    }

    Audio().Stop(id);
    EXPECT_GT(Peak(speaker.Listen(0.05)), 0) << "a stop fades";
    EXPECT_EQ(Peak(speaker.Listen(0.05)), 0);
  }
}

TEST_F(AudioDevice, APileUpNeitherClipsNorCutsTheMusic) {
  PlugIn(48000);
  const AudioSource& music = sandbox.Spawn<AudioSource>(kMusicSource);
  // Starts 350 sounds on top of the music before anything is pulled, so that they all begin
  // together.
  for (int i = 0; i < 50; ++i) {
    for (const char* name :
         {"run/boss_death", "run/hurt", "run/hit", "run/win", "ui/click", "weapon/sniper", "ui/fuse"}) {
      Audio().Play(*Sound::Find(std::string("sound/") + name), {});
    }
  }
  const float peak = Peak(speaker.Listen(3));
  // Close to full scale but below it: the pile must stay loud without reaching the level where
  // samples clip.
  EXPECT_GT(peak, 0.9f);
  EXPECT_LT(peak, 1);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_GT(Peak(speaker.Listen(0.2)), 0.01f);
}

TEST_F(AudioDevice, IsSilentWhileFrozenHiddenOrTurnedOff) {
  PlugIn(44100);
  const AudioSource& music = sandbox.Spawn<AudioSource>(kMusicSource);
  GameObject& overlay = sandbox.Spawn("{}");
  using Kind = PlatformEvent::Kind;
  // Each entry brings on one kind of silence when given true and lifts it when given false.
  const std::function<void(bool)> hushes[] = {
      [&](bool isOn) { isOn ? FreezeAllBut(overlay) : Thaw(); },
      [&](bool isOn) { sandbox.device.Send({isOn ? Kind::Hidden : Kind::Shown}); },
      [&](bool isOn) { Mixer::SetLevel("Volume", isOn ? Mixer::kOff : 0); },
  };
  for (const auto& hush : hushes) {
    for (const bool isOn : {true, false}) {
      hush(isOn);
      sandbox.Step();
      // Thrown away, so that a fade after the change is over before the peak is measured.
      speaker.Listen(0.05);
      music.PlayOneShot(Sound::Find(kClick));
      EXPECT_EQ(Peak(speaker.Listen(0.1)) == 0, isOn);
      EXPECT_TRUE(music.IsPlaying());
    }
  }
  // Six clicks were asked for, but only the three played while sound was on count as heard.
  EXPECT_EQ(Audio().TimesHeard(kClick), 3);
  sandbox.Restart();
  // The old game has withdrawn its feed, and the new one has played nothing that needs one.
  EXPECT_FALSE(speaker.feed);
}

TEST_F(AudioDevice, TheDeviceMayPullWhileMusicChanges) {
  PlugIn(48000);
  AudioSource& music = sandbox.Spawn<AudioSource>(kMusicSource);
  std::atomic<bool> isDone = false;
  // Pulls on a thread of its own while the test changes clips, as a real device would, and each
  // block must stay below full scale.
  std::thread device([&] {
    while (!isDone) EXPECT_LT(Peak(speaker.Listen(0.01)), 1);
  });
  for (int i = 0; i < 20; ++i) {
    music.SetClip(Sound::Find(i % 2 ? kMusic : "sound/music/win"));
    music.Play();
    sandbox.Step();
  }
  isDone = true;
  // Joined before the last check, because `Listen` must not be run by two threads at once.
  device.join();
  EXPECT_GT(Peak(speaker.Listen(0.2)), 0.01f);
}

TEST_F(AudioDevice, PlayingAllocatesNothingOnceWarm) {
  PlugIn(48000);
  const AudioSource& music = sandbox.Spawn<AudioSource>(kMusicSource);
  const Sound* click = Sound::Find(kClick);
  // The first play may allocate, so it happens before the counter is made.
  music.PlayOneShot(click);
  const support::AllocationCounter allocations;
  for (int i = 0; i < 1500; ++i) {
    // Sixteen frames a turn make half a second over 1500 turns, so many of the clicks overlap.
    float block[32];
    music.PlayOneShot(click);
    speaker.feed->Fill(block);
  }
  EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
