#pragma once

namespace gridhold::engine {

// Shapes of a tween's progress. Back curves overshoot the target on the way; Punch swings to the
// target, springs back past the start and settles where it began (a shake or a pulse).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    Punch,
};

// The eased share of the way from start to target at `progress` (clamped to 0..1): exactly 0 at
// the start and exactly 1 at the end, except Punch, which is 0 at both ends.
float ApplyEase(Ease ease, float progress);

} // namespace gridhold::engine
