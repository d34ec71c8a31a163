#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <variant>
#include <vector>

namespace gridhold::engine {

class Time;

// Animates values to a target over a duration, for interface and effect animations, and runs
// delayed calls. A tween hands each new value to its `apply` callback once per frame, from the
// first frame after it was started; it ends by applying the exact end value. Every tween has a
// target: an opaque key, usually the object animated, by which its tweens can be cancelled
// together (a null target is no key). The engine updates its manager as a frame service.
//
// Callbacks may start and cancel tweens, their own included. Finished tweens leave slots that
// later tweens reuse, and callbacks are kept as given, so once warmed up neither updating nor
// starting a tween allocates (as long as a callback's captures fit in a std::function, such as
// a pointer or two).
class TweenManager {
public:
    explicit TweenManager(const Time& time);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenHandle To(const void* target, float from, float to, float duration, std::function<void(float)> apply);
    TweenHandle To(const void* target, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> apply);
    TweenHandle To(const void* target, Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> apply);
    TweenHandle To(const void* target, Color from, Color to, float duration, std::function<void(Color)> apply);
    // Calls `callback` once, `seconds` from now; set up and cancelled like a tween.
    TweenHandle DelayedCall(const void* target, float seconds, std::function<void()> callback);

    // Cancels every tween and delayed call of the target, without completion callbacks.
    void Cancel(const void* target);
    bool IsTweening(const void* target) const;
    int ActiveCount() const;

    // Moves every running tween on by the time since the last update.
    void Update();

private:
    friend class TweenHandle;

    using Applier = std::variant<std::function<void(float)>, std::function<void(Vector2)>,
                                 std::function<void(Vector3)>, std::function<void(Color)>>;
    // The components of a float, a vector or a colour, blended one by one.
    using Components = std::array<float, 4>;

    struct Tween {
        // 0 while the slot is free.
        TweenId Id = 0;
        const void* Target = nullptr;
        Applier Apply;
        std::function<void()> Completed;
        Components From {};
        Components To {};
        double Duration = 0.0;
        double Delay = 0.0;
        // Time into the current leg (one way of a ping-pong cycle, or one restart cycle).
        double Elapsed = 0.0;
        long long StartFrame = 0;
        Ease Curve = Ease::Linear;
        LoopType Loop = LoopType::Restart;
        int CyclesLeft = 1;
        bool Returning = false;
        bool IgnoreTimeScale = false;
        bool Paused = false;
        // Waiting to be recycled: cancelled while the manager was running callbacks.
        bool Cancelled = false;
    };

    TweenHandle Start(const void* target, const Components& from, const Components& to, float duration, Applier apply);
    Tween* Find(TweenId id);
    const Tween* Find(TweenId id) const;
    void CancelTween(Tween& tween);
    void Advance(Tween& tween, double seconds);
    // Starts the next leg; false when the tween has played its last one.
    static bool StartNextLeg(Tween& tween);
    // Hands the tween's value at this point of the current leg to its callback.
    static void ApplyAt(Tween& tween, double legProgress);
    void Finish(Tween& tween);
    void Recycle(Tween& tween);

    const Time* _time;
    double _lastGameTime;
    double _lastUnscaledTime;
    // A deque so that a tween stays put while its own callback starts new tweens.
    std::deque<Tween> _tweens;
    std::vector<std::uint32_t> _freeSlots;
    std::uint32_t _serial = 0;
    bool _updating = false;
};

} // namespace gridhold::engine
