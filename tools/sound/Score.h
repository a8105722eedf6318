#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Recipe.h"

namespace baker {

struct Chord {
  int root = 0;
  /// Semitones above the root; the first three are the triad.
  std::vector<int> tones;
};

/// The chords of each bar, which share it evenly.
using Progression = std::vector<std::vector<Chord>>;

/// "F#4" or "Bb3" as a pitch. Everything here throws `std::invalid_argument` on bad text.
int ParsePitch(std::string_view text);

/// "Am", or "F,G" for two chords in the bar.
std::vector<Chord> ParseChordBar(const std::string& text);

/// Turns one track's lines of bars into notes.
class Score {
 public:
  /// Notes taken from `chords` are laid out upward from the pitch `lowest`.
  Score(Progression chords, int lowest) : _chords(std::move(chords)), _lowest(lowest) {}

  /// Bars are parted by "|"; a closing "*N" plays the line N times.
  void AddLine(std::span<const std::string> words);

  /// Repeats what was written until it is `bars` long.
  void RepeatToFill(int bars);

  const std::vector<Note>& Notes() const { return _notes; }

 private:
  using Bar = std::vector<std::string>;

  void AddBar(Bar steps);
  std::vector<int> PitchesOf(const std::string& step, double shareOfBar) const;

  Progression _chords;
  int _lowest;
  std::vector<Bar> _bars;
  std::vector<Note> _notes;
  /// The notes from this index on are the ones that a "-" lengthens.
  size_t _firstHeld = 0;
};

}  // namespace baker
