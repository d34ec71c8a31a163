/*
 * Prepares the tag's look once on creation, then runs one tween for each Show that lifts the node,
 * fades the text and ends in Despawn. Show takes the node's current position as its starting
 * point, so the caller has to place the tag before calling it.
 */
#include "game/shell/MoneyTagController.h"

#include "content/levels/CampaignLevel.h"
#include "engine/i18n/Localization.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Engine.h"
#include "game/app/AppServices.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/LevelWorld.h"

namespace gridhold {

void MoneyTagController::OnCreate()
{
    _text->SetSortingLayer(SortingLayer);
    _text->SetSortingOrder(SortingOrder);
    LevelWorld* world = LevelWorld::Of(*this);
    const CampaignLevel* level = world != nullptr ? world->Context().GetLevel() : nullptr;
    _text->SetColor(level != nullptr ? level->MoneyTagsColor() : Level::DefaultTagColor);
    // Without a level world the key itself serves as the prefix.
    _prefix = "+" + (world != nullptr ? world->App().Texts().Translate(_prefixKey) : _prefixKey);
}

void MoneyTagController::Show(int reward)
{
    _text->SetText(_prefix + std::to_string(reward));
    // A tween still running from an earlier Show would go on moving the same node and despawn it
    // too soon.
    _showAnimation.Cancel();
    const engine::Vector3 start = GetNode().GetPosition();
    const engine::Color color = _text->GetColor();
    _showAnimation = GetEngine()
                         .GetTweens()
                         .To(this, 0.0f, 1.0f, ShowSeconds,
                             [this, start, color](float progress) {
                                 // The ease makes progress run ahead of time: at 0.5 s it is 0.75,
                                 // so the tag is 0.45 units up with a quarter of its starting
                                 // alpha.
                                 GetNode().SetPosition(start + engine::Vector3 {0.0f, RiseHeight * progress, 0.0f});
                                 _text->SetColor({color.r, color.g, color.b, color.a * (1.0f - progress)});
                             })
                         .SetEase(engine::Ease::OutQuad)
                         .OnComplete([this] { Despawn(); });
}

void MoneyTagController::Despawn()
{
    _showAnimation.Cancel();
    // Found on first use: a tag is built by its pool before the pool is registered anywhere.
    if (_moneyTagPool == nullptr) {
        _moneyTagPool = engine::ObjectPool::Find(GetEngine(), _spawnPoolName);
    }
    if (_moneyTagPool != nullptr) {
        _moneyTagPool->Despawn(GetSceneObject());
    }
}

} // namespace gridhold
