/*
 * Picks the material of a lightning arc from its length and plays its frames while it is shown.
 * Showing the arc restarts the animation, whereas moving its ends leaves the current frame alone.
 */
#include "game/towers/SimpleLightning.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace gridhold {

SimpleLightning::SimpleLightning(engine::LineRenderer& line, engine::ParticleSystem& endSparkles,
                                 std::vector<LightningSergmentItem> segments, bool randomize)
    : LineEffect(line, endSparkles), _segments(std::move(segments)), _randomize(randomize)
{
}

void SimpleLightning::SetArc(engine::Vector3 start, engine::Vector3 end)
{
    // The ends go in first because the length read below must be that of the new arc.
    SetPositions(start, end);
    if (_segments.empty()) {
        return;
    }
    const float length = Length();
    // The first fit wins, so segments must be sorted by rising border: with borders 2, 5 and 9,
    // length 4 takes the second and length 12 the last.
    const auto fitting = std::find_if(_segments.begin(), _segments.end(),
                                      [length](const LightningSergmentItem& segment) { return segment.UpperBorder >= length; });
    _currentMaterial = (fitting != _segments.end() ? *fitting : _segments.back()).ItemMaterial;
}

void SimpleLightning::OnShown()
{
    _frameTime = 0.0f;
    _frame = 0;
    _mirrored = false;
    if (_randomize) {
        _frame = _random.Range(0, FrameCount());
        _mirrored = _random.Chance(0.5);
    }
}

void SimpleLightning::OnUpdate()
{
    if (!IsShown()) {
        return;
    }
    _frameTime += GetTime().DeltaTime();
    const float frameLength = 1.0f / _framesPerSecond;
    // A long step can pass several frames: at 10 frames per second, 0.25 s advances two and
    // carries 0.05 s over.
    while (_frameTime >= frameLength) {
        _frameTime -= frameLength;
        _frame = (_frame + 1) % FrameCount();
    }
}

} // namespace gridhold
