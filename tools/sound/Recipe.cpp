/*
 * Reads a recipe in two passes: lines become blocks, a command with its indented lines, and then
 * the blocks run in order. Running in order matters, because a track sees just the voices, chords
 * and loop length given above it. Files pulled in by `use` run on the spot and share the same
 * state, so their definitions serve the lines that follow. Parsing faults travel as
 * `std::invalid_argument` until the file being read adds its name and line and rethrows them as
 * `std::runtime_error`.
 */
#include "Recipe.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Score.h"

namespace baker {
namespace {

using Words = std::span<const std::string>;

// The whole text must be the number, and both bounds are allowed.
double ParseNumber(const std::string& text, double least, double most) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod accepts "3x" and stops at the x, hence the look at `end`. Empty text would pass that
  // look, so it is tested apart. The range is written as a negation so that NaN, which fails every
  // comparison, is refused too.
  if (text.empty() || *end != '\0' || !(value >= least && value <= most)) {
    std::ostringstream message;
    message << "expected a number from " << least << " to " << most << ", not '" << text << "'";
    throw std::invalid_argument(message.str());
  }
  return value;
}

// Ties a name to the variable it fills, which must outlive the call to Apply.
struct Setting {
  std::string_view name;
  double* value;
  double least, most;
};

// Splits at the first '=': "gain=-6" looks up "gain" and parses "-6". A setting given twice keeps
// its last value.
void Apply(const std::string& word, std::initializer_list<Setting> settings) {
  const size_t equals = word.find('=');
  for (const Setting& setting : settings) {
    // A word without '=' matches no setting and so ends up as unknown.
    if (equals == word.npos || word.substr(0, equals) != setting.name) continue;
    *setting.value = ParseNumber(word.substr(equals + 1), setting.least, setting.most);
    return;
  }
  throw std::invalid_argument("unknown setting '" + word + "'");
}

// Returns nothing if the first word is no wave, which lets the caller try it as a command. Once
// the wave is known, a bad setting throws instead. `words` must not be empty.
std::optional<Layer> ParseLayer(Words words) {
  const std::map<std::string_view, Wave> waves = {{"sine", Wave::Sine},
                                                  {"triangle", Wave::Triangle},
                                                  {"saw", Wave::Saw},
                                                  {"square", Wave::Square},
                                                  {"noise", Wave::Noise}};
  if (!waves.contains(words[0])) return std::nullopt;
  Layer l{.wave = waves.at(words[0])};
  for (const std::string& word : words.subspan(1)) {
    // The pointers lead into `l`, so each word changes the layer directly and whatever is not
    // named keeps its default.
    Apply(word, {{"gain", &l.gain, -60, 24},
                 {"pan", &l.pan, -1, 1},
                 {"at", &l.at, 0, 5},
                 {"hz", &l.hz, 10, 14000},
                 {"ratio", &l.ratio, 0.1, 16},
                 {"detune", &l.detune, -100, 100},
                 {"bend", &l.bend, 0.01, 100},
                 {"bend_time", &l.bendTime, 0.001, 5},
                 {"attack", &l.attack, 0.0005, 5},
                 {"decay", &l.decay, 0.002, 10},
                 {"sustain", &l.sustain, 0, 1},
                 {"hold", &l.hold, 0.001, 5},
                 {"release", &l.release, 0.002, 5},
                 {"lowpass", &l.lowpass, 20, 14000},
                 {"bandpass", &l.bandpass, 20, 14000},
                 {"highpass", &l.highpass, 20, 14000},
                 {"q", &l.q, 0.3, 20},
                 {"sweep", &l.sweep, 0.01, 100},
                 {"sweep_time", &l.sweepTime, 0.001, 5},
                 {"fm", &l.fm, 0, 20},
                 {"fm_ratio", &l.fmRatio, 0.01, 20},
                 {"fm_decay", &l.fmDecay, 0.002, 10},
                 {"vibrato", &l.vibrato, 0, 1200},
                 {"tremolo", &l.tremolo, 0, 1},
                 {"rate", &l.rate, 0.1, 200},
                 {"drive", &l.drive, 0, 20}});
  }
  return l;
}

std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  // A '#' starts a comment only at the front of a word, so the sharp in "C#4" survives.
  for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
  return words;
}

/// A command with the indented lines under it.
struct Block {
  struct Line {
    int number;
    std::vector<std::string> words;
  };
  Line head;
  std::vector<Line> body;
};

// Gathers one recipe from a file and the files it uses. The voices, chords and recipe build up
// across all of them.
class Reader {
 public:
  void Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::invalid_argument("cannot read " + file.string());
    // The canonical path makes two spellings of one file equal. This also ends a circle of files
    // that use each other.
    if (!_files.insert(std::filesystem::canonical(file)).second) {
      throw std::invalid_argument(file.string() + " is used twice");
    }
    std::vector<Block> blocks;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
      const Block::Line line{++number, WordsOf(text)};
      // Blank and comment lines are dropped but still counted, and no later step has to deal with
      // a line without words.
      if (line.words.empty()) continue;
      // Only a space counts as indentation. An indented line with no command above it becomes a
      // command itself.
      if (text[0] == ' ' && !blocks.empty()) {
        blocks.back().body.push_back(line);
      } else {
        blocks.push_back({line, {}});
      }
    }
    try {
      for (const Block& block : blocks) Run(block, file.parent_path());
    } catch (const std::invalid_argument& fault) {
      // A fault within a used file arrives here as a `std::runtime_error` and passes by, keeping
      // its own file and line. A used file that cannot be opened, or is used twice, throws before
      // its own `try` and is reported at the `use` line.
      throw std::runtime_error(file.string() + ":" + std::to_string(_line) + ": " + fault.what());
    }
  }

  const Recipe& Result() const { return _recipe; }

 private:
  /// Faults are reported against the line last entered.
  Words Enter(const Block::Line& line) {
    _line = line.number;
    return line.words;
  }

  // Voices and tracks take their indented lines and return early; whatever falls through must have
  // none. With the wrong number of words, "voice" and "track" fall through as well and meet the
  // message about one value.
  void Run(const Block& block, const std::filesystem::path& folder) {
    const Words words = Enter(block.head);
    const std::string& command = words[0];
    if (command == "voice" && words.size() == 2) return ReadVoice(block);
    if (command == "track" && words.size() >= 2) return ReadTrack(block);

    if (const std::optional<Layer> layer = ParseLayer(words)) {
      _recipe.layers.push_back(*layer);
    } else if (command == "chords") {
      // Bars are added to those of earlier `chords` lines, not put in their place.
      for (const std::string& bar : words.subspan(1)) _chords.push_back(ParseChordBar(bar));
    } else if (words.size() != 2) {
      throw std::invalid_argument("expected a wave, or a command and one value, at '" + command + "'");
    } else if (command == "use") {
      // The path is relative to the file that holds the `use`, not to the working directory.
      Read(folder / words[1]);
    } else if (command == "level") {
      _recipe.level = ParseNumber(words[1], -60, -10);
    } else if (command == "tempo") {
      _recipe.tempo = ParseNumber(words[1], 30, 600);
    } else if (command == "room") {
      _recipe.room = ParseNumber(words[1], 0, 1);
    } else if (command == "loop") {
      // A track is repeated to the loop's length while it is read, so a later `loop` would leave
      // earlier tracks short.
      if (!_recipe.tracks.empty()) throw std::invalid_argument("'loop' must come before the tracks");
      // The cast drops a fraction: 4.5 gives 4 bars.
      _recipe.loopBars = static_cast<int>(ParseNumber(words[1], 1, 64));
    } else {
      throw std::invalid_argument("unknown command '" + command + "'");
    }
    // Entering the indented line first makes the report point at it and not at the command.
    if (!block.body.empty()) {
      throw std::invalid_argument("'" + Enter(block.body[0])[0] + "' is indented, but not under a voice or a track");
    }
  }

  void ReadVoice(const Block& block) {
    // Looking the name up creates an empty voice. A finished voice has at least one layer, so a
    // filled one means the name is taken.
    Voice& voice = _voices[block.head.words[1]];
    if (!voice.empty()) throw std::invalid_argument("there is already a voice '" + block.head.words[1] + "'");
    if (block.body.empty()) throw std::invalid_argument("a voice needs an indented wave under it");
    for (const Block::Line& line : block.body) {
      const std::optional<Layer> layer = ParseLayer(Enter(line));
      if (!layer) throw std::invalid_argument("unknown wave '" + line.words[0] + "'");
      voice.push_back(*layer);
    }
  }

  void ReadTrack(const Block& block) {
    const Words words = block.head.words;
    if (!_voices.contains(words[1])) throw std::invalid_argument("unknown voice '" + words[1] + "'");
    Track track;
    // The track gets its own copy of the voice.
    track.voice = _voices.at(words[1]);
    int lowest = ParsePitch("C4");
    for (const std::string& word : words.subspan(2)) {
      // Handled apart from the other settings because its value is a pitch such as "C3", not a
      // number.
      if (word.starts_with("from=")) {
        lowest = ParsePitch(word.substr(word.find('=') + 1));
      } else {
        Apply(word, {{"level", &track.level, -60, 12},
                     {"pan", &track.pan, -1, 1},
                     {"room", &track.room, 0, 1},
                     {"echo", &track.echo, 0, 0.7},
                     {"pump", &track.pump, 0, 1},
                     {"gate", &track.gate, 0.05, 1}});
      }
    }

    // Needs the final `lowest`, so the settings have to be read first.
    Score score(_chords, lowest);
    for (const Block::Line& line : block.body) score.AddLine(Enter(line));
    // Back to the track's own line, since the faults below concern the track as a whole.
    Enter(block.head);
    if (_recipe.loopBars > 0) score.RepeatToFill(_recipe.loopBars);
    track.notes = score.Notes();
    if (track.notes.empty()) throw std::invalid_argument("the track has no notes");
    _recipe.tracks.push_back(std::move(track));
  }

  Recipe _recipe;
  std::set<std::filesystem::path> _files;
  std::map<std::string, Voice> _voices;
  Progression _chords;
  // Shared by nested files: a `use` leaves it at a line of the other file until the next Enter.
  int _line = 0;
};

}  // namespace

Recipe ReadRecipe(const std::filesystem::path& file) {
  Reader reader;
  reader.Read(file);
  // Waves and tracks from used files count, so a recipe may consist of `use` lines.
  if (reader.Result().layers.empty() && reader.Result().tracks.empty()) {
    throw std::runtime_error(file.string() + ":1: expected at least one wave or track");
  }
  return reader.Result();
}

}  // namespace baker
