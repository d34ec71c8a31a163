#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

#include <string>

namespace gridhold::engine {
class ObjectPool;
class TextLabel;
} // namespace gridhold::engine

namespace gridhold {

// A floating "+reward" over the battlefield: it rises and fades in game time, then goes back to
// its pool.
class MoneyTagController : public engine::Component {
public:
    static constexpr const char* SortingLayer = "MoneyTags";
    static constexpr int SortingOrder = 20;
    // World units the tag rises while it fades out, and how long that takes.
    static constexpr float RiseHeight = 0.6f;
    static constexpr float ShowSeconds = 1.0f;

    // `prefixKey` translates to the tag's word; `spawnPoolName` is the pool the tag returns to.
    MoneyTagController(engine::TextLabel& text, std::string prefixKey, std::string spawnPoolName)
        : _text(&text), _prefixKey(std::move(prefixKey)), _spawnPoolName(std::move(spawnPoolName))
    {
    }

    // The text is the prefix and the reward with nothing between: any space comes from the
    // translation.
    void Show(int reward);
    void Despawn();

protected:
    void OnCreate() override;

private:
    engine::TextLabel* _text;
    std::string _prefixKey;
    std::string _spawnPoolName;
    std::string _prefix;
    engine::ObjectPool* _moneyTagPool = nullptr;
    engine::TweenHandle _showAnimation;
};

} // namespace gridhold
