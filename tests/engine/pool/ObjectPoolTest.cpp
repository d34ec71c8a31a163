/*
 * Checks that pooled instances are built once and then handed out and taken back by switching them
 * on and off. Spawn places and activates an idle instance, or builds one when none is left;
 * Despawn deactivates it and makes it available again. The Counter component on the template shows
 * which hooks ran along the way.
 */
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

using namespace gridhold::engine;

namespace {

struct Counter : Component {
    int Created = 0;
    int Enabled = 0;
    void OnCreate() override { ++Created; }
    void OnEnable() override { ++Enabled; }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest()
    {
        engine.GetScenes().RegisterBuilder("Level", [](Scene&) {});
        scene = engine.GetScenes().LoadScene("Level");
        // The pool is itself a component on a scene object, so the scene owns it and the fixture
        // keeps a plain pointer.
        pool = &scene->CreateObject("Pools").AddComponent<ObjectPool>("Bullets", false);
    }

    Engine engine;
    Scene* scene = nullptr;
    ObjectPool* pool = nullptr;
    Template bullet {"Bullet", [](SceneObject& root) { root.AddComponent<Counter>(); }};
};

} // namespace

TEST_F(ObjectPoolTest, PreloadBuildsInactiveInstancesThatRunCreationOnce)
{
    pool->AddTemplate(bullet, 3);
    EXPECT_EQ(pool->GetInstanceCount(), 3);
    EXPECT_EQ(pool->GetSpawnedCount(), 0);
    Node* node = pool->Spawn(bullet, {4.0f, 5.0f, 0.0f}, 30.0f);
    ASSERT_NE(node, nullptr);
    SceneObject& instance = node->GetSceneObject();
    EXPECT_TRUE(instance.IsActiveInHierarchy());
    EXPECT_EQ(instance.GetParent(), nullptr) << "instances are not reparented";
    EXPECT_FLOAT_EQ(node->GetPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(node->GetRotation(), 30.0f);
    EXPECT_TRUE(pool->IsSpawned(instance));
    EXPECT_TRUE(pool->Despawn(instance));
    EXPECT_FALSE(pool->IsSpawned(instance));
    EXPECT_FALSE(instance.IsActiveSelf());
    EXPECT_FALSE(pool->Despawn(instance)) << "a second despawn is refused";
    Node* again = pool->Spawn(bullet, {});
    // Two preloaded instances are still idle here, yet the one just returned is preferred.
    EXPECT_EQ(&again->GetSceneObject(), &instance) << "the returned instance is reused first";
    const Counter& counter = *instance.GetComponent<Counter>();
    EXPECT_EQ(counter.Created, 1);
    // One enable for each of the two spawns; preloading adds none because those instances are
    // built inactive.
    EXPECT_EQ(counter.Enabled, 2);
}

TEST_F(ObjectPoolTest, ExhaustedTemplateGrowsPastItsPreload)
{
    pool->AddTemplate(bullet, 1);
    EXPECT_NE(pool->Spawn(bullet, {}), nullptr);
    // The single preloaded instance is already out, so this call builds a second one and does not
    // return null.
    EXPECT_NE(pool->Spawn(bullet, {}), nullptr);
    EXPECT_EQ(pool->GetInstanceCount(), 2);
    EXPECT_EQ(pool->GetSpawnedCount(), 2);
}

TEST_F(ObjectPoolTest, UnknownTemplatesAndForeignObjectsAreRefused)
{
    const Template other("Other", {});
    EXPECT_EQ(pool->Spawn(other, {}), nullptr);
    EXPECT_EQ(pool->Spawn("Other", {}), nullptr);
    EXPECT_FALSE(pool->HasTemplate(other));
    // A preload of 0 makes the template known without building an instance. The stranger below is
    // refused although the pool now has a template, since the pool did not make it.
    pool->AddTemplate(bullet, 0);
    EXPECT_TRUE(pool->HasTemplate("Bullet"));
    SceneObject& stranger = scene->CreateObject("Stranger");
    EXPECT_FALSE(pool->IsSpawned(stranger));
    EXPECT_FALSE(pool->Despawn(stranger));
}

TEST_F(ObjectPoolTest, PoolsAreFoundByName)
{
    EXPECT_EQ(ObjectPool::Find(engine, "Bullets"), pool);
    EXPECT_EQ(ObjectPool::Find(engine, "Towers"), nullptr);
}
