/*
 * Keeps one entry per template, with a stack of free instances and its counters. Each built object
 * carries an Instance component that points back to its pool and entry, so Despawn needs no
 * search. AddTemplate must come before Spawn for a template; Spawn then takes a free instance or
 * builds one, and Despawn returns it to the same entry.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace gridhold::engine {

// Marks an object as belonging to a pool entry; makes IsSpawned and Despawn constant time.
class ObjectPool::Instance : public Component {
public:
    Instance(ObjectPool& pool, Entry& entry) : Pool(&pool), Owner(&entry) {}
    void Spawn(Vector3 position, float rotation)
    {
        // The flag and the placement come before activation, so whatever activation sets off finds
        // the object marked as spawned and in its new place.
        Spawned = true;
        GetNode().SetPosition(position);
        GetNode().SetRotation(rotation);
        GetSceneObject().SetActive(true);
    }
    ObjectPool* Pool;
    Entry* Owner;
    bool Spawned = false;
};

// Instances keep pointers to their entry, so entries are allocated singly and stay put when the
// list of them grows. The template is not owned and must outlive its use here.
struct ObjectPool::Entry {
    const Template* Recipe = nullptr;
    std::vector<Instance*> Free;
    // The first instance built, spawned or not.
    SceneObject* Sample = nullptr;
    // Counts all instances ever built and never drops; between calls it equals the free ones plus
    // SpawnedCount.
    int InstanceCount = 0;
    int SpawnedCount = 0;
};

ObjectPool::ObjectPool(std::string name, bool reparentInstances)
    : _name(std::move(name)), _reparentInstances(reparentInstances)
{
}

// Defined here because destroying the entries needs the complete Entry type, which the header only
// declares.
ObjectPool::~ObjectPool() = default;

void ObjectPool::AddTemplate(const Template& recipe, int preload)
{
    // A repeated call is ignored along with its preload, so it does not add instances.
    if (HasTemplate(recipe)) {
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->Recipe = &recipe;
    // A negative preload would turn into a huge size in the cast; here it reserves nothing and the
    // loop below builds nothing.
    entry->Free.reserve(static_cast<std::size_t>(std::max(preload, 0)));
    Entry& added = *entry;
    _entries.push_back(std::move(entry));
    for (int i = 0; i < preload; ++i) {
        added.Free.push_back(&Build(added));
    }
    // Spawning takes from the back: keep the first-built instance first in line.
    std::reverse(added.Free.begin(), added.Free.end());
}

bool ObjectPool::HasTemplate(const Template& recipe) const
{
    // Matches by address, while the overload below matches by name. Two templates with the same
    // name can both be added, and a lookup by name finds the one added first.
    return std::any_of(_entries.begin(), _entries.end(), [&recipe](const auto& entry) { return entry->Recipe == &recipe; });
}

bool ObjectPool::HasTemplate(std::string_view templateName) const
{
    return FindEntry(templateName) != nullptr;
}

ObjectPool::Entry* ObjectPool::FindEntry(std::string_view templateName) const
{
    for (const auto& entry : _entries) {
        if (entry->Recipe->GetName() == templateName) {
            return entry.get();
        }
    }
    return nullptr;
}

void ObjectPool::GetSamples(std::vector<SceneObject*>& samples) const
{
    for (const auto& entry : _entries) {
        // A template with preload 0 has no sample until its first spawn. Results are appended, so
        // what the caller's list already holds stays.
        if (entry->Sample != nullptr) {
            samples.push_back(entry->Sample);
        }
    }
}

ObjectPool::Instance& ObjectPool::Build(Entry& entry)
{
    SceneObject* parent = _reparentInstances ? &GetSceneObject() : nullptr;
    SceneObject& instance = GetScene().Instantiate(*entry.Recipe, {}, 0.0f, parent, false);
    ++entry.InstanceCount;
    if (entry.Sample == nullptr) {
        entry.Sample = &instance;
    }
    return instance.AddComponent<Instance>(*this, entry);
}

Node* ObjectPool::Spawn(const Template& recipe, Vector3 position, float rotation)
{
    for (const auto& entry : _entries) {
        if (entry->Recipe == &recipe) {
            return SpawnFrom(*entry, position, rotation);
        }
    }
    return nullptr;
}

Node* ObjectPool::Spawn(std::string_view templateName, Vector3 position, float rotation)
{
    Entry* entry = FindEntry(templateName);
    return entry != nullptr ? SpawnFrom(*entry, position, rotation) : nullptr;
}

Node* ObjectPool::SpawnFrom(Entry& entry, Vector3 position, float rotation)
{
    Instance* instance = nullptr;
    // With preload 2, a third spawn while two are out builds a third instance. It skips the free
    // list now and joins it on despawn, so the pool stays at three.
    if (entry.Free.empty()) {
        instance = &Build(entry);
    } else {
        instance = entry.Free.back();
        entry.Free.pop_back();
    }
    // Taken off the free list and counted before activation, so a nested spawn cannot pick the
    // same instance.
    ++entry.SpawnedCount;
    instance->Spawn(position, rotation);
    return &instance->GetNode();
}

bool ObjectPool::Despawn(SceneObject& instance)
{
    Instance* marker = instance.GetComponent<Instance>();
    // Refusing an instance that is already despawned keeps it from entering the free list twice,
    // which would hand one object to two callers.
    if (marker == nullptr || marker->Pool != this || !marker->Spawned) {
        return false;
    }
    marker->Spawned = false;
    --marker->Owner->SpawnedCount;
    instance.SetActive(false);
    // Returned only after deactivation, so a spawn set off by deactivating cannot reuse the object
    // halfway through.
    marker->Owner->Free.push_back(marker);
    return true;
}

bool ObjectPool::IsSpawned(const SceneObject& instance) const
{
    const Instance* marker = instance.GetComponent<Instance>();
    return marker != nullptr && marker->Pool == this && marker->Spawned;
}

int ObjectPool::GetSpawnedCount() const
{
    int count = 0;
    for (const auto& entry : _entries) {
        count += entry->SpawnedCount;
    }
    return count;
}

int ObjectPool::GetInstanceCount() const
{
    int count = 0;
    for (const auto& entry : _entries) {
        count += entry->InstanceCount;
    }
    return count;
}

ObjectPool* ObjectPool::Find(Engine& engine, std::string_view name)
{
    ObjectPool* found = nullptr;
    engine.GetScenes().ForEachScene([&](Scene& scene) {
        std::vector<ObjectPool*> pools;
        scene.FindComponents(pools);
        for (ObjectPool* pool : pools) {
            // The first match wins; later scenes are still visited but cannot replace it.
            if (found == nullptr && pool->GetName() == name) {
                found = pool;
            }
        }
    });
    return found;
}

} // namespace gridhold::engine
