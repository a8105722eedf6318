#pragma once

#include "foundation/Foundation.h"

namespace foundation {

/// Draws from the runtime's one generator, so a seed repeats them all.
class BetterRandom {
 public:
  static void SetSeed(int seed);

  /// From 0 to 1, both possible.
  static float Next();
  static bool Bool();
  /// `chance` runs from 0 to 1.
  static bool Chance(float chance);
  /// `max` is left out, unless it equals `min`.
  static int Range(int min, int max);
  /// Both ends are possible.
  static float Range(float min, float max);
  /// These draw each component by itself, in order; a rotation's are its Euler angles.
  static Vec2 Range(Vec2 min, Vec2 max);
  static Vec3 Range(Vec3 min, Vec3 max);
  static Vec4 Range(Vec4 min, Vec4 max);
  static engine::Color Range(engine::Color min, engine::Color max);
  static Quat Range(Quat min, Quat max);

  static Quat Rotation();
  static Vec2 InsideCircle(float radius);
  static Vec3 InsideSphere(float radius);
  static Vec3 OnSphere(float radius);
  static engine::Color Color(float hueMin = 0, float hueMax = 1, float saturationMin = 0, float saturationMax = 1,
                             float valueMin = 0, float valueMax = 1, float alphaMin = 1, float alphaMax = 1);

  /// An index drawn in proportion to the weights; 0 if none is hit.
  static int Weights(const std::vector<float>& weights);
  /// Without duplicates, asking for every index gives them in order.
  static std::vector<int> RandomIndices(int arrayLength, int count, bool allowDuplicates);

  /// An empty collection gives the default value and draws nothing.
  template <class Collection>
  static typename Collection::value_type RandomElement(const Collection& collection) {
    if (collection.empty()) return {};
    return collection[Range(0, Count(collection))];
  }
  template <class Collection>
  static auto RandomElements(const Collection& collection, int count, bool allowDuplicates) {
    std::vector<typename Collection::value_type> elements;
    for (const int index : RandomIndices(Count(collection), count, allowDuplicates)) {
      elements.push_back(collection[index]);
    }
    return elements;
  }
  template <class Collection>
  static typename Collection::value_type WeightedElement(const Collection& collection,
                                                         const std::vector<float>& weights) {
    return collection.at(Weights(weights));
  }
  template <class Collection>
  static void ShuffleArray(Collection& array) {
    for (int i = Count(array) - 1; i > 0; --i) std::swap(array[i], array[Range(0, i + 1)]);
  }
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    ShuffleArray(list);
  }
};

}  // namespace foundation
