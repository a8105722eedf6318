#pragma once

#include <unistd.h>

namespace platform {

/// An open file or socket, closed with its owner. Negative when opening failed.
class Descriptor {
 public:
  explicit Descriptor(int number) : _number(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(_number);
  }

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

 private:
  int _number;
};

}  // namespace platform
