#pragma once

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace gridhold::engine {

class TweenManager;

using TweenId = std::uint64_t;

// How a looping tween starts its next cycle: from the start again, or by playing back to it.
enum class LoopType { Restart, PingPong };

// A light handle to one tween or delayed call, for setting it up right after it is started and
// for pausing or cancelling it later. Calls on a handle whose tween has ended do nothing, so a
// component may keep one around ("the backdrop's current tween") without tracking its end.
class TweenHandle {
public:
    static constexpr int Forever = -1;

    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease);
    // Seconds to wait before the tween starts moving; the value is not touched until then.
    TweenHandle& SetDelay(float seconds);
    // Plays `cycles` cycles (Forever for no end). A ping-pong cycle goes to the target and back,
    // each way taking the tween's duration. The completion callback runs after the last cycle.
    TweenHandle& SetLoops(int cycles, LoopType type);
    // Runs in real time, so the tween moves while the game is paused.
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    TweenHandle& OnComplete(std::function<void()> callback);

    void Pause();
    void Resume();
    // Stops the tween where it is, without its completion callback.
    void Cancel();

    bool IsActive() const;
    bool IsPaused() const;
    TweenId GetId() const { return _id; }

private:
    friend class TweenManager;
    TweenHandle(TweenManager& manager, TweenId id) : _manager(&manager), _id(id) {}
    // Calls `visit` with the tween while it is still running.
    template <typename Visitor>
    void Visit(Visitor visit) const;

    TweenManager* _manager = nullptr;
    TweenId _id = 0;
};

} // namespace gridhold::engine
