#pragma once

#include "progress/Progress.h"

namespace progress {

/// A range of whole numbers with both ends included. Content writes it `[1, 3]`.
class MinMax {
 public:
  MinMax() = default;
  MinMax(int min, int max) : _min(min), _max(max) {}

  int Min() const { return _min; }
  int Max() const { return _max; }
  int GetRandomValue() const;

  void Load(const Json& json, const Loader& loader);

 private:
  int _min = 0;
  int _max = 0;
};

}  // namespace progress
