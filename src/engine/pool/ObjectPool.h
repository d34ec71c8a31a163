#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold::engine {

class Node;
class SceneObject;
class Template;

// A named pool of template instances, owned by a scene object. Instances are built ahead
// (preload) and reused: spawning activates a free instance at a place, despawning deactivates it
// and hands it back. A template whose instances are all in use builds one more: preload sizes
// are start sizes, not limits.
class ObjectPool : public Component {
public:
    // With reparentInstances false the instances live at the scene's root, not under the owner.
    ObjectPool(std::string name, bool reparentInstances);
    ~ObjectPool() override;

    const std::string& GetName() const { return _name; }

    void AddTemplate(const Template& recipe, int preload);
    bool HasTemplate(const Template& recipe) const;
    bool HasTemplate(std::string_view templateName) const;

    // The spawned instance's node, or nullptr for a template this pool does not know.
    Node* Spawn(const Template& recipe, Vector3 position, float rotation = 0.0f);
    Node* Spawn(std::string_view templateName, Vector3 position, float rotation = 0.0f);
    // Returns false for an object that is not a spawned instance of this pool.
    bool Despawn(SceneObject& instance);
    bool IsSpawned(const SceneObject& instance) const;

    int GetSpawnedCount() const;
    int GetInstanceCount() const;
    // One built instance of each template, spawned or not: what the pool's units are made of.
    void GetSamples(std::vector<SceneObject*>& samples) const;

    // Finds a pool by name among the active pools of every loaded scene.
    static ObjectPool* Find(Engine& engine, std::string_view name);

private:
    struct Entry;
    class Instance;

    Entry* FindEntry(std::string_view templateName) const;
    Instance& Build(Entry& entry);
    Node* SpawnFrom(Entry& entry, Vector3 position, float rotation);

    std::string _name;
    bool _reparentInstances;
    std::vector<std::unique_ptr<Entry>> _entries;
};

} // namespace gridhold::engine
