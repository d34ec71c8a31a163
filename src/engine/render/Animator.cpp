#include "engine/render/Animator.h"

#include <cstdint>

namespace gridhold::engine {

int Animator::StringToHash(std::string_view name)
{
    // FNV-1a: the same id on every machine and every run.
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) {
        hash ^= static_cast<unsigned char>(letter);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetTrigger(int id)
{
    _triggers[id] = true;
    _firedTriggers.push_back(id);
    const auto clip = _clipLengths.find(id);
    if (clip != _clipLengths.end()) {
        StartRoutine(PlayClip(id, clip->second));
    }
}

bool Animator::IsTriggerSet(int id) const
{
    const auto trigger = _triggers.find(id);
    return trigger != _triggers.end() && trigger->second;
}

void Animator::ResetTrigger(int id)
{
    _triggers[id] = false;
}

void Animator::SetFloat(int id, float value)
{
    _floats[id] = value;
}

float Animator::GetFloat(int id) const
{
    const auto value = _floats.find(id);
    return value == _floats.end() ? 0.0f : value->second;
}

void Animator::SetClipLength(int triggerId, float seconds)
{
    _clipLengths[triggerId] = seconds;
}

void Animator::OnDisable()
{
    if (!_keepStateOnDisable) {
        _triggers.clear();
        _floats.clear();
    }
}

Routine Animator::PlayClip(int triggerId, float seconds)
{
    // The speed at the start decides the clip's duration; a stopped animator never ends it.
    co_await WaitUntil([this] { return _speed > 0.0f; });
    co_await WaitSeconds(seconds / _speed);
    ResetTrigger(triggerId);
    ClipFinished.Raise(triggerId);
}

} // namespace gridhold::engine
