/*
 * Plays runs with a bot and reports their frame times, allocations and scene sizes. `Record` hooks
 * the run's `frameRunner` to note one `Frame` of figures for each frame, and the benchmarks reduce
 * that list through `Column` and `Percentile`. `Headless` does without `Record`, so its time holds
 * no per-frame measuring. A run is a whole set of samples in itself, which is why each benchmark
 * asks for a single iteration.
 */
#include <benchmark/benchmark.h>

#include "bench/Meters.h"
#include "engine/graphics/Graphics.h"
#include "support/AllocationCounter.h"
#include "support/Bot.h"
#include "support/Census.h"
#include "support/HeavyRun.h"

namespace {

using namespace engine;
using bench::Percentile;
using support::Census;

/// Counted from 0. `RunFrame/stage` shows which is the busiest.
constexpr int kBusiestStage = 39;
constexpr int kStages = 40;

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
  bool startsSection = false;
};

/// Has the bot play that many sections, or else to the end screen.
std::vector<Frame> Record(support::RunDriver& run, std::optional<int> sections = {}) {
  std::vector<Frame> frames;
  Census last = Census::Take();
  // The hook has to call `runtime.Frame()` itself, as it stands in for the plain frame. It builds
  // the draw list as well, so that both are inside the measured span.
  run.frameRunner = [&](Runtime& runtime) {
    const int sectionsBefore = run.CountOf(run::GameEventType::SectionStarted);
    const long allocationsBefore = support::AllocationCounter::Total();
    // The clock is read last before the frame, and first after it, since the initializers of
    // `frame` run in the order written. The counting of events and allocations therefore stays out
    // of the time.
    const double start = bench::ThreadSeconds();
    runtime.Frame();
    const DrawList& list = Graphics::BuildFrame();
    Frame frame{.microseconds = (bench::ThreadSeconds() - start) * 1e6,
                .allocations = static_cast<double>(support::AllocationCounter::Total() - allocationsBefore),
                .drawCalls = static_cast<double>(list.Batches().size()),
                .quads = static_cast<double>(list.Vertices().size()) / 4};
    // Taken only after the time and the allocations have been read, so the census is charged to
    // neither. The same goes for `push_back`, which allocates when the list grows.
    const Census census = Census::Take();
    frame.objects = census.objects;
    frame.projectiles = census.projectiles;
    // `exchange` hands back the previous frame's census while storing this one, so each frame is
    // compared with the one just before it, and the first with the census from before the hook was
    // set.
    frame.isQuiet = census.fingerprint == std::exchange(last, census).fingerprint;
    frame.startsSection = run.CountOf(run::GameEventType::SectionStarted) > sectionsBefore;
    frames.push_back(frame);
  };
  support::Bot bot(run);
  if (sections) {
    bot.PlayUntil("the sections to end", [&] { return run.CountOf(run::GameEventType::SectionEnded) >= *sections; });
  } else {
    bot.PlayRun();
  }
  // The hook refers to `frames` and `last`, which end with this call, so it must not stay on the
  // run.
  run.frameRunner = nullptr;
  return frames;
}

// Returns a copy, which `Percentile` is free to reorder while the frames keep their order in time.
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
    // The time that the benchmark shows is the 99th percentile of a frame, not the length of the
    // run: 2500 microseconds are passed on as 0.0025 seconds.
    state.SetIterationTime(at(0.99, &Frame::microseconds) * 1e-6);
    state.counters = {{"frames", static_cast<double>(frames.size())}, {"p50 us", at(0.5, &Frame::microseconds)},
                      {"p99 us", at(0.99, &Frame::microseconds)},     {"worst us", at(1, &Frame::microseconds)},
                      {"most draw calls", at(1, &Frame::drawCalls)},  {"most quads", at(1, &Frame::quads)},
                      {"most objects", at(1, &Frame::objects)},       {"most projectiles", at(1, &Frame::projectiles)}};
  }
}

void Heaviest(benchmark::State& state) { MeasureHeavyRun(state, kBusiestStage); }
BENCHMARK(Heaviest)->Name("RunFrame/heaviest")->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The argument counts stages from 1 and `HeavyRun` takes them from 0, so `RunFrame/stage/40` plays
// stage 39, the same as `RunFrame/heaviest`.
void EachStage(benchmark::State& state) { MeasureHeavyRun(state, static_cast<int>(state.range(0)) - 1); }
BENCHMARK(EachStage)
    ->Name("RunFrame/stage")
    ->DenseRange(1, kStages)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

/// Every quiet frame that allocates counts, and those that start a section, which plan all their spawns, are also
/// shown apart.
void QuietFrames(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    support::HeavyRun run({.stage = kBusiestStage});
    double quiet = 0, allocating = 0, sectionStarts = 0;
    for (const Frame& frame : Record(run)) {
      quiet += frame.isQuiet;
      // Frames in which something appeared or went are expected to allocate, so they are passed
      // over. A quiet frame with 3 allocations adds one to `allocating`, not three, and one to
      // `sectionStarts` if a section began in it.
      if (!frame.isQuiet || frame.allocations == 0) continue;
      ++allocating;
      sectionStarts += frame.startsSection;
    }
    state.counters = {{"quiet frames", quiet}, {"allocating", allocating}, {"section starts", sectionStarts}};
  }
}
BENCHMARK(QuietFrames)->Name("RunFrame/quiet")->Iterations(1)->Unit(benchmark::kMillisecond);

/// One section over and over, so that the last frames show as much as the first.
void FirstAndLast(benchmark::State& state) {
  constexpr int kRounds = 12;
  std::string sections = R"("data/sections/Observatory")";
  // Twelve more after the first make 13 sections, one more than `Record` plays, so the run still
  // has a section ahead when the recording stops.
  for (int i = 0; i < kRounds; ++i) sections += R"(, "data/sections/Observatory")";
  for ([[maybe_unused]] auto iteration : state) {
    support::HeavyRun run({.stage = kBusiestStage, .sections = sections});
    const std::vector<Frame> frames = Record(run, kRounds);
    // The very first round begins on an empty road.
    const std::size_t round = frames.size() / kRounds;
    // With 1200 frames a round is 100: `first` covers frames 100 to 299 and `last` covers 1000 to
    // 1199. A round is an average length, so the borders need not fall exactly between two
    // sections.
    const std::span first = std::span(frames).subspan(round, 2 * round);
    const std::span last = std::span(frames).last(2 * round);
    state.counters = {{"first us", Percentile(Column(first, &Frame::microseconds), 0.5)},
                      {"last us", Percentile(Column(last, &Frame::microseconds), 0.5)},
                      {"first quads", Percentile(Column(first, &Frame::quads), 0.5)},
                      {"last quads", Percentile(Column(last, &Frame::quads), 0.5)},
                      {"first objects", Percentile(Column(first, &Frame::objects), 0.5)},
                      {"last objects", Percentile(Column(last, &Frame::objects), 0.5)}};
  }
}
BENCHMARK(FirstAndLast)->Name("RunFrame/firstAndLast")->Iterations(1)->Unit(benchmark::kMillisecond);

void Headless(benchmark::State& state) {
  // Reset before the run is built, so the peak includes loading its content.
  bench::ResetPeakMemory();
  for ([[maybe_unused]] auto iteration : state) {
    const double start = bench::ThreadSeconds();
    support::HeavyRun run({.stage = kBusiestStage});
    support::Bot(run).PlayRun();
    // The run's own clock over the processor time spent: 300 seconds played in 6 give 50. `start`
    // precedes the making of the run, so loading counts against it.
    state.counters = {{"times real time", run.device.Seconds() / (bench::ThreadSeconds() - start)},
                      {"peak MB", bench::PeakMegabytes()}};
  }
}
BENCHMARK(Headless)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
