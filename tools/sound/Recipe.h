#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One oscillator with its envelope and filters. docs/sound.md explains each setting.
struct Layer {
  Wave wave = Wave::Sine;
  double gain = 0, pan = 0, at = 0;
  double hz = 0, ratio = 1, detune = 0, bend = 1, bendTime = 0.03;
  double attack = 0.002, decay = 0.2, sustain = 0, hold = 0, release = 0.03;
  double lowpass = 0, bandpass = 0, highpass = 0, q = 0.7, sweep = 1, sweepTime = 0.1;
  double fm = 0, fmRatio = 1, fmDecay = 1000;
  double vibrato = 0, tremolo = 0, rate = 5.5, drive = 0;
};

using Voice = std::vector<Layer>;

/// Times are in bars; pitches are semitones with middle C at 60.
struct Note {
  double start = 0, length = 0;
  int pitch = 60;
  float strength = 1;
};

struct Track {
  Voice voice;
  std::vector<Note> notes;
  double level = 0, pan = 0, room = 0, echo = 0, pump = 0, gate = 0.9;
};

struct Recipe {
  double level = -20, tempo = 120, room = 0;
  /// Above zero for music, which is stereo and wraps around. Effects are mono and end in silence.
  int loopBars = 0;
  /// Sounded once, at the start.
  Voice layers;
  std::vector<Track> tracks;
};

/// Throws a `std::runtime_error` that names the file and the line of the first fault.
Recipe ReadRecipe(const std::filesystem::path& file);

}  // namespace baker
