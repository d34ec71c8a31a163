/*
 * Tests the visual parts of an enemy in an empty scene: shield splashes and fades, the health bar,
 * and the drawing order of sprites. No level or enemy controller takes part; each test builds the
 * sprites a component needs, calls it directly and lets time pass with Run. Visibility is read at
 * three levels that change separately, namely the object's active flag, the renderer's enabled
 * flag and the colour's alpha.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/enemies/EnemyHealthBar.h"
#include "game/enemies/EnemyShieldController.h"
#include "game/enemies/EnemySpritesOrderController.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::SceneObject;
using engine::SpriteRenderer;

namespace {

class EnemyLooksTest : public ::testing::Test {
protected:
    EnemyLooksTest()
    {
        engine.GetScenes().RegisterBuilder("Looks", [](engine::Scene&) {});
        scene = engine.GetScenes().LoadScene("Looks");
    }

    void Run(double seconds)
    {
        // Advances in whole fixed steps, rounding up: 0.35 s takes 18 steps of 0.02 s. The small
        // margin keeps rounding errors in the sum from adding a step when the time is an exact
        // multiple.
        for (double elapsed = 0.0; elapsed < seconds - 1e-9; elapsed += engine::Time::FixedStep) {
            engine.Tick(engine::Time::FixedStep);
        }
    }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
};

// A shield with its two splashes; disabled splash colours are fully transparent.
class ShieldTest : public EnemyLooksTest {
protected:
    ShieldTest()
    {
        const engine::Scene::ConstructionScope construction(*scene);
        SceneObject& object = scene->CreateObject("Shield");
        shieldSprite = &object.AddComponent<SpriteRenderer>();
        splash = &object.CreateChild("Splash").AddComponent<SpriteRenderer>();
        critical = &object.CreateChild("Critical").AddComponent<SpriteRenderer>();
        // Added last because it takes references to the three renderers, which therefore have to
        // exist already.
        shield = &object.AddComponent<EnemyShieldController>(*shieldSprite, *splash, *critical, EnemyShieldController::Settings {});
    }

    // Looks at the active flag alone, so a splash that has nearly faded still counts as shown.
    bool Shown(const SpriteRenderer* renderer) const { return renderer->GetSceneObject().IsActiveSelf(); }

    SpriteRenderer* shieldSprite = nullptr;
    SpriteRenderer* splash = nullptr;
    SpriteRenderer* critical = nullptr;
    EnemyShieldController* shield = nullptr;
};

} // namespace

TEST_F(ShieldTest, HitsFlashTheirSplashWhichFadesOnItsOwnTimer)
{
    EXPECT_FALSE(Shown(splash));
    shield->Flash(false);
    EXPECT_TRUE(Shown(splash));
    EXPECT_FLOAT_EQ(splash->GetColor().a, 1.0f);
    Run(0.5);
    EXPECT_LT(splash->GetColor().a, 1.0f);
    // A second hit restarts the fade from the full colour.
    shield->Flash(false);
    EXPECT_FLOAT_EQ(splash->GetColor().a, 1.0f);
    Run(0.5);
    EXPECT_TRUE(Shown(splash));
    shield->Flash(true);
    EXPECT_TRUE(Shown(critical));
    EXPECT_EQ(critical->GetColor(), (engine::Color {1, 0, 0, 1}));
    // The two splashes are timed apart. The plain one was restarted 1.1 s ago and is gone, while
    // the critical one is 0.6 s old and needs the next 0.5 s to end.
    Run(0.6);
    EXPECT_FALSE(Shown(splash));
    EXPECT_TRUE(Shown(critical));
    Run(0.5);
    EXPECT_FALSE(Shown(critical));
}

TEST_F(ShieldTest, ABreakingShieldBlinksAwayAndNoLongerFlashesUntilEnabledAgain)
{
    shield->Disable();
    // The renderer goes dark first while the object stays active to run the blink. It is lit again
    // after 0.1 s, and by 0.45 s the whole object is switched off.
    EXPECT_FALSE(shieldSprite->IsEnabled());
    shield->Flash(false);
    EXPECT_FALSE(Shown(splash));
    Run(0.1);
    EXPECT_TRUE(shieldSprite->IsEnabled());
    Run(0.35);
    EXPECT_FALSE(shield->GetSceneObject().IsActiveSelf());

    shield->Enable();
    EXPECT_TRUE(shield->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(shieldSprite->IsEnabled());
    EXPECT_FLOAT_EQ(shieldSprite->GetColor().a, 1.0f);

    // A teleport fades it out over half a second.
    shield->Hide();
    shield->Flash(true);
    EXPECT_FALSE(Shown(critical));
    // 0.3 s into the half-second fade alpha should be near 0.4. The second run takes it to 0.6 s,
    // past the end, where the object is deactivated.
    Run(0.3);
    EXPECT_TRUE(shield->GetSceneObject().IsActiveSelf());
    EXPECT_LT(shieldSprite->GetColor().a, 0.5f);
    Run(0.3);
    EXPECT_FALSE(shield->GetSceneObject().IsActiveSelf());
}

TEST_F(EnemyLooksTest, AHealthBarFadesOutAndAnImmediateHideEndsTheFade)
{
    SceneObject& object = scene->CreateObject("Bar");
    SpriteRenderer& back = object.AddComponent<SpriteRenderer>();
    SceneObject& health = object.CreateChild("Health");
    SceneObject& shieldStrip = object.CreateChild("Shield");
    auto& bar = object.AddComponent<EnemyHealthBar>(health.GetNode(), shieldStrip.GetNode());
    engine.Tick(engine::Time::FixedStep);

    bar.Show();
    bar.SetHealthAndShield(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(health.GetNode().GetLocalScale().x, 0.25f);
    EXPECT_FLOAT_EQ(shieldStrip.GetNode().GetLocalScale().x, 0.5f);
    bar.HideWithAnimation();
    // The bar reports itself inactive as soon as the fade begins, although its object stays
    // visible until the fade ends.
    EXPECT_FALSE(bar.IsActive());
    Run(0.3);
    // The fade takes 0.5 s, so after 0.3 s alpha is 1 - 0.3 / 0.5 = 0.4.
    EXPECT_NEAR(back.GetColor().a, 0.4f, 0.05f);
    // Called again, the fade starts over from full alpha.
    bar.HideWithAnimation();
    Run(0.3);
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_NEAR(back.GetColor().a, 0.4f, 0.05f);
    bar.Hide();
    EXPECT_FALSE(object.IsActiveSelf());
    bar.Show();
    // The interrupted fade had 0.2 s left. Had it survived Hide, it would have dimmed and hidden
    // the bar again within this run.
    Run(0.5);
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_FLOAT_EQ(back.GetColor().a, 1.0f);
}

TEST_F(EnemyLooksTest, EachEnemyOfAWaveDrawsInItsOwnBandOfOrders)
{
    SceneObject& enemy = scene->CreateObject("Enemy");
    auto addSprite = [&enemy](const char* name, const char* layer, int order) -> SpriteRenderer& {
        auto& sprite = enemy.CreateChild(name).AddComponent<SpriteRenderer>();
        sprite.SetSortingLayer(layer);
        sprite.SetSortingOrder(order);
        return sprite;
    };
    SpriteRenderer& body = addSprite("Body", "Enemies", 2);
    SpriteRenderer& shadow = addSprite("Shadow", "Enemies", 0);
    SpriteRenderer& teleport = addSprite("TeleportEffect", "Enemies", 7);
    SpriteRenderer& bar = addSprite("Bar", "Markers", 5);
    SpriteRenderer& wreck = addSprite("Wreck", "Enemies", 1);
    auto& order = enemy.AddComponent<EnemySpritesOrderController>();
    order.Prepare(&wreck);
    // The band is as wide as the highest order among the enemy's own sprites plus one: the body's
    // 2 gives 3. The teleport effect's 7 and the sprite on the Markers layer are left out.
    EXPECT_EQ(order.OrderDelta(), 3);
    // The largest multiple of 3 below 1000, that is 333 bands.
    EXPECT_EQ(order.LayerBorderIndex(), 999);

    order.SetSpritesOrder(10);
    // Band 10 starts at 10 x 3 = 30, and the body keeps its own 2 on top of that. The wreck given
    // to Prepare sits at the bottom of the band at 30, not at 31.
    EXPECT_EQ(body.GetSortingOrder(), 32);
    EXPECT_EQ(shadow.GetSortingOrder(), 30);
    EXPECT_EQ(wreck.GetSortingOrder(), 30);
    EXPECT_EQ(teleport.GetSortingOrder(), 7);
    EXPECT_EQ(bar.GetSortingOrder(), 5);
    // Bands wrap after the last whole band below a thousand orders.
    order.SetSpritesOrder(333);
    // 333 x 3 = 999 reaches the border and wraps to 0, leaving the body's 2. The result builds on
    // the order read in Prepare, not on the 32 set before.
    EXPECT_EQ(body.GetSortingOrder(), 2);
}
