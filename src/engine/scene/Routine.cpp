/*
 * Runs coroutines as scheduler jobs bound to an owner. Each step asks the current wait whether
 * this moment ends it, then advances the innermost awaited routine, and resumes an outer one only
 * when the inner has finished. A job is also over once the owner's home object is inactive or its
 * Life differs from the value stored at the start.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

class RoutineJob final : public Job {
 public:
  RoutineJob(const Object* owner, Routine routine)
      : Job(owner), _routine(std::move(routine)), _life(Home() ? Home()->Life() : 0) {}

  bool IsOver() const override { return Job::IsOver() || (Home() && (!Home()->IsActive() || Home()->Life() != _life)); }

 private:
  bool Step(Moment moment) override { return !_routine.Advance(moment, *this); }

  Routine _routine;
  std::uint32_t _life;
};

}  // namespace

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

bool Routine::Advance(Moment moment, const Job& job) {
  promise_type& state = _handle.promise();
  if (state.wait && !state.wait->IsOverAt(moment)) return false;
  state.wait = nullptr;
  while (!state.wait) {
    if (state.inner && !state.inner->Advance(moment, job)) return false;
    state.inner = nullptr;
    // The inner routine may have ended the job, so this is asked again before each resume.
    if (job.IsOver()) return false;
    _handle.resume();
    if (_handle.done()) return true;
  }
  return false;
}

JobHandle StartRoutine(const Object* owner, Routine routine) {
  auto job = std::make_unique<RoutineJob>(owner, std::move(routine));
  if (job->IsOver()) return {};
  Job& started = Runtime::Slot<Scheduler>().Add(std::move(job));
  Scheduler::Step(started, Moment::Frame);
  return JobHandle(&started);
}

void StopRoutines(const Object* owner) { Runtime::Slot<Scheduler>().Cancel(owner, typeid(RoutineJob)); }

Seconds::Seconds(float seconds) : Wait(Moment::Frame), _end(Time::Now() + seconds), _frame(Time::FrameCount()) {}
// For zero seconds the time test holds at once, and the frame test alone causes the wait.
bool Seconds::IsOver() { return Time::FrameCount() > _frame && Time::Now() >= _end; }

UnscaledSeconds::UnscaledSeconds(float seconds) : Wait(Moment::Frame), _end(Time::UnscaledNow() + seconds) {}
bool UnscaledSeconds::IsOver() { return Time::UnscaledNow() >= _end; }

}  // namespace engine
