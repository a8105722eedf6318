#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A baked Ogg Vorbis file, such as "sound/ui/click". It lives as long as the runtime. Loading it decodes nothing.
class Sound {
 public:
  /// Null if there is no such sound.
  static const Sound* Find(std::string_view path);

  Sound(std::string name, std::string file);

  /// Its path.
  const std::string& Name() const { return _name; }
  std::string_view File() const { return _file; }
  int SampleRate() const { return _sampleRate; }
  /// 0 for a file that is not whole.
  double Seconds() const { return _seconds; }
  /// Long sounds are decoded as they play; short ones once, soon after loading.
  bool IsStreamed() const { return _seconds > 5; }

 private:
  std::string _name;
  std::string _file;
  int _sampleRate = 0;
  double _seconds = 0;
};

}  // namespace engine
