/*
 * Forwards each call to the manager's tween with the handle's id. Visit looks the id up anew every
 * time, so a default-made handle, or one whose tween has ended or been cancelled, changes nothing
 * and reads as neither active nor paused. The manager must outlive any use of the handle.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

namespace gridhold::engine {

template <typename Visitor>
void TweenHandle::Visit(Visitor visit) const
{
    if (_manager != nullptr) {
        if (TweenManager::Tween* tween = _manager->Find(_id)) {
            visit(*tween);
        }
    }
}

TweenHandle& TweenHandle::SetEase(Ease ease)
{
    Visit([ease](auto& tween) { tween.Curve = ease; });
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds)
{
    Visit([seconds](auto& tween) { tween.Delay = std::max(0.0f, seconds); });
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int cycles, LoopType type)
{
    Visit([cycles, type](auto& tween) {
        // Other counts below 1 become one cycle: 0 and -5 both give 1, while -1 is Forever.
        tween.CyclesLeft = cycles == Forever ? Forever : std::max(1, cycles);
        tween.Loop = type;
    });
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore)
{
    Visit([ignore](auto& tween) { tween.IgnoreTimeScale = ignore; });
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback)
{
    // A delayed call keeps its callback in this field too, so setting one on its handle replaces
    // the call.
    Visit([&callback](auto& tween) { tween.Completed = std::move(callback); });
    return *this;
}

void TweenHandle::Pause()
{
    Visit([](auto& tween) { tween.Paused = true; });
}

void TweenHandle::Resume()
{
    Visit([](auto& tween) { tween.Paused = false; });
}

void TweenHandle::Cancel()
{
    Visit([this](auto& tween) { _manager->CancelTween(tween); });
}

bool TweenHandle::IsActive() const
{
    bool active = false;
    Visit([&active](const auto&) { active = true; });
    return active;
}

bool TweenHandle::IsPaused() const
{
    bool paused = false;
    Visit([&paused](const auto& tween) { paused = tween.Paused; });
    return paused;
}

} // namespace gridhold::engine
