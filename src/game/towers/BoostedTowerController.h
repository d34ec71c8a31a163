#pragma once

#include "game/towers/RangeEffectorIndicator.h"
#include "game/towers/TowerKindController.h"

namespace gridhold {

// A tower whose range grows on high ground and near radars (gun, laser, Tesla): level range ×
// tile multiplier × strongest radar boost, with a badge that shows how many bonuses apply. The
// tile multiplier is the one of the level the tower was placed at; upgrades keep it.
template <typename TUnit, typename TLevelSpecs, typename TLevelController>
class BoostedTowerController : public TowerKindController<TUnit, TLevelSpecs, TLevelController> {
    using Base = TowerKindController<TUnit, TLevelSpecs, TLevelController>;

public:
    BoostedTowerController(const TUnit& towerUnit, std::vector<TLevelController*> levels,
                           RangeEffectorIndicator* rangeEffectorIndicator)
        : Base(towerUnit, std::move(levels)), _rangeEffectorIndicator(rangeEffectorIndicator)
    {
    }

    void ApplyTileEffect(TileType tileType) override
    {
        _rangeTileEffect = tileType == TileType::High ? this->CurrentSpecs().HighTileRangeMultiplier : 1.0f;
        ApplyRange();
    }

protected:
    void ApplyRangeModifier() override { ApplyRange(); }
    void ResetPlacement() override { _rangeTileEffect = 1.0f; }

    void ApplyRange()
    {
        const float rangeModifier = this->RangeModifier();
        this->SetRange(this->CurrentSpecs().Range * _rangeTileEffect * rangeModifier);
        if (_rangeEffectorIndicator != nullptr) {
            _rangeEffectorIndicator->SetLevel((rangeModifier > 1.0f ? 1 : 0) + (_rangeTileEffect > 1.0f ? 1 : 0));
        }
    }

private:
    RangeEffectorIndicator* _rangeEffectorIndicator;
    float _rangeTileEffect = 1.0f;
};

} // namespace gridhold
