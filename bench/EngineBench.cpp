/*
 * Measures the engine apart from the game: a thousand per-frame hooks in one benchmark, and 150
 * sphere casts a step among 500 moving colliders in the other. Each fills a sandbox with small
 * components defined here and hands it to `MeasureFrames`, which warms it up, then times one frame
 * per iteration and reports the allocations.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "support/AllocationCounter.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;

/// Times whole frames of a warm sandbox, and counts what they allocate.
void MeasureFrames(benchmark::State& state, support::Sandbox& sandbox, double frameSeconds) {
  // The warm-up comes before the timed loop and the first reading, so neither its time nor its
  // allocations are reported.
  sandbox.Step(2000, frameSeconds);
  std::int64_t allocations = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const long before = support::AllocationCounter::Total();
    sandbox.Step(1, frameSeconds);
    allocations += support::AllocationCounter::Total() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}

class Drifter final : public Component {
  void OnFrame() override { Owner().SetLocalPosition(Owner().LocalPosition() + kForward * Time::Delta()); }
};

void FrameHooks(benchmark::State& state) {
  support::Sandbox sandbox;
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("Drifter").Add<Drifter>();
  MeasureFrames(state, sandbox, support::Sandbox::kFrame);
}
BENCHMARK(FrameHooks)->Arg(1000)->Unit(benchmark::kMicrosecond);

constexpr Vec3 kField{20, 0, 36};

Vec3 AnywhereOnTheField() { return kField * Vec3(Random::Shared().Value(), 0, Random::Shared().Value()); }

/// Rolls down the field and comes in again at the top.
class Roller final : public Component {
  void OnFixedStep() override {
    // From z = 0.03 a step leads to -0.02, so the object comes in again at 35.98 and the number on
    // the field stays the same.
    const Vec3 position = Owner().LocalPosition() - kForward * 0.05f;
    Owner().SetLocalPosition(position.z < 0 ? position + kForward * kField.z : position);
  }
};

class Caster final : public Component {
 public:
  int hitCount = 0;

 private:
  void OnFixedStep() override {
    CastHit hits[10];
    // Checked before the move, so z can reach 36.5 before it returns to 0.
    _origin.z = _origin.z > kField.z ? 0 : _origin.z + 0.5f;
    hitCount += Physics::SphereCast(_origin, 0.15f, kForward, 0.5f, kAllLayers, hits);
  }

  Vec3 _origin = AnywhereOnTheField();
};

void Casts(benchmark::State& state) {
  support::Sandbox sandbox;
  for (int i = 0; i < 500; ++i) {
    GameObject& object = GameObject::Create("Target");
    object.SetPosition(AnywhereOnTheField());
    object.Add<Roller>();
    const auto halfSize = [] { return Random::Shared().Range(0.15f, 0.35f); };
    if (i % 2 == 0) {
      object.Add<SphereCollider>().SetRadius(halfSize());
    } else {
      object.SetRotation(Yaw(Random::Shared().Range(0.f, 360.f)));
      // Doubling the half sizes gives sides of 0.3 to 0.7, the same range as the spheres'
      // diameters.
      object.Add<BoxCollider>().SetSize(2.f * Vec3{halfSize(), 1, halfSize()});
    }
  }
  std::vector<Caster*> casters(150);
  for (Caster*& caster : casters) caster = &GameObject::Create("Shot").Add<Caster>();
  MeasureFrames(state, sandbox, 0.02);
  double hits = 0;
  for (const Caster* caster : casters) hits += caster->hitCount;
  // `hitCount` grows during the warm-up too, so the divisor is the count of fixed steps and not
  // that of iterations.
  state.counters["hits a step"] = hits / static_cast<double>(Time::FixedStepCount());
}
BENCHMARK(Casts)->Name("Casts/500x150")->Unit(benchmark::kMicrosecond);

}  // namespace
