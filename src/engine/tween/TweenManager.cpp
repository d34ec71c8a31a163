/*
 * Runs tweens in reusable slots. To and DelayedCall go through Start, which fills a slot and
 * returns a handle with its id. Update measures how far the game and real clocks have moved and
 * passes one of the two steps to Advance, which uses up the delay, moves through the legs and has
 * ApplyAt ease and blend the value. After the last leg, Finish applies the end value, frees the
 * slot and runs the completion callback. A tween cancelled during Update is only marked, and its
 * slot is freed when a pass next reaches it.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

namespace gridhold::engine {
namespace {

// Durations arrive as floats (0.1f is a hair above 0.1); the tolerance lets a tween finish in the
// frame whose time reaches its duration instead of one frame late.
constexpr double TimeTolerance = 1e-6;
constexpr TweenId SlotMask = 0xffffffffu;

// Exact at both ends, unlike a + (b - a) * t, so a finished tween lands on its target.
float Mix(float from, float to, float share)
{
    return from * (1.0f - share) + to * share;
}

// The type a tween's callback takes.
template <typename Function>
struct AppliedValue;
template <typename Value>
struct AppliedValue<std::function<void(Value)>> {
    using Type = Value;
};

} // namespace

TweenManager::TweenManager(const Time& time)
    : _time(&time), _lastGameTime(time.GameTime()), _lastUnscaledTime(time.UnscaledTime())
{
}

TweenHandle TweenManager::To(const void* target, float from, float to, float duration, std::function<void(float)> apply)
{
    return Start(target, {from}, {to}, duration, std::move(apply));
}

TweenHandle TweenManager::To(const void* target, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> apply)
{
    return Start(target, {from.x, from.y}, {to.x, to.y}, duration, std::move(apply));
}

TweenHandle TweenManager::To(const void* target, Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> apply)
{
    return Start(target, {from.x, from.y, from.z}, {to.x, to.y, to.z}, duration, std::move(apply));
}

TweenHandle TweenManager::To(const void* target, Color from, Color to, float duration, std::function<void(Color)> apply)
{
    return Start(target, {from.r, from.g, from.b, from.a}, {to.r, to.g, to.b, to.a}, duration, std::move(apply));
}

TweenHandle TweenManager::DelayedCall(const void* target, float seconds, std::function<void()> callback)
{
    // The wait is the tween's duration, the empty apply callback is skipped by ApplyAt, and the
    // call itself runs as the completion callback. A delay set on the handle adds to the wait.
    return Start(target, {}, {}, seconds, {}).OnComplete(std::move(callback));
}

void TweenManager::Cancel(const void* target)
{
    if (target == nullptr) {
        return;
    }
    for (Tween& tween : _tweens) {
        if (tween.Id != 0 && !tween.Cancelled && tween.Target == target) {
            CancelTween(tween);
        }
    }
}

bool TweenManager::IsTweening(const void* target) const
{
    return target != nullptr && std::any_of(_tweens.begin(), _tweens.end(), [target](const Tween& tween) {
        return tween.Id != 0 && !tween.Cancelled && tween.Target == target;
    });
}

int TweenManager::ActiveCount() const
{
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const Tween& tween) {
        return tween.Id != 0 && !tween.Cancelled;
    }));
}

void TweenManager::Update()
{
    const double gameSeconds = _time->GameTime() - _lastGameTime;
    const double realSeconds = _time->UnscaledTime() - _lastUnscaledTime;
    _lastGameTime = _time->GameTime();
    _lastUnscaledTime = _time->UnscaledTime();
    const long long frame = _time->FrameCount();

    _updating = true;
    // Tweens started by callbacks during this pass begin next frame: their start frame is this one.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        Tween& tween = _tweens[i];
        if (tween.Id == 0) {
            continue;
        }
        // Checked before the pause, so a paused tween that was cancelled still gives its slot
        // back.
        if (tween.Cancelled) {
            Recycle(tween);
            continue;
        }
        if (!tween.Paused && tween.StartFrame != frame) {
            Advance(tween, tween.IgnoreTimeScale ? realSeconds : gameSeconds);
        }
    }
    _updating = false;
}

TweenHandle TweenManager::Start(const void* target, const Components& from, const Components& to, float duration,
                                Applier apply)
{
    std::uint32_t slot = 0;
    if (_freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(_tweens.size());
        _tweens.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    // Skipping 0 when the counter wraps keeps ids nonzero, since 0 marks a free slot.
    if (++_serial == 0) {
        ++_serial;
    }
    Tween& tween = _tweens[slot];
    // Clears the ease, loop and pause settings of the slot's last tween, which Recycle leaves in
    // place.
    tween = Tween {};
    // Serial 5 in slot 2 gives 0x500000002. Find compares the whole id, so an old handle to slot 2
    // does not match the slot's next tween.
    tween.Id = (static_cast<TweenId>(_serial) << 32) | slot;
    tween.Target = target;
    tween.Apply = std::move(apply);
    tween.From = from;
    tween.To = to;
    tween.Duration = std::max(0.0f, duration);
    tween.StartFrame = _time->FrameCount();
    return TweenHandle(*this, tween.Id);
}

TweenManager::Tween* TweenManager::Find(TweenId id)
{
    return const_cast<Tween*>(std::as_const(*this).Find(id));
}

const TweenManager::Tween* TweenManager::Find(TweenId id) const
{
    const std::size_t slot = id & SlotMask;
    if (id == 0 || slot >= _tweens.size()) {
        return nullptr;
    }
    const Tween& tween = _tweens[slot];
    return tween.Id == id && !tween.Cancelled ? &tween : nullptr;
}

void TweenManager::CancelTween(Tween& tween)
{
    // While callbacks run, the slot (and the callback that may be running) stays until its turn.
    if (_updating) {
        tween.Cancelled = true;
    } else {
        Recycle(tween);
    }
}

void TweenManager::Advance(Tween& tween, double seconds)
{
    // Held while its clock stands still (game time during a pause).
    if (seconds <= 0.0) {
        return;
    }
    if (tween.Delay > 0.0) {
        // Time left over after the delay goes to the tween: a delay of 0.5 and a step of 0.6 leave
        // 0.1 seconds of movement.
        if (seconds + TimeTolerance < tween.Delay) {
            tween.Delay -= seconds;
            return;
        }
        seconds = std::max(0.0, seconds - tween.Delay);
        tween.Delay = 0.0;
    }
    // Keeps the division below from dividing by zero and the loop from spinning forever on an
    // endless tween. A tween this short therefore ends at once, whatever its cycles.
    if (tween.Duration <= TimeTolerance) {
        Finish(tween);
        return;
    }
    tween.Elapsed += seconds;
    // A long frame may cross several legs, but only the final position is applied: with a duration
    // of 1, a step of 2.5 on an endless restart loop passes two legs and leaves Elapsed at 0.5.
    while (tween.Elapsed + TimeTolerance >= tween.Duration) {
        if (!StartNextLeg(tween)) {
            Finish(tween);
            return;
        }
    }
    ApplyAt(tween, tween.Elapsed / tween.Duration);
}

// The way back belongs to the same ping-pong cycle, so turning round uses up no cycle: two cycles
// make four legs.
bool TweenManager::StartNextLeg(Tween& tween)
{
    if (tween.Loop == LoopType::PingPong && !tween.Returning) {
        tween.Returning = true;
    } else {
        if (tween.CyclesLeft != TweenHandle::Forever && --tween.CyclesLeft <= 0) {
            return false;
        }
        tween.Returning = false;
    }
    // Carries the overshoot into the next leg. The tolerance can end a leg slightly early, hence
    // the floor at 0.
    tween.Elapsed = std::max(0.0, tween.Elapsed - tween.Duration);
    return true;
}

void TweenManager::ApplyAt(Tween& tween, double legProgress)
{
    float progress = static_cast<float>(std::clamp(legProgress, 0.0, 1.0));
    if (tween.Returning) {
        // Reversed before easing, so the way back retraces the same curve: with InQuad, a quarter
        // of the way back is progress 0.75 and share 0.5625.
        progress = 1.0f - progress;
    }
    const float share = ApplyEase(tween.Curve, progress);
    const auto value = [&tween, share](std::size_t component) {
        return Mix(tween.From[component], tween.To[component], share);
    };
    std::visit([&value](const auto& apply) {
        using Value = typename AppliedValue<std::decay_t<decltype(apply)>>::Type;
        if (!apply) {
            return;
        }
        if constexpr (std::is_same_v<Value, float>) {
            apply(value(0));
        } else if constexpr (std::is_same_v<Value, Vector2>) {
            apply(Vector2 {value(0), value(1)});
        } else if constexpr (std::is_same_v<Value, Vector3>) {
            apply(Vector3 {value(0), value(1), value(2)});
        } else {
            apply(Color {value(0), value(1), value(2), value(3)});
        }
    }, tween.Apply);
}

void TweenManager::Finish(Tween& tween)
{
    // The last leg of a ping-pong ends back at the start; any other tween ends on its target.
    tween.Returning = tween.Loop == LoopType::PingPong;
    ApplyAt(tween, 1.0);
    // The callback for the last value may have cancelled this tween. Its completion is then
    // dropped, and the next Update recycles the slot.
    if (tween.Cancelled) {
        return;
    }
    // Taken out before the slot is freed, because the callback may start a tween that reuses this
    // very slot.
    std::function<void()> completed = std::move(tween.Completed);
    Recycle(tween);
    if (completed) {
        completed();
    }
}

void TweenManager::Recycle(Tween& tween)
{
    // The slot number has to be read before Id is cleared. Emptying the callbacks below releases
    // what they captured now, not when the slot is reused.
    _freeSlots.push_back(static_cast<std::uint32_t>(tween.Id & SlotMask));
    tween.Id = 0;
    tween.Cancelled = false;
    tween.Apply = Applier {};
    tween.Completed = nullptr;
}

} // namespace gridhold::engine
