#pragma once

#include <span>

namespace engine {

/// Whatever produces the sound that a device plays.
class AudioFeed {
 public:
  /// Overwrites `samples` with the next frames: interleaved left and right, each within -1..1. Any number of frames
  /// may be asked for, from any one thread; the feed does its own locking.
  virtual void Fill(std::span<float> samples) = 0;

 protected:
  ~AudioFeed() = default;
};

/// A platform's sound device. It pulls sound as it needs it, so a long frame leaves no gap.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Frames per second; never changes.
  virtual int SampleRate() const = 0;

  /// Plays `feed` from now on, or silence when it is null. Once this returns, the previous feed is no longer in use.
  virtual void SetFeed(AudioFeed* feed) = 0;
};

}  // namespace engine
