#pragma once

#include "game/enemies/CarEnemyController.h"

namespace gridhold {

// A tracked vehicle: on curves the outer track runs faster than the inner one, and a slowed tank
// leaves shorter track marks.
class TankEnemyController : public CarEnemyController {
public:
    static constexpr const char* LeftTrackSpeed = "LeftTrSpeed";
    static constexpr const char* RightTrackSpeed = "RightTrSpeed";

    using CarEnemyController::CarEnemyController;

protected:
    void InitOnCreate() override;
    void OnPathPointPassed(const PathPoint& point) override;
    void ApplySpeedModifiers() override;

private:
    void SetTrackSpeeds(float left, float right);
    void SetTrailLifetime(float lifetime);

    int _leftTrackSpeedId = 0;
    int _rightTrackSpeedId = 0;
};

} // namespace gridhold
