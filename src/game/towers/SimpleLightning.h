#pragma once

#include "engine/core/Random.h"
#include "game/towers/LightningSergmentItem.h"
#include "game/towers/LineEffect.h"

#include <string>
#include <vector>

namespace gridhold {

// A lightning arc: a sprite sheet of frames played along the line, its sheet chosen by the arc's
// length (the first segment long enough, else the last). Randomised arcs start on a random frame
// and may show mirrored.
class SimpleLightning final : public LineEffect {
public:
    SimpleLightning(engine::LineRenderer& line, engine::ParticleSystem& endSparkles,
                    std::vector<LightningSergmentItem> segments, bool randomize);

    const std::string& CurrentMaterial() const { return _currentMaterial; }
    int CurrentFrame() const { return _frame; }
    bool IsMirrored() const { return _mirrored; }

    void SetArc(engine::Vector3 start, engine::Vector3 end);

protected:
    void OnShown() override;
    void OnUpdate() override;

private:
    int FrameCount() const { return _columns * _rows; }

    int _columns = 2;
    int _rows = 8;
    float _framesPerSecond = 10.0f;
    std::vector<LightningSergmentItem> _segments;
    bool _randomize;
    // The look's own source, so that arcs never change what the battle's random draws give.
    engine::Random _random;
    std::string _currentMaterial;
    int _frame = 0;
    float _frameTime = 0.0f;
    bool _mirrored = false;
};

} // namespace gridhold
