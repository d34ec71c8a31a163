#pragma once

namespace gridhold {

// The slow of one freeze tower. The tower owns it and every enemy it covers holds it by
// reference, so upgrading the tower changes the slow of all of them at once.
class FreezeTowerEffect {
public:
    // Speed factor of a covered enemy, 1 for no slow.
    float SpeedMultiplier() const { return _speedMultiplier; }
    void SetSpeedMultiplier(float speedMultiplier) { _speedMultiplier = speedMultiplier; }

private:
    float _speedMultiplier = 1.0f;
};

} // namespace gridhold
