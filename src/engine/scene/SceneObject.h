#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace gridhold::engine {

class Engine;
class Scene;

// An object of a scene: a name, an active flag, a parent and children, a node transform and
// components. Objects are owned by their parent (or, at the root, by their scene).
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Node& GetNode() { return _node; }
    const Node& GetNode() const { return _node; }
    Scene& GetScene() const { return *_scene; }
    Engine& GetEngine() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyRequested; }

    SceneObject* GetParent() const { return _parent; }
    // Moves this object under `parent` (or to its scene's root with nullptr). With
    // keepWorldPosition the object stays where it is on screen.
    void SetParent(SceneObject* parent, bool keepWorldPosition = true);
    int GetChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& GetChild(int index) const { return *_children[static_cast<std::size_t>(index)]; }
    SceneObject& CreateChild(std::string name);
    // Direct child with this name, or a path of names separated by '/'.
    SceneObject* FindChild(std::string_view path) const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        AttachComponent(std::move(component));
        return added;
    }

    template <typename T>
    T* GetComponent() const
    {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    // Depth first, this object included; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const
    {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (const auto& child : _children) {
            child->GetComponentsInChildren(found, includeInactive);
        }
    }

    template <typename T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return _components; }

    // Routines owned by this object end when it is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Destroys the object and its children at the end of the frame.
    void Destroy();

private:
    friend class Scene;
    friend class SceneManager;

    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshHierarchyState(bool parentActive);
    void MarkDestroyed();
    void RunDestroyHooks();
    std::unique_ptr<SceneObject> DetachFromOwner();
    void MoveToScene(Scene& scene);

    Scene* _scene;
    std::string _name;
    Node _node;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
};

} // namespace gridhold::engine
