#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "bench/Meters.h"
#include "engine/graphics/Graphics.h"
#include "run/core/Player.h"
#include "support/Bot.h"
#include "support/Census.h"
#include "support/HeavyRun.h"

namespace {

using namespace engine;
using bench::Percentile;
using support::Census;

/// Counted from 0. `RunFrame/stage` shows which is the busiest.
constexpr int kBusiestStage = 2;
constexpr int kStages = 3;

/// One frame's update and the building of its draw list.
struct Frame {
  double microseconds = 0;
  double allocations = 0;
  double drawCalls = 0;
  double quads = 0;
  double objects = 0;
  double projectiles = 0;
  /// Nothing appeared or went in it.
  bool isQuiet = false;
};

/// Has the bot play to the end screen.
std::vector<Frame> Record(support::RunDriver& run) {
  std::vector<Frame> frames;
  Census last = Census::Take();
  run.frameRunner = [&](Runtime& runtime) {
    const std::int64_t allocationsBefore = bench::AllocationCount();
    const double start = bench::ThreadSeconds();
    runtime.Frame();
    const DrawList& list = Graphics::BuildFrame();
    Frame frame{.microseconds = (bench::ThreadSeconds() - start) * 1e6,
                .allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore),
                .drawCalls = static_cast<double>(list.Batches().size()),
                .quads = static_cast<double>(list.Vertices().size()) / 4};
    const Census census = Census::Take();
    frame.objects = census.objects;
    frame.projectiles = census.projectiles;
    frame.isQuiet = census.fingerprint == std::exchange(last, census).fingerprint;
    frames.push_back(frame);
  };
  support::Bot(run).PlayRun();
  run.frameRunner = nullptr;
  return frames;
}

std::vector<double> Column(std::span<const Frame> frames, double Frame::*field) {
  std::vector<double> values;
  for (const Frame& frame : frames) values.push_back(frame.*field);
  return values;
}

void MeasureHeavyRun(benchmark::State& state, int stage) {
  for ([[maybe_unused]] auto iteration : state) {
    support::HeavyRun run({.stage = stage});
    const std::vector<Frame> frames = Record(run);
    const auto at = [&](double share, double Frame::*field) { return Percentile(Column(frames, field), share); };
    state.SetIterationTime(at(0.99, &Frame::microseconds) * 1e-6);
    state.counters = {{"frames", static_cast<double>(frames.size())}, {"p50 us", at(0.5, &Frame::microseconds)},
                      {"p99 us", at(0.99, &Frame::microseconds)},     {"worst us", at(1, &Frame::microseconds)},
                      {"most draw calls", at(1, &Frame::drawCalls)},  {"most quads", at(1, &Frame::quads)},
                      {"most objects", at(1, &Frame::objects)},       {"most projectiles", at(1, &Frame::projectiles)}};
  }
}

void Heaviest(benchmark::State& state) { MeasureHeavyRun(state, kBusiestStage); }
BENCHMARK(Heaviest)->Name("RunFrame/heaviest")->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void EachStage(benchmark::State& state) { MeasureHeavyRun(state, static_cast<int>(state.range(0)) - 1); }
BENCHMARK(EachStage)
    ->Name("RunFrame/stage")
    ->DenseRange(1, kStages)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void QuietFrames(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    support::RunDriver run({.stage = kBusiestStage});
    run.Start();
    run.Service<run::IPlayerHealth>().DisableDeath();
    double quiet = 0, allocating = 0, allocations = 0;
    const std::vector<Frame> frames = Record(run);
    for (const Frame& frame : frames) {
      quiet += frame.isQuiet;
      allocating += frame.isQuiet && frame.allocations > 0;
      allocations += frame.allocations;
    }
    state.counters = {{"frames", static_cast<double>(frames.size())},
                      {"quiet", quiet},
                      {"quiet that allocate", allocating},
                      {"allocations a frame", allocations / static_cast<double>(frames.size())}};
  }
}
BENCHMARK(QuietFrames)->Name("RunFrame/quiet")->Iterations(1)->Unit(benchmark::kMillisecond);

void Headless(benchmark::State& state) {
  bench::ResetPeakMemory();
  for ([[maybe_unused]] auto iteration : state) {
    const double start = bench::ThreadSeconds();
    support::HeavyRun run({.stage = kBusiestStage});
    support::Bot(run).PlayRun();
    state.counters = {{"times real time", run.device.Seconds() / (bench::ThreadSeconds() - start)},
                      {"peak MB", bench::PeakMegabytes()}};
  }
}
BENCHMARK(Headless)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
