/*
 * Holds bursts for one frame at a time: emission clears stale ones lazily, and reading hides them
 * by comparing frame numbers.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace gridhold::engine {

void ParticleSystem::Emit(int count)
{
    if (count <= 0) {
        return;
    }
    const long long frame = GetTime().FrameCount();
    // Several emissions in one frame accumulate; only the first drops older bursts.
    if (frame != _burstFrame) {
        _bursts.clear();
        _burstFrame = frame;
    }
    _bursts.push_back({GetNode().GetPosition(), GetNode().GetRotation(), count});
    _emittedCount += count;
}

std::span<const ParticleBurst> ParticleSystem::GetBursts() const
{
    if (_burstFrame != GetTime().FrameCount()) {
        return {};
    }
    return _bursts;
}

} // namespace gridhold::engine
