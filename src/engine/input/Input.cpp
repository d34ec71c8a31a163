/*
 * Refreshes the frame's input state from the source and, with multi-touch off, filters it down to
 * one finger. The primary and ignored ids persist between frames, so the filter can follow each
 * finger until it ends.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSource.h"

#include <algorithm>

namespace gridhold::engine {
namespace {

bool IsFinal(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

} // namespace

void Input::BeginFrame()
{
    if (_source == nullptr) {
        const ScreenMetrics screen = _state.Screen;
        _state = InputState {};
        _state.Screen = screen;
        return;
    }
    _source->ReadFrame(_state);
    if (!_multiTouchEnabled) {
        KeepPrimaryTouchOnly();
    }
}

void Input::SetMultiTouchEnabled(bool enabled)
{
    _multiTouchEnabled = enabled;
    // The choice starts over: with multi-touch off, the first touch in the next frame's list
    // becomes primary.
    _primaryTouchId.reset();
    _ignoredTouchIds.clear();
}

void Input::KeepPrimaryTouchOnly()
{
    auto isIgnored = [this](int id) {
        return std::find(_ignoredTouchIds.begin(), _ignoredTouchIds.end(), id) != _ignoredTouchIds.end();
    };
    std::vector<Touch>& touches = _state.Touches;
    for (const Touch& touch : touches) {
        // With fingers 1 and 2 down, 1 becomes primary and 2 is ignored. When 1 lifts, 2 stays
        // ignored, and a new finger 3 can become primary.
        if (!_primaryTouchId && !isIgnored(touch.Id)) {
            _primaryTouchId = touch.Id;
        } else if (touch.Id != _primaryTouchId && !isIgnored(touch.Id)) {
            _ignoredTouchIds.push_back(touch.Id);
        }
        // A lifted finger is not reported again, so its id is free for a later touch.
        if (IsFinal(touch.Phase) && isIgnored(touch.Id)) {
            std::erase(_ignoredTouchIds, touch.Id);
        }
    }
    const std::optional<int> primary = _primaryTouchId;
    // Without a primary the comparison is true for each touch, so the list empties.
    std::erase_if(touches, [primary](const Touch& touch) { return touch.Id != primary; });
    // Released only after filtering, so the primary's final phase still reaches this frame's
    // readers.
    if (!touches.empty() && IsFinal(touches.front().Phase)) {
        _primaryTouchId.reset();
    }
}

} // namespace gridhold::engine
