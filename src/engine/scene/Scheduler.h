#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

/// The points of a frame at which waiting work goes on.
enum class Moment { FixedStep, Frame, EndOfFrame };

/// Work that is spread over frames: a routine, a delayed call, a tween. It ends with its owner.
class Job : public Object, public Recycled {
 public:
  explicit Job(const Object* owner);

  void Cancel() { _isCancelled = true; }
  virtual bool IsOver() const { return _isCancelled || !_owner.Get(); }

 protected:
  /// Called at every moment of every frame; returns whether there is more to do.
  virtual bool Step(Moment moment) = 0;
  /// The object that the owner is or sits on, if any. Good while the job is not over.
  const GameObject* Home() const { return _home; }

 private:
  friend class Scheduler;

  Lifeline _owner;
  const GameObject* _home = nullptr;
  bool _isCancelled = false;
};

/// Lets its holder stop a job. Dropping the handle does not, and using it after the job's end is harmless.
class JobHandle {
 public:
  JobHandle() = default;
  explicit JobHandle(Job* job) : _job(job) {}

  bool IsRunning() const { return _job && !_job->IsOver(); }
  void Cancel() const {
    if (_job) _job->Cancel();
  }

 private:
  Ref<Job> _job;
};

/// Steps the jobs in the order in which they were added. One added during a pass is first stepped by the next.
class Scheduler {
 public:
  Job& Add(std::unique_ptr<Job> job);
  /// Cancels the owner's jobs of exactly this class.
  void Cancel(const Object* owner, const std::type_info& kind);
  /// Steps one job; a failure ends it and is logged.
  static void Step(Job& job, Moment moment);

  void Run(Moment moment);
  /// Deletes the jobs that are over. Not to be called from inside one.
  void Sweep();
  void Clear();

 private:
  RecycledVector<std::unique_ptr<Job>> _jobs;
};

/// Calls `action` after some seconds of scaled time, also if the owner's object is inactive by then.
JobHandle Delay(const Object* owner, float seconds, Callback<> action);
void CancelDelays(const Object* owner);

/// Stops scaled time, sound, and every hook and job that does not belong under `root`, until `Thaw` or its end.
void FreezeAllBut(GameObject& root);
void Thaw();

}  // namespace engine
