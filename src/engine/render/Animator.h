#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string_view>
#include <utility>
#include <vector>

namespace gridhold::engine {

// Animation state of an object as data: named triggers and float parameters the game sets, a
// playback speed, clips that a trigger starts and that report their end, and a clip that loops
// while the object is enabled and raises its events as it passes them (what the front end
// plays; headless runs only time them). Names are looked up once as ids.
class Animator : public Component {
public:
    // A stable id for a parameter or trigger name.
    static int StringToHash(std::string_view name);

    Animator();

    void SetTrigger(int id);
    bool IsTriggerSet(int id) const;
    void ResetTrigger(int id);
    // Every trigger fired since the last clear, in order.
    const std::vector<int>& FiredTriggers() const { return _firedTriggers; }
    void ClearFiredTriggers() { _firedTriggers.clear(); }

    void SetFloat(int id, float value);
    // 0 for a parameter never set.
    float GetFloat(int id) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // When false, parameters and triggers return to their defaults whenever the object is
    // disabled, so a pooled object starts every spawn fresh.
    void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

    // The clip a trigger starts lasts this many seconds of game time at speed 1.
    void SetClipLength(int triggerId, float seconds);
    // Raised with the trigger's id when its clip has played to the end.
    Event<int> ClipFinished;

    // The clip that loops from each enabling of the object (a walk cycle): this many seconds of
    // game time a round at speed 1, played at the playback speed.
    void SetLoopClip(float seconds);
    // The looping clip raises ClipEvent with `eventId` each time it passes `time` seconds into a
    // round (a foot touching the ground).
    void AddLoopClipEvent(float time, int eventId);
    Event<int> ClipEvent;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Routine PlayClip(int triggerId, float seconds);

    // An animator knows a handful of names, so short lists beat maps; made with room for them,
    // a pooled object that fires its triggers on every spawn allocates nothing.
    using Triggers = std::vector<std::pair<int, bool>>;
    using Values = std::vector<std::pair<int, float>>;

    Triggers _triggers;
    std::vector<int> _firedTriggers;
    Values _floats;
    Values _clipLengths;
    // Event ids by their time into the looping clip, in order of time.
    Values _loopClipEvents;
    float _loopClipLength = 0.0f;
    // Time into the current round of the looping clip.
    float _loopClipTime = 0.0f;
    float _speed = 1.0f;
    bool _keepStateOnDisable = true;
};

} // namespace gridhold::engine
