/*
 * Keeps work that is spread over frames and steps it when `Run` is called for a moment, passing
 * over jobs that are over or whose home is frozen. Cancelling sets a flag and frees nothing, so a
 * job may end itself or another in the middle of a pass; `Sweep` deletes it later. A delayed call
 * is one such job, and the freeze functions just tell `Hooks` which root stays awake.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Hooks.h"

namespace engine {
namespace {

class DelayedCall final : public Job {
 public:
  DelayedCall(const Object* owner, float seconds, Callback<> action)
      : Job(owner), _due(Time::Now() + seconds), _action(std::move(action)) {}

 private:
  bool Step(Moment moment) override {
    if (moment != Moment::Frame || Time::Now() < _due) return true;
    // Cancelled before the action runs, so a handle to this call already reads as not running
    // inside the action.
    Cancel();
    _action();
    return false;
  }

  double _due;
  Callback<> _action;
};

}  // namespace

Job::Job(const Object* owner) : _owner(owner) {
  // An owner that is neither a component nor a game object, such as a service, leaves the home
  // null.
  const auto* component = dynamic_cast<const Component*>(owner);
  _home = component ? &component->Owner() : dynamic_cast<const GameObject*>(owner);
}

Job& Scheduler::Add(std::unique_ptr<Job> job) { return *_jobs.emplace_back(std::move(job)); }

void Scheduler::Cancel(const Object* owner, const std::type_info& kind) {
  for (const auto& owned : _jobs) {
    // A slot is null while `Sweep` is under way, and a job destroyed there may call this.
    Job* job = owned.get();
    if (job && job->_owner.Get() == owner && typeid(*job) == kind) job->Cancel();
  }
}

void Scheduler::Step(Job& job, Moment moment) {
  try {
    // `std::bad_alloc` is also a `std::exception`, so its handler has to come first to let it
    // through.
    if (!job.Step(moment)) job.Cancel();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& failure) {
    job.Cancel();
    Log::Error("delayed work of {} failed: {}", job._home ? job._home->Path() : "a service", failure.what());
  }
}

void Scheduler::Run(Moment moment) {
  const Hooks& hooks = Runtime::Slot<Hooks>();
  // The end is fixed beforehand, and indexing survives a vector that grows when a step adds a job.
  for (std::size_t i = 0, end = _jobs.size(); i < end; ++i) {
    Job& job = *_jobs[i];
    if (!job.IsOver() && !hooks.IsFrozen(job._home)) Step(job, moment);
  }
}

void Scheduler::Sweep() {
  // One by one, since a routine's locals may add or cancel jobs as they go.
  for (std::size_t i = 0; i < _jobs.size(); ++i) {
    // The emptied slot stays until the loop is done, so the indices hold.
    if (_jobs[i]->IsOver()) _jobs[i].reset();
  }
  std::erase(_jobs, nullptr);
}

void Scheduler::Clear() {
  for (const auto& job : _jobs) job->Cancel();
  Sweep();
}

JobHandle Delay(const Object* owner, float seconds, Callback<> action) {
  return JobHandle(&Runtime::Slot<Scheduler>().Add(std::make_unique<DelayedCall>(owner, seconds, std::move(action))));
}

void CancelDelays(const Object* owner) { Runtime::Slot<Scheduler>().Cancel(owner, typeid(DelayedCall)); }

void FreezeAllBut(GameObject& root) { Runtime::Slot<Hooks>().SetUnfrozen(&root); }
void Thaw() { Runtime::Slot<Hooks>().SetUnfrozen(nullptr); }

}  // namespace engine
