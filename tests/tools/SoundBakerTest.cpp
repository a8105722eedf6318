/*
 * Checks the baked sounds and the tool that bakes them. The first test decodes each sound asset
 * and measures peak, loudness and length, with CheckLoop for music and CheckEffect for the rest.
 * The SoundBaker tests write small recipes to a temporary folder, run the baker as a separate
 * process and look at the sound or the error text that comes back.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/OggDecoder.h"
#include "engine/audio/Sound.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;
using Frames = std::span<const StereoFrame>;

std::vector<StereoFrame> Decode(const Sound& sound) {
  OggDecoder decoder;
  EXPECT_TRUE(decoder.Open(sound.File()));
  const std::size_t length = std::lround(sound.Seconds() * sound.SampleRate());
  // One frame more than expected, so that a stream that is too long shows up as length + 1 instead
  // of being cut to the right size.
  std::vector<StereoFrame> frames(length + 1);
  frames.resize(decoder.Read(frames));
  EXPECT_EQ(frames.size(), length);
  return frames;
}

float Height(StereoFrame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }
float Step(StereoFrame from, StereoFrame to) { return Height({to.left - from.left, to.right - from.right}); }

/// The RMS, in decibels, of the loudest `window` frames in a row.
double Loudness(Frames frames, std::size_t window) {
  // Both channels are added up here, which is why the mean below divides by 2 * window. A steady
  // 0.5 in both gives 0.25, or about -6 dB.
  const auto power = [&](std::size_t i) { return frames[i].left * frames[i].left + frames[i].right * frames[i].right; };
  double sum = 0, most = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // A running sum: the newest frame comes in and the one that leaves the window goes out. A
    // sound shorter than the window is still divided by the whole window, so 50 ms of steady sound
    // in a 100 ms window reads 3 dB lower.
    sum += power(i) - (i >= window ? power(i - window) : 0);
    most = std::max(most, sum);
  }
  return 10 * std::log10(most / (2 * window));
}

void CheckLoop(const Sound& sound, Frames frames) {
  EXPECT_THAT(sound.Seconds(), testing::AllOf(testing::Ge(25), testing::Le(45)));
  EXPECT_NEAR(Loudness(frames, frames.size()), -18.5, 1);

  // The join is no sharper than the music in the 10 ms around it, and the music does not die away before it.
  const std::size_t near = sound.SampleRate() / 200;
  // Taken only from steps inside each side, so the join itself cannot raise the limit it is held
  // to.
  float sharpest = 0;
  for (const Frames side : {frames.first(near), frames.last(near)}) {
    for (std::size_t i = 1; i < near; ++i) sharpest = std::max(sharpest, Step(side[i - 1], side[i]));
  }
  EXPECT_LE(Step(frames.back(), frames.front()), sharpest);
  EXPECT_GT(Loudness(frames.last(near), near), -45);
}

void CheckEffect(const Sound& sound, Frames frames) {
  const double loudness = Loudness(frames, sound.SampleRate() / 10);
  EXPECT_NEAR(loudness, -23.5, 8.5);
  // About -46 dB, so that the effect does not end in a click.
  EXPECT_LT(Height(frames.back()), 0.005f);
  const std::vector<std::string> rapid = {"run/hit",     "run/death",    "run/coin",   "run/pinata_hit", "ui/tick",
                                          "ui/fly_land", "weapon/kunai", "weapon/gun", "weapon/uzi"};
  // Cuts the name after its first slash, so `sound/run/hit` is looked up as `run/hit`. These
  // effects have to meet the general bounds as well, which leaves them -32 to -24 dB.
  if (Contains(rapid, sound.Name().substr(sound.Name().find('/') + 1))) {
    EXPECT_LT(loudness, -24);
    EXPECT_LT(sound.Seconds(), 0.2);
  }
}

TEST(BakedSound, NothingClipsLevelsAreEvenAndLoopsJoin) {
  support::Sandbox sandbox;
  std::size_t bytes = 0;
  for (const std::string& path : sandbox.device.ListAssets("sound")) {
    SCOPED_TRACE(path);
    const Sound* sound = Sound::Find(path.substr(0, path.rfind('.')));
    ASSERT_TRUE(sound);
    const std::vector<StereoFrame> frames = Decode(*sound);
    ASSERT_FALSE(frames.empty());
    float peak = 0;
    for (const StereoFrame frame : frames) peak = std::max(peak, Height(frame));
    EXPECT_LT(peak, 0.89f) << "less than 1 dB of headroom";
    path.starts_with("sound/music/") ? CheckLoop(*sound, frames) : CheckEffect(*sound, frames);
    bytes += sound->File().size();
  }
  // Fails when no asset was listed, in which case the loop above would have checked nothing.
  EXPECT_GT(bytes, 0u);
  EXPECT_LT(bytes, 1'900'000u) << "sound's share of the download";
}

// Each test gets its own fixture, and the folder is made and removed with it. The process id in
// its name keeps test processes that run at the same time apart.
class SoundBaker : public testing::Test {
 protected:
  SoundBaker() { fs::create_directories(_folder); }
  ~SoundBaker() override { fs::remove_all(_folder); }

  /// The baked file, or what the baker said when it failed.
  std::string Bake(const std::string& recipe) const {
    const fs::path baker = fs::read_symlink("/proc/self/exe").parent_path() / "tools/sound/sound_baker";
    // The temporary stream is closed at the end of this statement, so the recipe is fully written
    // before the baker starts.
    std::ofstream(_folder / "test.sound") << recipe;
    // Runs inside the folder, so that faults begin with the bare name `test.sound`, which the
    // expectations below rely on.
    const std::string command =
        fmt::format("cd '{}' && '{}' test.sound test.ogg 2>faults", _folder.string(), baker.string());
    std::ifstream result(_folder / (std::system(command.c_str()) == 0 ? "test.ogg" : "faults"), std::ios::binary);
    return {std::istreambuf_iterator<char>(result), {}};
  }

 private:
  fs::path _folder = fs::temp_directory_path() / fmt::format("treadfire-sound-{}", getpid());
};

TEST_F(SoundBaker, AScoreIsInTuneInTimeAndAlwaysTheSame) {
  const std::string recipe = "tempo 240\nloop 2\nchords Am F\nvoice v\n sine sustain=1\ntrack v from=C4\n 1 . 3 C5\n";
  const Sound sound("test", Bake(recipe));
  ASSERT_EQ(sound.Seconds(), 2);
  const std::vector<StereoFrame> frames = Decode(sound);
  // Two bars of four steps in 2 s, so a step lasts 0.25 s. The 3 follows the chord: it is E5
  // (659.3) over Am, but C5 (523.3) over F.
  const double hertz[] = {440, 0, 659.3, 523.3, 349.2, 0, 523.3, 523.3};
  for (std::size_t step = 0; step < std::size(hertz); ++step) {
    // Starts 0.1 s into the step and lasts 0.1 s, clear of the note's start and end. Step 2 is
    // measured from 0.6 to 0.7 s.
    const Frames middle = Frames(frames).subspan(sound.SampleRate() * (step + 0.4) / 4, sound.SampleRate() / 10);
    int cycles = 0;
    // Counts upward crossings, so 440 Hz gives 44 in this tenth of a second. The threshold above
    // zero keeps faint remains in a rest from counting.
    for (std::size_t i = 1; i < middle.size(); ++i) cycles += middle[i - 1].left < 0.01f && middle[i].left >= 0.01f;
    EXPECT_NEAR(cycles * 10, hertz[step], 10) << "step " << step;
  }

  const std::string noisy = "room .5\nnoise decay=.1";
  // Bakes the same recipe twice and compares the bytes, so noise has to come out the same on each
  // run.
  EXPECT_THAT(Bake(noisy), testing::AllOf(testing::StartsWith("OggS"), Bake(noisy)));
}

TEST_F(SoundBaker, AFaultNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"# nothing", "1: expected at least one wave"},
      {"sine\n\nsine pitch=3", "3: unknown setting 'pitch=3'"},
      {"sine decay=fast", "1: expected a number"},
      {"sine\nlevel 6", "2: expected a number from -60 to -10"},
      {"sine\n sine", "2: 'sine' is indented"},
      {"use missing.voices", "1: cannot read"},
      {"use test.sound", "1: test.sound is used twice"},
      {"chords C Hm", "1: expected a note"},
      {"track kazoo\n x", "1: unknown voice"},
      {"voice v\n sine\ntrack v\n x\n x.x.x", "5: bar 2 has 5 steps"},
      {"voice v\n sine\ntrack v\n c", "4: 'c' needs a 'chords' line"},
      {"loop 4\nvoice v\n sine\ntrack v\n x *3", "4: 3 bars do not fill a loop of 4"},
  };
  for (const auto& [recipe, fault] : cases) {
    // A recipe that is wrongly accepted fails here too, since Bake then returns the sound and not
    // a fault.
    EXPECT_THAT(Bake(recipe), testing::StartsWith(std::string("test.sound:") + fault));
  }
}

}  // namespace
