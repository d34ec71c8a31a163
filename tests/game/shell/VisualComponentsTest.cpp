/*
 * Tests four small visual components on an empty scene: a flashing sprite, a bomb flash, a looping
 * sprite animation and the sprite manager. Time runs in simulated steps of 0.05 s, and the tests
 * read the sprite's colour or name, or whether its object is active, at chosen moments. The sprite
 * manager needs no time and is asked directly.
 */
#include "engine/core/HeadlessPlatform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "game/shell/BombFlashEffect.h"
#include "game/shell/FlashingSpriteController.h"
#include "game/shell/LoopSpriteAnimation.h"
#include "game/shell/SpriteManager.h"

#include <gtest/gtest.h>

using namespace gridhold;

namespace {

class VisualComponentsTest : public ::testing::Test {
protected:
    VisualComponentsTest()
    {
        engine.GetScenes().RegisterBuilder("Gameplay", [](engine::Scene&) {});
        scene = engine.GetScenes().LoadScene("Gameplay");
    }

    // Also points `sprite` at the new object's renderer, so a second call would move it away from
    // the first object.
    engine::SceneObject& Object(const char* name)
    {
        engine::SceneObject& object = scene->CreateObject(name);
        sprite = &object.AddComponent<engine::SpriteRenderer>();
        return object;
    }

    engine::Engine engine;
    engine::HeadlessPlatform platform {0.05};
    engine::Scene* scene = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

} // namespace

TEST_F(VisualComponentsTest, AFlashingSpriteBlendsBackAndForthAndFadesOutWhenHidden)
{
    engine::SceneObject& marker = Object("AirStrikeMarker");
    auto& flashing = marker.AddComponent<FlashingSpriteController>(*sprite);
    EXPECT_FLOAT_EQ(sprite->GetColor().r, 0.0f);
    // Red climbs from 0 to 1 in one second, so it stands at 0.5 here. At 1.5 s it has passed the
    // top and is at 0.5 again, now falling.
    platform.RunSeconds(engine, 0.5);
    EXPECT_NEAR(sprite->GetColor().r, 0.5f, 1e-4f);
    platform.RunSeconds(engine, 1.0);
    EXPECT_NEAR(sprite->GetColor().r, 0.5f, 1e-4f) << "on its way back";

    flashing.Hide();
    // Hiding fades alpha from 1 to 0 in one second. The object stays active meanwhile and is
    // switched off only at the end, here checked after 1.1 s.
    platform.RunSeconds(engine, 0.5);
    EXPECT_NEAR(sprite->GetColor().a, 0.5f, 1e-4f);
    EXPECT_TRUE(marker.IsActiveSelf());
    platform.RunSeconds(engine, 0.6);
    EXPECT_FALSE(marker.IsActiveSelf());
}

TEST_F(VisualComponentsTest, ABombFlashFadesAtItsParentsOriginEachTimeItIsActivated)
{
    engine::SceneObject& bomb = scene->CreateObject("Bomb");
    bomb.GetNode().SetPosition({4.0f, 2.0f, 0.0f});
    engine::SceneObject& flash = bomb.CreateChild("Flash");
    sprite = &flash.AddComponent<engine::SpriteRenderer>();
    // With this offset the flash would stand at (5, 3). The test expects (4, 2), the bomb's own
    // position, so activation has to reset the local position.
    flash.GetNode().SetLocalPosition({1.0f, 1.0f, 0.0f});
    // Switched off before the effect is added, so the first explosion starts by activation just
    // like the second.
    flash.SetActive(false);
    flash.AddComponent<BombFlashEffect>(*sprite);

    // The second pass shows that activation restarts the fade: alpha is 0.5 again after 1 s,
    // halfway through 2 s, and the object is off by 2.05 s.
    for (int explosion = 0; explosion < 2; ++explosion) {
        flash.SetActive(true);
        EXPECT_EQ(flash.GetNode().GetPosition(), (engine::Vector3 {4.0f, 2.0f, 0.0f}));
        platform.RunSeconds(engine, 1.0);
        EXPECT_NEAR(sprite->GetColor().a, 0.5f, 1e-4f);
        platform.RunSeconds(engine, 1.05);
        EXPECT_FALSE(flash.IsActiveSelf());
    }
}

TEST_F(VisualComponentsTest, ALoopAnimationShowsItsFramesAtItsRateAndWrapsAround)
{
    Object("Propeller").AddComponent<LoopSpriteAnimation>(*sprite, std::vector<std::string> {"a", "b", "c"}, 10.0f);
    // A tick without any time must already show the first frame.
    engine.Tick(0.0);
    EXPECT_EQ(sprite->GetSprite(), "a");
    // At 10 frames a second each picture lasts 0.1 s. After 0.15 s index 1 is showing, and after
    // 0.35 s index 3, which wraps to 0 and shows "a" again.
    platform.RunSeconds(engine, 0.15);
    EXPECT_EQ(sprite->GetSprite(), "b");
    platform.RunSeconds(engine, 0.2);
    EXPECT_EQ(sprite->GetSprite(), "a");
}

TEST_F(VisualComponentsTest, OnlyTheFirstSpriteManagerAnswersAndOnlyForTheDesertAtlas)
{
    auto& first = scene->CreateObject("SpriteManager").AddComponent<SpriteManager>("atlas_low");
    // A later manager must not take over from the first, which is still the one returned below.
    scene->CreateObject("Second").AddComponent<SpriteManager>("other");
    ASSERT_EQ(SpriteManager::Instance(engine), &first);
    engine::Engine other;
    EXPECT_EQ(SpriteManager::Instance(other), nullptr) << "each engine has its own";
    EXPECT_EQ(first.RequestAtlas("DesertAtlas"), "atlas_low");
    // Other atlas names get an empty optional, which leaves the request unanswered.
    EXPECT_EQ(first.RequestAtlas("ForestAtlas"), std::nullopt);
    SpriteManager::Instance(engine)->SetDetailsLevel(DetailsLevel::Low);
    EXPECT_EQ(first.GetDetailsLevel(), DetailsLevel::Low);
}
