/*
 * Turns the step notation of a track into timed notes. A line is cut into bars, each bar into
 * equal steps, and each step into the pitches that start there. The number of bars stored so far
 * serves as the current position, both for a note's start and for the chord in force, so a bar is
 * stored after its notes are made. Repeated bars go through the same path and therefore pick up
 * the chords of their new place.
 */
#include "Score.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

namespace baker {
namespace {

constexpr int kStepCounts[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32};
constexpr float kSoftHit = 0.45f;

// Empty text gives no pieces, and a separator at the very end adds none. One in the middle can
// leave an empty piece, which the note parser refuses.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

/// Takes the letter and its sharp or flat off the front of `text`; the result counts semitones from C.
int TakeNoteName(std::string_view& text) {
  // A letter's position in this string is its semitone: C is 0, E is 4, F is 5 and B is 11.
  const size_t letter = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text[0]);
  if (letter == text.npos) throw std::invalid_argument("expected a note from A to G at '" + std::string(text) + "'");
  // "Bb" gives 10. "Cb" gives -1 and "B#" gives 12, so the result may leave the octave.
  const int shift = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
  text.remove_prefix(shift == 0 ? 1 : 2);
  return static_cast<int>(letter) + shift;
}

// The lowest pitch not under `lowest` that has the semitone's note name. Adding 12 repairs the
// negative remainder: for 60 and 7, -53 % 12 is -5, which becomes 7, and the result is 67.
int FirstAtOrAbove(int lowest, int semitone) { return lowest + ((semitone - lowest) % 12 + 12) % 12; }

}  // namespace

int ParsePitch(std::string_view text) {
  const std::string whole(text);
  const int semitone = TakeNoteName(text);
  if (text.size() != 1 || text[0] < '0' || text[0] > '8') {
    throw std::invalid_argument("expected an octave from 0 to 8 in '" + whole + "'");
  }
  // C4 gives 12 * 5 + 0 = 60, and A4 gives 69.
  return 12 * (text[0] - '0' + 1) + semitone;
}

std::vector<Chord> ParseChordBar(const std::string& text) {
  const std::map<std::string_view, std::vector<int>> kinds = {{"", {0, 4, 7}},       {"m", {0, 3, 7}},
                                                              {"sus", {0, 5, 7}},    {"7", {0, 4, 7, 10}},
                                                              {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
  std::vector<Chord> chords;
  for (const std::string& name : Split(text, ',')) {
    std::string_view kind = name;
    // Shortens `kind` to what follows the note: "Bbm7" leaves the root 10 and "m7", and a plain
    // "C" leaves the empty name of a major chord.
    const int root = TakeNoteName(kind);
    if (!kinds.contains(kind)) throw std::invalid_argument("unknown chord '" + name + "'");
    chords.push_back({root, kinds.at(kind)});
  }
  return chords;
}

void Score::AddLine(std::span<const std::string> words) {
  int times = 1;
  if (words.back().starts_with('*')) {
    const std::string count = words.back().substr(1);
    // A bare '*' yields 0 as well, so both it and "*-2" are refused below. `words` must hold at
    // least one word on entry.
    times = count.find_first_not_of("0123456789") == count.npos ? std::atoi(count.c_str()) : 0;
    if (times < 1) throw std::invalid_argument("expected a count after '*'");
    words = words.first(words.size() - 1);
  }

  std::vector<Bar> bars(1);
  for (const std::string& word : words) {
    if (word == "|") {
      bars.emplace_back();
    } else if (word.find_first_not_of(".-xoc1234567") == word.npos) {
      // A word made purely of step signs is one step per character, so "x.o." fills four steps
      // while "C4+E4" is a single one.
      for (char step : word) bars.back().emplace_back(1, step);
    } else {
      bars.back().push_back(word);
    }
  }
  for (int i = 0; i < times; ++i) {
    for (const Bar& bar : bars) AddBar(bar);
  }
}

void Score::RepeatToFill(int bars) {
  const size_t written = _bars.size();
  // Testing for no bars first avoids a division by zero. Two bars fill a loop of 8, but three do
  // not.
  if (written == 0 || bars % written != 0) {
    throw std::invalid_argument(std::to_string(written) + " bars do not fill a loop of " + std::to_string(bars));
  }
  // Runs on into the bars it has just added, and AddBar takes its bar by value, so growing the
  // list cannot disturb it.
  for (size_t i = 0; i + written < static_cast<size_t>(bars); ++i) AddBar(_bars[i]);
}

void Score::AddBar(Bar steps) {
  if (std::find(std::begin(kStepCounts), std::end(kStepCounts), steps.size()) == std::end(kStepCounts)) {
    throw std::invalid_argument("bar " + std::to_string(_bars.size() + 1) + " has " + std::to_string(steps.size()) +
                                " steps; expected 1, 2, 3, 4, 6, 8, 12, 16, 24 or 32");
  }
  const double length = 1.0 / steps.size();
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] == "-") {
      // Lengthens the notes of the last step that was not a hold, even across a bar line. After a
      // rest there are none, so in "C4 - . -" the note lasts half a bar and the last hold does
      // nothing.
      for (size_t held = _firstHeld; held < _notes.size(); ++held) _notes[held].length += length;
      continue;
    }
    _firstHeld = _notes.size();
    for (int pitch : PitchesOf(steps[i], i * length)) {
      _notes.push_back({_bars.size() + i * length, length, pitch, steps[i] == "o" ? kSoftHit : 1});
    }
  }
  _bars.push_back(std::move(steps));
}

std::vector<int> Score::PitchesOf(const std::string& step, double shareOfBar) const {
  if (step == ".") return {};
  if (step == "x" || step == "o") return {_lowest};

  std::vector<int> pitches;
  const bool isChordTone = step.size() == 1 && step[0] >= '1' && step[0] <= '7';
  if (step != "c" && !isChordTone) {
    for (const std::string& name : Split(step, '+')) pitches.push_back(ParsePitch(name));
    return pitches;
  }

  // Also keeps the remainder below from dividing by zero.
  if (_chords.empty()) throw std::invalid_argument("'" + step + "' needs a 'chords' line above its track");
  const std::vector<Chord>& bar = _chords[_bars.size() % _chords.size()];
  // The chords share the bar equally: with two of them, a step at 0.5 or later takes the second.
  // The share stays below 1, which keeps the index in range.
  const Chord& chord = bar[static_cast<size_t>(shareOfBar * bar.size())];
  if (isChordTone) {
    const int index = step[0] - '1';
    // Digits climb through the first three chord tones and then repeat an octave higher. Over C
    // major from 60, '5' has index 4: 60 + 4 + 12 = 76.
    return {FirstAtOrAbove(_lowest, chord.root) + chord.tones[index % 3] + index / 3 * 12};
  }
  // Folding every chord into one octave keeps each change a small move.
  for (int tone : chord.tones) pitches.push_back(FirstAtOrAbove(_lowest, chord.root + tone));
  return pitches;
}

}  // namespace baker
