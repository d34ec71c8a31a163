#pragma once

namespace gridhold {

// The range boost of one radar tower. The radar owns it and every tower it covers holds it by
// reference, so upgrading the radar changes the boost of all of them at once.
class RangeTowerEffect {
public:
    // Range factor of a covered tower, 1 for no boost.
    float RangeMultiplier() const { return _rangeMultiplier; }
    void SetRangeMultiplier(float rangeMultiplier) { _rangeMultiplier = rangeMultiplier; }

private:
    float _rangeMultiplier = 1.0f;
};

} // namespace gridhold
