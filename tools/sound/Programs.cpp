/*
 * Hands reverberation and encoding to command-line programs and exchanges samples with them
 * through raw files beside the output. Each call writes its input, waits for the program to end
 * and then lets the temporary files go, even when something throws. The sample layout written here
 * must match the format flags on the command line.
 */
#include "Programs.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace baker {
namespace {

// Takes the words by value because the argument array needs writable pointers, which stay valid
// while `command` lives. The program is looked up in PATH, and no shell is involved, so spaces in
// a path need no quoting.
void Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t process = 0;
  if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + command[0] + "; is it installed?");
  }
  int status = 0;
  // A raw status of 0 means a normal exit with code 0; an error code or a fatal signal makes it
  // nonzero.
  if (waitpid(process, &status, 0) < 0 || status != 0) throw std::runtime_error(command[0] + " failed");
}

/// A file of raw samples that is removed with this object.
class RawFile {
 public:
  explicit RawFile(std::string path) : _path(std::move(path)) {}
  // A copy would remove the same file a second time, perhaps while the first object still needs
  // it.
  RawFile(const RawFile&) = delete;
  ~RawFile() {
    // Taking the error code keeps the destructor from throwing while another exception unwinds.
    std::error_code ignored;
    std::filesystem::remove(_path, ignored);
  }

  const std::string& Path() const { return _path; }

  template <class Sample>
  void Write(const std::vector<Sample>& samples) const {
    std::ofstream stream(_path, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample));
    if (!stream.flush()) throw std::runtime_error("cannot write " + _path);
  }

  Audio Read() const {
    // Sized by what the program wrote, in whole stereo frames, not by the length of the input.
    Audio audio(std::filesystem::file_size(_path) / sizeof(Frame));
    std::ifstream(_path, std::ios::binary).read(reinterpret_cast<char*>(audio.data()), audio.size() * sizeof(Frame));
    return audio;
  }

 private:
  std::string _path;
};

}  // namespace

Audio Reverberate(const Audio& audio, Room room, const std::filesystem::path& scratch) {
  const RawFile dry(scratch.string() + ".dry.f32"), wet(scratch.string() + ".wet.f32");
  dry.Write(audio);
  const bool isHall = room == Room::Hall;
  // The high-pass keeps the bass dry. Reverb takes: length, damping, room size, width, delay (ms), gain (dB).
  Run({"sox", "-R", "-r", std::to_string(kSampleRate), "-c", "2", dry.Path(), wet.Path(), "highpass", "250", "reverb",
       "--wet-only", isHall ? "60" : "30", "55", isHall ? "90" : "50", "100", isHall ? "18" : "5", "3"});
  return wet.Read();
}

void Encode(const Audio& audio, bool isMusic, const std::filesystem::path& file) {
  std::vector<int16_t> samples;
  for (Frame frame : audio) {
    // Samples must lie within -1 to 1 to fit 16 bits; 0.5 becomes 16384. An effect keeps the left
    // channel alone, which loses nothing after a mono mixdown.
    samples.push_back(static_cast<int16_t>(std::lround(frame.left * INT16_MAX)));
    if (isMusic) samples.push_back(static_cast<int16_t>(std::lround(frame.right * INT16_MAX)));
  }
  const RawFile raw(file.string() + ".s16");
  raw.Write(samples);
  // A fixed serial number makes every bake byte for byte the same.
  Run({"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(kSampleRate), "--raw-chan", isMusic ? "2" : "1",
       "--quality", isMusic ? "-0.5" : "1", "--serial", "1", "--output", file.string(), raw.Path()});
}

}  // namespace baker
