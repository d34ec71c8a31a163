/*
 * Moves a particle system's node to the wanted place, turning it first when a rotation is given,
 * then emits there.
 */
#include "game/shell/FXEmitter.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace gridhold {

void FXEmitter::Emit(engine::Vector3 position, int count)
{
    _particleSystem->GetNode().SetPosition(position);
    _particleSystem->Emit(count);
}

void FXEmitter::Emit(engine::Vector3 position, float rotation, int count)
{
    _particleSystem->GetNode().SetRotation(rotation);
    Emit(position, count);
}

} // namespace gridhold
