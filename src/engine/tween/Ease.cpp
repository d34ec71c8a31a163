#include "engine/tween/Ease.h"

// The curves' header needs the fixed-width integer types declared before it.
#include <cstdint>
#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gridhold::engine {
namespace {

// A damped sine: four half swings whose size falls off with (1 - t)^3, ending at rest.
float PunchShape(float progress)
{
    const float remaining = 1.0f - progress;
    return std::sin(4.0f * std::numbers::pi_v<float> * progress) * remaining * remaining * remaining;
}

// Scales the punch so that its first swing reaches the target exactly; found once by sampling.
float PunchCurve(float progress)
{
    static const float peak = [] {
        constexpr int samples = 1000;
        float highest = 0.0f;
        for (int i = 1; i < samples; ++i) {
            highest = std::max(highest, PunchShape(static_cast<float>(i) / samples));
        }
        return highest;
    }();
    return PunchShape(progress) / peak;
}

float Curve(Ease ease, float p)
{
    using tweeny::easing;
    switch (ease) {
    case Ease::Linear: return easing::linear.run(p, 0.0f, 1.0f);
    case Ease::InQuad: return easing::quadraticIn.run(p, 0.0f, 1.0f);
    case Ease::OutQuad: return easing::quadraticOut.run(p, 0.0f, 1.0f);
    case Ease::InOutQuad: return easing::quadraticInOut.run(p, 0.0f, 1.0f);
    case Ease::InCubic: return easing::cubicIn.run(p, 0.0f, 1.0f);
    case Ease::OutCubic: return easing::cubicOut.run(p, 0.0f, 1.0f);
    case Ease::InOutCubic: return easing::cubicInOut.run(p, 0.0f, 1.0f);
    case Ease::InSine: return easing::sinusoidalIn.run(p, 0.0f, 1.0f);
    case Ease::OutSine: return easing::sinusoidalOut.run(p, 0.0f, 1.0f);
    case Ease::InOutSine: return easing::sinusoidalInOut.run(p, 0.0f, 1.0f);
    case Ease::InBack: return easing::backIn.run(p, 0.0f, 1.0f);
    case Ease::OutBack: return easing::backOut.run(p, 0.0f, 1.0f);
    case Ease::InOutBack: return easing::backInOut.run(p, 0.0f, 1.0f);
    case Ease::Punch: return PunchCurve(p);
    }
    return p;
}

} // namespace

float ApplyEase(Ease ease, float progress)
{
    // The ends are pinned: the curves' float arithmetic may land a hair off 0 or 1 there.
    if (progress <= 0.0f) {
        return 0.0f;
    }
    if (progress >= 1.0f) {
        return ease == Ease::Punch ? 0.0f : 1.0f;
    }
    return Curve(ease, progress);
}

} // namespace gridhold::engine
