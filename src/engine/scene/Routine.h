#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace gridhold::engine {

class RoutineScheduler;
struct RoutineEntry;

using RoutineId = std::uint64_t;

// What a suspended routine waits for.
enum class RoutineWaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition, Child };

// A routine: a coroutine spread over frames. Write it as a function returning Routine that
// co_awaits WaitSeconds, WaitRealSeconds, NextFrame, EndOfFrame, WaitUntil or another Routine.
// Routines are started by a scene object (or a component) that owns them.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineEntry* Entry = nullptr;
        std::coroutine_handle<promise_type> Parent;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> handle) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        static void* operator new(std::size_t size);
        static void operator delete(void* block, std::size_t size);
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle Release() { return std::exchange(_handle, {}); }
    bool IsValid() const { return static_cast<bool>(_handle); }

    // Awaiting a routine runs it as a child of the awaiting routine.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Destroy()
    {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

namespace detail {
// Records what the current routine waits for; used by the awaitables below.
void SetWait(Routine::promise_type& promise, RoutineWaitKind kind, double seconds,
             std::function<bool()> condition);

template <RoutineWaitKind Kind>
struct SimpleWait {
    double Seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const { SetWait(handle.promise(), Kind, Seconds, {}); }
    void await_resume() const noexcept {}
};
} // namespace detail

// Waits in game time: held while the time scale is 0.
struct WaitSeconds : detail::SimpleWait<RoutineWaitKind::GameSeconds> {
    explicit WaitSeconds(double seconds) { Seconds = seconds; }
};
// Waits in real (unscaled) time: runs during pause.
struct WaitRealSeconds : detail::SimpleWait<RoutineWaitKind::RealSeconds> {
    explicit WaitRealSeconds(double seconds) { Seconds = seconds; }
};
// Resumes in the next frame's update.
struct NextFrame : detail::SimpleWait<RoutineWaitKind::NextFrame> {};
// Resumes at the end of the current frame, after updates and late updates.
struct EndOfFrame : detail::SimpleWait<RoutineWaitKind::EndOfFrame> {};

// Resumes in the first frame update in which the condition holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : Condition(std::move(condition)) {}
    std::function<bool()> Condition;
    bool await_ready() const { return Condition(); }
    void await_suspend(Routine::Handle handle) { detail::SetWait(handle.promise(), RoutineWaitKind::Condition, 0.0, std::move(Condition)); }
    void await_resume() const noexcept {}
};

} // namespace gridhold::engine
