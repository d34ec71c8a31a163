#pragma once

#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace gridhold::engine {

class SceneObject;
class Time;

struct RoutineEntry {
    RoutineId Id = 0;
    RoutineScheduler* Scheduler = nullptr;
    const SceneObject* Owner = nullptr;
    Routine::Handle Root;
    Routine::Handle Current;
    RoutineWaitKind Wait = RoutineWaitKind::None;
    double Deadline = 0.0;
    long long WaitFrame = 0;
    std::uint64_t WaitSerial = 0;
    std::function<bool()> Condition;
    bool Finished = false;
    bool Cancelled = false;
    bool Running = false;
};

// Runs routines: starts them at once (up to their first wait), resumes them in the frame phase
// their wait asks for, and ends them with their owner.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(&time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine until its first wait; returns 0 if it already completed.
    RoutineId Start(Routine routine, const SceneObject* owner);
    void Stop(RoutineId id);
    void StopOwnedBy(const SceneObject* owner);
    void StopAll();
    bool IsRunning(RoutineId id) const;
    int RunningCount() const;
    // Every routine in start order, finished ones included until they are swept (for state hashes).
    const std::vector<std::unique_ptr<RoutineEntry>>& Entries() const { return _entries; }

    // Frame phases: after the frame's updates, and at the very end of the frame.
    void ResumeFrame();
    void ResumeEndOfFrame();

    void RecordWait(RoutineEntry& entry, RoutineWaitKind kind, double seconds, std::function<bool()> condition);

private:
    bool IsDue(const RoutineEntry& entry, std::uint64_t serialLimit) const;
    void Resume(RoutineEntry& entry);
    void Cancel(RoutineEntry& entry);
    void Compact();
    void GrowEntries();

    const Time* _time;
    std::vector<std::unique_ptr<RoutineEntry>> _entries;
    std::vector<std::unique_ptr<RoutineEntry>> _freeEntries;
    std::size_t _entryCount = 0;
    RoutineEntry* _running = nullptr;
    RoutineId _nextId = 1;
    std::uint64_t _waitSerial = 0;
    int _passDepth = 0;
    bool _needsCompact = false;
};

} // namespace gridhold::engine
