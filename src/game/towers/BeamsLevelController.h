#pragma once

#include "game/towers/TargetsPack.h"
#include "game/towers/TowerLevelController.h"

#include <vector>

namespace gridhold {

// A level of a multi-target tower: one beam per target it can hold, each fired at its target
// every step.
template <typename TBeam>
class BeamsLevelController : public TowerLevelController {
public:
    BeamsLevelController(engine::Node& towerBody, std::vector<TBeam*> beams)
        : TowerLevelController(towerBody), _beams(std::move(beams))
    {
    }

    // The walk runs from the last target to the first: a hit that kills its target takes it out
    // of the pack and its replacement is appended behind the targets still to be hit, so the
    // newcomer is first hit on the next step.
    virtual void Shot(float damage, const TargetsPack& targets, float damageModifier, float damageModifierDuration)
    {
        const std::vector<ITarget*>& current = targets.CurrentTargets();
        for (std::size_t index = current.size(); index-- > 0;) {
            if (index < current.size() && index < _beams.size()) {
                TBeam& beam = *_beams[index];
                beam.Activate();
                beam.Fire(damage, damageModifier, damageModifierDuration, *current[index]);
            }
        }
        for (std::size_t index = current.size(); index < _beams.size(); ++index) {
            _beams[index]->Deactivate();
        }
    }

    virtual void StopShooting()
    {
        for (TBeam* beam : _beams) {
            beam->Deactivate();
        }
    }

    int BeamCount() const { return static_cast<int>(_beams.size()); }

private:
    std::vector<TBeam*> _beams;
};

} // namespace gridhold
