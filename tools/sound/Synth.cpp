/*
 * Renders one note of a voice as stereo samples by adding its layers into a shared buffer. Each
 * layer runs an oscillator through optional drive and filters, then an envelope, and is panned
 * into place. The falls and filters keep state that advances with each call, so samples must be
 * made in time order. That state is local to one layer.
 */
#include "Synth.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace baker {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestHz = 0.45 * kSampleRate;
constexpr double kInaudible = 0.0005;

/// Falls from 1 towards 0 and loses 40 dB in the given time, which is how long a sound seems to last.
class Fall {
 public:
  // After `seconds * kSampleRate` calls the value is 0.01, or -40 dB. Zero seconds gives a factor
  // of 0, so the first call already returns 0.
  explicit Fall(double seconds) : _factor(std::pow(0.01, 1 / (seconds * kSampleRate))) {}
  double Next() { return _value = _value < 1e-9 ? 0 : _value * _factor; }

 private:
  double _factor, _value = 1;
};

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
 public:
  struct Bands {
    double low, band, high;
  };

  // Leaves the filter's memory alone, so it can be called mid-sound. The cap matters because the
  // tangent blows up at half the sample rate.
  void Tune(double hz, double q) {
    _g = std::tan(std::numbers::pi * std::min(hz, kHighestHz) / kSampleRate);
    _damping = 1 / q;
    _scale = 1 / (1 + _g * (_g + _damping));
  }

  Bands Run(double input) {
    const double high = (input - (_g + _damping) * _first - _second) * _scale;
    const double band = _g * high + _first;
    const double low = _g * band + _second;
    _first = _g * high + band;
    _second = _g * band + low;
    // The damping factor keeps the band's peak at gain 1 whatever `q` is.
    return {low, band * _damping, high};
  }

 private:
  double _g = 0, _damping = 1, _scale = 1, _first = 0, _second = 0;
};

double Fraction(double value) { return value - std::floor(value); }

/// The jump is rounded off over two samples, or its overtones would fold back as a metallic whine.
double Saw(double phase, double step) {
  // With a `step` of 0.01, phase 0 gives -1 + 1 = 0 and a phase just below 1 gives nearly 1 - 1 =
  // 0, so both sides meet in the middle.
  const double raw = 2 * phase - 1;
  if (phase < step) return raw + (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return raw - (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
  return raw;
}

double Oscillate(Wave wave, double phase, double step, std::minstd_rand& random) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTurn * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
    case Wave::Saw:
      return Saw(phase, step);
    case Wave::Square:
      // Two saws half a turn apart cancel their slopes: phase 0.25 gives -0.5 - 0.5 = -1.
      return Saw(phase, step) - Saw(Fraction(phase + 0.5), step);
    case Wave::Noise:
      return 2.0 * random() / std::minstd_rand::max() - 1;
  }
  return 0;
}

void AddLayer(Audio& audio, const Layer& layer, double noteHz, double seconds, unsigned seed) {
  const double hz = (layer.hz > 0 ? layer.hz : noteHz) * layer.ratio * std::exp2(layer.detune / 1200);
  // A struck sound rings out whatever the note's length; a sustained one ends with the note.
  const double held = layer.hold > 0 ? layer.hold : layer.sustain > 0 ? seconds : INFINITY;
  const float gain = GainOf(layer.gain);
  std::minstd_rand random(seed);
  Fall decay(layer.decay), release(layer.release), bend(layer.bendTime), sweep(layer.sweepTime), fm(layer.fmDecay);
  Filter lowpass, bandpass, highpass;
  highpass.Tune(layer.highpass, 0.7);

  double phase = 0, fmPhase = 0;
  for (size_t i = 0;; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const bool isRising = time < layer.attack;
    double envelope = isRising ? time / layer.attack : layer.sustain + (1 - layer.sustain) * decay.Next();
    if (time > held) envelope *= release.Next();
    // The rise is exempt because it starts at 0. With no sustain or hold, a decay of 0.2 s ends
    // about 0.33 s after the attack.
    if (!isRising && envelope < kInaudible) return;

    const double wobble = layer.vibrato + layer.tremolo > 0 ? std::sin(kTurn * layer.rate * time) : 0;
    // A `bend` of 2 starts about an octave high and settles on `hz` as the exponent falls to 0.
    const double pitch = hz * std::pow(layer.bend, bend.Next()) * std::exp2(layer.vibrato * wobble / 1200);
    const double step = std::min(pitch, kHighestHz) / kSampleRate;
    const double shift = layer.fm > 0 ? layer.fm * fm.Next() * std::sin(kTurn * fmPhase) / kTurn : 0;
    double sample = Oscillate(layer.wave, Fraction(phase + shift), step, random);
    phase = Fraction(phase + step);
    fmPhase = Fraction(fmPhase + step * layer.fmRatio);

    if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
    // Advances on every sample to keep its timing, though the costly retuning happens on every
    // eighth, starting with the first.
    const double swept = sweep.Next();
    if (i % 8 == 0) {
      const double opening = std::pow(layer.sweep, swept);
      lowpass.Tune(layer.lowpass * opening, layer.q);
      bandpass.Tune(layer.bandpass * opening, layer.q);
    }
    if (layer.lowpass > 0) sample = lowpass.Run(sample).low;
    if (layer.bandpass > 0) sample = bandpass.Run(sample).band;
    if (layer.highpass > 0) sample = highpass.Run(sample).high;

    // A tremolo of 0.4 swings the gain between 0.6 and 1.
    const float value = gain * sample * envelope * (1 - layer.tremolo * (1 - wobble) / 2);
    const size_t index = FramesIn(layer.at) + i;
    if (index >= audio.size()) audio.resize(index + 1);
    audio[index] += Frame{value, value}.Panned(layer.pan);
  }
}

}  // namespace

Audio Synthesize(const Voice& voice, int pitch, double seconds) {
  Audio audio;
  unsigned seed = 0;
  // Pitch 69 is 440 Hz and 81 is 880 Hz. Each layer gets its own seed, so noise layers differ yet
  // repeat exactly.
  for (const Layer& layer : voice) AddLayer(audio, layer, 440 * std::exp2((pitch - 69) / 12.0), seconds, seed += 7919);
  return audio;
}

}  // namespace baker
