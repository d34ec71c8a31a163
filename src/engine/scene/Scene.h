#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/PhaseList.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold::engine {

class Engine;
class Template;

// A loaded scene: a named set of root objects and the components that the frame loop updates.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& GetName() const { return _name; }
    Engine& GetEngine() const { return *_engine; }

    SceneObject& CreateObject(std::string name);
    // Builds an instance of the template at the given place (under `parent` when given).
    SceneObject& Instantiate(const Template& recipe, Vector3 position = {}, float rotation = 0.0f,
                             SceneObject* parent = nullptr, bool active = true);

    int GetRootCount() const { return static_cast<int>(_roots.size()); }
    SceneObject& GetRoot(int index) const { return *_roots[static_cast<std::size_t>(index)]; }
    // First object with this name, depth first over all roots.
    SceneObject* FindObject(std::string_view name) const;

    template <typename T>
    T* FindComponent(bool includeInactive = false) const
    {
        for (Component* component : _components) {
            if (component != nullptr && (includeInactive || component->IsActiveAndEnabled())) {
                if (auto* match = dynamic_cast<T*>(component)) {
                    return match;
                }
            }
        }
        return nullptr;
    }

    template <typename T>
    void FindComponents(std::vector<T*>& found, bool includeInactive = false) const
    {
        for (Component* component : _components) {
            if (component != nullptr && (includeInactive || component->IsActiveAndEnabled())) {
                if (auto* match = dynamic_cast<T*>(component)) {
                    found.push_back(match);
                }
            }
        }
    }

    // The enabled components of type T among the kinds a frame is drawn from (see
    // Component::IsDrawnKind), in registration order.
    template <typename T>
    void FindDrawnComponents(std::vector<T*>& found)
    {
        OrderDrawnKinds();
        for (Component* component : _drawnKinds) {
            if (auto* match = dynamic_cast<T*>(component)) {
                found.push_back(match);
            }
        }
    }

    // While a construction scope is open, creation hooks wait, so that a template's or a scene
    // builder's components see the whole tree when their OnCreate runs.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Scene& scene);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Scene& _scene;
    };

    // Frame loop entry points (called by the engine).
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void DestroyPending();
    // Destroys every object now (scene unload).
    void DestroyAll();

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;

    void Register(Component& component);
    void Unregister(Component& component);
    // Puts an enabled component on the lists of the phases it takes part in, and off them all.
    void List(Component& component);
    void Unlist(Component& component);
    template <typename Hook>
    void RunPhase(Component::Phase phase, Hook hook);
    void OrderDrawnKinds();
    void QueueCreate(Component& component);
    void QueueStart(Component& component);
    void RequestDestroy(SceneObject& object);
    void AdoptRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& object);
    void FlushCreates();

    Engine* _engine;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    // Every live component in creation order; destroyed ones become null until the next compaction.
    std::vector<Component*> _components;
    std::vector<Component*> _pendingCreates;
    // Components enabled since the last start pass that have not started yet, so that the pass
    // never has to walk every component of the scene.
    std::vector<Component*> _pendingStarts;
    std::vector<SceneObject*> _pendingDestroys;
    // Per phase, the enabled components that have its hook or have yet to start (a start runs
    // in the first walk that reaches the component, as it always has).
    std::array<PhaseList, Component::PhaseCount> _phases;
    // The enabled components of the drawn kinds; leaving takes the last one's place, and the
    // next search puts them back in registration order.
    std::vector<Component*> _drawnKinds;
    bool _drawnKindsOrdered = true;
    int _constructionDepth = 0;
    bool _hasDeadComponents = false;
};

} // namespace gridhold::engine
