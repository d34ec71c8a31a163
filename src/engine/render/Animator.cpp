#include "engine/render/Animator.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cstdint>

namespace gridhold::engine {

namespace {

// Room for the names an animator usually has.
constexpr std::size_t ExpectedNames = 4;

template <typename TList>
auto Find(TList& list, int id)
{
    return std::find_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; });
}

// The entry of the id, added with the default value when missing.
template <typename TList>
auto& Entry(TList& list, int id)
{
    const auto found = Find(list, id);
    return found != list.end() ? found->second : list.emplace_back(id, typename TList::value_type::second_type {}).second;
}

} // namespace

Animator::Animator()
{
    _triggers.reserve(ExpectedNames);
    _firedTriggers.reserve(ExpectedNames);
    _floats.reserve(ExpectedNames);
    _clipLengths.reserve(ExpectedNames);
}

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
    Entry(_triggers, id) = true;
    _firedTriggers.push_back(id);
    const auto clip = Find(_clipLengths, id);
    if (clip != _clipLengths.end()) {
        StartRoutine(PlayClip(id, clip->second));
    }
}

bool Animator::IsTriggerSet(int id) const
{
    const auto trigger = Find(_triggers, id);
    return trigger != _triggers.end() && trigger->second;
}

void Animator::ResetTrigger(int id)
{
    Entry(_triggers, id) = false;
}

void Animator::SetFloat(int id, float value)
{
    Entry(_floats, id) = value;
}

float Animator::GetFloat(int id) const
{
    const auto value = Find(_floats, id);
    return value == _floats.end() ? 0.0f : value->second;
}

void Animator::SetClipLength(int triggerId, float seconds)
{
    Entry(_clipLengths, triggerId) = seconds;
}

void Animator::SetLoopClip(float seconds)
{
    _loopClipLength = seconds;
}

void Animator::AddLoopClipEvent(float time, int eventId)
{
    const auto later = std::find_if(_loopClipEvents.begin(), _loopClipEvents.end(),
                                    [time](const auto& clipEvent) { return clipEvent.second > time; });
    _loopClipEvents.emplace(later, eventId, time);
}

void Animator::OnEnable()
{
    _loopClipTime = 0.0f;
}

void Animator::OnUpdate()
{
    if (_loopClipLength <= 0.0f) {
        return;
    }
    // The events in [from, to) of each round the frame covers.
    float from = _loopClipTime;
    float to = from + GetTime().DeltaTime() * _speed;
    while (true) {
        for (const auto& [eventId, time] : _loopClipEvents) {
            if (time >= from && time < std::min(to, _loopClipLength)) {
                ClipEvent.Raise(eventId);
            }
        }
        if (to < _loopClipLength) {
            break;
        }
        from = 0.0f;
        to -= _loopClipLength;
    }
    _loopClipTime = to;
}

void Animator::OnDisable()
{
    if (!_keepStateOnDisable) {
        // Back to the defaults in place: a pooled object that is spawned and despawned all the
        // time must not allocate its parameters anew each time.
        for (auto& [id, set] : _triggers) {
            set = false;
        }
        for (auto& [id, value] : _floats) {
            value = 0.0f;
        }
        _firedTriggers.clear();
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
