/*
 * Drives coroutines across frames and recycles both their frames and their bookkeeping entries.
 * Start runs a routine to its first wait; the awaitable then reaches RecordWait through SetWait,
 * and a later ResumeFrame or ResumeEndOfFrame continues the entry once its wait is over. An
 * entry's Root owns the whole chain of awaited routines, while Current is the innermost one, which
 * is the one to resume. Finished or cancelled entries stay in the list until Compact moves them to
 * the free list, which it does only when no pass and no routine is running.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <exception>
#include <new>

namespace gridhold::engine {
namespace {

// Coroutine frames come from size buckets that are reused, so that routines started during
// play (delays, despawn timers) allocate nothing once the buckets have warmed up.
class FramePool {
public:
    static constexpr std::size_t BucketSize = 64;
    static constexpr std::size_t BucketCount = 32;

    void* Allocate(std::size_t size)
    {
        // Rounds up to whole units of 64 bytes: a 100-byte frame gives (100 + 63) / 64 = 2 and
        // gets a 128-byte block. Sizes up to 1984 land in bucket 31; from 1985 on the index
        // reaches 32 and the block comes straight from the heap.
        const std::size_t bucket = (size + BucketSize - 1) / BucketSize;
        if (bucket >= BucketCount) {
            return ::operator new(size);
        }
        Bucket& sized = _buckets[bucket];
        if (sized.Free.empty()) {
            Grow(sized, bucket * BucketSize);
        }
        void* block = sized.Free.back();
        sized.Free.pop_back();
        return block;
    }

    void Release(void* block, std::size_t size)
    {
        // Must compute the same bucket as Allocate, or a block would be handed out later for a
        // size it cannot hold.
        const std::size_t bucket = (size + BucketSize - 1) / BucketSize;
        if (bucket >= BucketCount) {
            ::operator delete(block);
            return;
        }
        _buckets[bucket].Free.push_back(block);
    }

    ~FramePool()
    {
        for (Bucket& bucket : _buckets) {
            for (void* block : bucket.Free) {
                ::operator delete(block);
            }
        }
    }

private:
    struct Bucket {
        std::vector<void*> Free;
        std::size_t Blocks = 0;
    };

    // A bucket that runs dry doubles its blocks at once, and its free list gets room for all of
    // them: more routines at once than ever before seldom allocate, and a release never does.
    static void Grow(Bucket& bucket, std::size_t blockSize)
    {
        // The first growth adds 64 blocks, the second another 64, the third 128, so the total runs
        // 64, 128, 256.
        const std::size_t added = std::max(bucket.Blocks, FirstBlocks);
        bucket.Blocks += added;
        bucket.Free.reserve(bucket.Blocks);
        for (std::size_t i = 0; i < added; ++i) {
            bucket.Free.push_back(::operator new(blockSize));
        }
    }

    static constexpr std::size_t FirstBlocks = 64;

    std::array<Bucket, BucketCount> _buckets;
};

// One pool per thread: an engine runs on one thread, so engines on different threads (simulations
// side by side) recycle their own frames without locking. It caches memory only; nothing a game
// does depends on it.
FramePool& Frames()
{
    thread_local FramePool pool;
    return pool;
}

// In seconds. A clock that rounding leaves just short of a deadline still ends the wait, instead
// of costing one more frame.
constexpr double TimeTolerance = 1e-6;

} // namespace

void* Routine::promise_type::operator new(std::size_t size)
{
    return Frames().Allocate(size);
}

void Routine::promise_type::operator delete(void* block, std::size_t size)
{
    Frames().Release(block, size);
}

// Runs when a routine reaches its end. A child makes its parent current again and transfers
// control straight to it within the same resume. A root only marks its entry finished and returns
// control to Resume, which destroys the frame; it cannot be destroyed here because the entry's
// owner still has to read the flag and release the handle.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle handle) noexcept
{
    promise_type& promise = handle.promise();
    if (promise.Parent) {
        if (promise.Entry != nullptr) {
            promise.Entry->Current = promise.Parent;
            promise.Entry->Wait = RoutineWaitKind::None;
        }
        return promise.Parent;
    }
    if (promise.Entry != nullptr) {
        promise.Entry->Finished = true;
    }
    return std::noop_coroutine();
}

// The exception stops here, and the coroutine goes on to its final suspend as if it had returned.
// A parent awaiting a failed child therefore simply continues.
void Routine::promise_type::unhandled_exception()
{
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Error("A routine failed with an unknown error.");
    }
}

// The child shares its parent's entry, so stopping that entry covers both. Returning the child's
// handle starts it at once, without waiting for a frame; its own first wait then replaces the
// Child state.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept
{
    promise_type& child = _handle.promise();
    child.Entry = parent.promise().Entry;
    child.Parent = parent;
    if (child.Entry != nullptr) {
        child.Entry->Current = _handle;
        child.Entry->Wait = RoutineWaitKind::Child;
    }
    return _handle;
}

void detail::SetWait(Routine::promise_type& promise, RoutineWaitKind kind, double seconds,
                     std::function<bool()> condition)
{
    if (promise.Entry != nullptr) {
        promise.Entry->Scheduler->RecordWait(*promise.Entry, kind, seconds, std::move(condition));
    }
}

RoutineScheduler::~RoutineScheduler()
{
    StopAll();
}

// Takes over the coroutine and lists it before running it, so that stop calls made during its
// first stretch can already find it. An empty routine gives 0, which is never a real id because
// ids count from 1.
RoutineId RoutineScheduler::Start(Routine routine, const SceneObject* owner)
{
    if (!routine.IsValid()) {
        return 0;
    }
    if (_freeEntries.empty()) {
        GrowEntries();
    }
    std::unique_ptr<RoutineEntry> entry = std::move(_freeEntries.back());
    _freeEntries.pop_back();
    *entry = RoutineEntry {};
    entry->Id = _nextId++;
    entry->Scheduler = this;
    entry->Owner = owner;
    entry->Root = routine.Release();
    entry->Current = entry->Root;
    // The promise holds a plain pointer to the entry. It stays valid while the owning pointer
    // moves between the lists, since the entry itself does not move.
    entry->Root.promise().Entry = entry.get();
    RoutineEntry& started = *entry;
    _entries.push_back(std::move(entry));
    Resume(started);
    // Resume may already have swept the entry to the free list, but its flags keep their values
    // until it is reused.
    return started.Finished || started.Cancelled ? 0 : started.Id;
}

void RoutineScheduler::GrowEntries()
{
    // Doubled at once, with room in both lists for every entry: more routines at once than ever
    // before seldom allocate, and starting or finishing one never grows a list.
    constexpr std::size_t FirstEntries = 64;
    const std::size_t added = std::max(_entryCount, FirstEntries);
    _entryCount += added;
    _entries.reserve(_entryCount);
    _freeEntries.reserve(_entryCount);
    for (std::size_t i = 0; i < added; ++i) {
        _freeEntries.push_back(std::make_unique<RoutineEntry>());
    }
}

void RoutineScheduler::RecordWait(RoutineEntry& entry, RoutineWaitKind kind, double seconds,
                                  std::function<bool()> condition)
{
    entry.Wait = kind;
    entry.WaitFrame = _time->FrameCount();
    // Serials only grow, so a pass can tell waits recorded before it began from those recorded
    // while it runs.
    entry.WaitSerial = ++_waitSerial;
    entry.Condition = std::move(condition);
    switch (kind) {
    case RoutineWaitKind::GameSeconds: entry.Deadline = _time->GameTime() + seconds; break;
    case RoutineWaitKind::RealSeconds: entry.Deadline = _time->UnscaledTime() + seconds; break;
    default: entry.Deadline = 0.0; break;
    }
}

// A wait is never due in the frame that recorded it: one recorded in frame 10 is first considered
// when the count reads 11, even for zero seconds or a condition that already holds. For condition
// waits this calls the condition, so the cheap checks come first.
bool RoutineScheduler::IsDue(const RoutineEntry& entry, std::uint64_t serialLimit) const
{
    if (entry.Finished || entry.Cancelled || entry.WaitSerial > serialLimit ||
        entry.WaitFrame >= _time->FrameCount()) {
        return false;
    }
    switch (entry.Wait) {
    case RoutineWaitKind::NextFrame: return true;
    case RoutineWaitKind::GameSeconds: return _time->GameTime() + TimeTolerance >= entry.Deadline;
    case RoutineWaitKind::RealSeconds: return _time->UnscaledTime() + TimeTolerance >= entry.Deadline;
    case RoutineWaitKind::Condition: return !entry.Condition || entry.Condition();
    default: return false;
    }
}

void RoutineScheduler::Resume(RoutineEntry& entry)
{
    // Saved and restored because a routine can start another one from its own body, which nests
    // Resume.
    RoutineEntry* previous = std::exchange(_running, &entry);
    entry.Wait = RoutineWaitKind::None;
    entry.Running = true;
    entry.Current.resume();
    entry.Running = false;
    _running = previous;
    if (entry.Finished || entry.Cancelled) {
        if (entry.Root) {
            entry.Root.destroy();
            entry.Root = {};
        }
        entry.Finished = true;
        _needsCompact = true;
        // Only the outermost call outside a pass may sweep; a pass still indexes the list and
        // sweeps when it ends.
        if (_passDepth == 0 && _running == nullptr) {
            Compact();
        }
    }
}

void RoutineScheduler::ResumeFrame()
{
    ++_passDepth;
    const std::uint64_t serialLimit = _waitSerial;
    // Routines started during the pass are appended beyond this count and wait for a later one.
    // Indexing is needed because those additions can reallocate the list.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *_entries[i];
        if (entry.Wait != RoutineWaitKind::EndOfFrame && IsDue(entry, serialLimit)) {
            Resume(entry);
        }
    }
    --_passDepth;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame()
{
    ++_passDepth;
    const std::uint64_t serialLimit = _waitSerial;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *_entries[i];
        // Unlike IsDue, this ignores the frame number, so a wait recorded during this frame's
        // updates ends in this same frame. The serial check keeps a routine that waits for the end
        // of frame again from resuming twice in one pass.
        if (entry.Wait == RoutineWaitKind::EndOfFrame && !entry.Finished && !entry.Cancelled &&
            entry.WaitSerial <= serialLimit) {
            Resume(entry);
        }
    }
    --_passDepth;
    Compact();
}

void RoutineScheduler::Cancel(RoutineEntry& entry)
{
    if (entry.Finished || entry.Cancelled) {
        return;
    }
    // Set before the frame is destroyed: destructors of its locals may stop this routine again,
    // and that call then returns early.
    entry.Cancelled = true;
    _needsCompact = true;
    // A routine that is executing (it stopped itself or its owner) is destroyed once it has
    // suspended, in Resume.
    if (!entry.Running && entry.Root) {
        entry.Root.destroy();
        entry.Root = {};
        entry.Finished = true;
    }
}

void RoutineScheduler::Stop(RoutineId id)
{
    for (auto& entry : _entries) {
        if (entry->Id == id) {
            Cancel(*entry);
        }
    }
}

void RoutineScheduler::StopOwnedBy(const SceneObject* owner)
{
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i]->Owner == owner) {
            Cancel(*_entries[i]);
        }
    }
}

void RoutineScheduler::StopAll()
{
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Cancel(*_entries[i]);
    }
    // Does nothing when called from inside a routine or a pass; the cancelled entries are then
    // swept once that has ended.
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const
{
    return std::any_of(_entries.begin(), _entries.end(), [id](const auto& entry) {
        return entry->Id == id && !entry->Finished && !entry->Cancelled;
    });
}

int RoutineScheduler::RunningCount() const
{
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) {
        return !entry->Finished && !entry->Cancelled;
    }));
}

void RoutineScheduler::Compact()
{
    if (!_needsCompact || _passDepth > 0 || _running != nullptr) {
        return;
    }
    // Shifts the surviving entries forward in place, which preserves start order.
    auto keep = _entries.begin();
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        RoutineEntry& entry = **it;
        if (entry.Finished || entry.Cancelled) {
            if (entry.Root) {
                entry.Root.destroy();
            }
            // Releases whatever the condition captured now, rather than when the entry is next
            // used.
            entry.Condition = nullptr;
            _freeEntries.push_back(std::move(*it));
        } else {
            if (keep != it) {
                *keep = std::move(*it);
            }
            ++keep;
        }
    }
    _entries.erase(keep, _entries.end());
    _needsCompact = false;
}

} // namespace gridhold::engine
