/*
 * Applying the booster shows the object, starts its clip, pays through the subclass's Pay and
 * reports the application, all in one call. The end comes later, when the animator's clip-finished
 * event, subscribed to on creation, calls FinishBooster. Respawn hides everything again for the
 * next use.
 */
#include "game/abilities/RewardBoosterController.h"

#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"

namespace gridhold {

RewardBoosterController::RewardBoosterController(Parts parts)
    : BoosterBaseController(parts.ApplySound), _parts(std::move(parts)), _playTrigger(engine::Animator::StringToHash(PlayTrigger))
{
}

void RewardBoosterController::InitOnCreate()
{
    BoosterBaseController::InitOnCreate();
    _clipFinished = _parts.Animator->ClipFinished.Subscribe([this](int trigger) {
        // The event carries the trigger whose clip ended, so a clip started by another trigger
        // does not finish the booster.
        if (trigger == _playTrigger) {
            FinishBooster();
        }
    });
}

void RewardBoosterController::Respawn()
{
    SetActive(false);
    _parts.Inner->SetActive(false);
    _parts.Tip->SetActive(false);
    _parts.Animator->ResetTrigger(_playTrigger);
}

void RewardBoosterController::AfterInit()
{
    _parts.Tip->SetActive(true);
}

void RewardBoosterController::AfterDespawn()
{
    _parts.Tip->SetActive(false);
}

bool RewardBoosterController::ApplyBoosterToTile(TileController&)
{
    SetActive(true);
    _parts.Inner->SetActive(true);
    _parts.Tip->SetActive(false);
    _parts.Animator->SetTrigger(_playTrigger);
    Pay();
    InvokeAppliedEvent();
    return true;
}

void RewardBoosterController::FinishBooster()
{
    SetActive(false);
    InvokeFinishEvent();
}

} // namespace gridhold
