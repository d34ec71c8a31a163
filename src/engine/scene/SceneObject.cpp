/*
 * Keeps a tree of objects consistent while it is switched on and off, reparented, moved between
 * scenes and destroyed. Each object caches whether it is active in the hierarchy, and
 * RefreshHierarchyState pushes changes of that flag down to components and children. Destruction
 * has two steps: Destroy marks the whole subtree and hands the object to its scene, and
 * RunDestroyHooks later calls the components' hooks. Ownership sits in the parent's child list or
 * the scene's roots, so every move goes through DetachFromOwner.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace gridhold::engine {

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _node(*this) {}

SceneObject::~SceneObject() = default;

Engine& SceneObject::GetEngine() const
{
    return _scene->GetEngine();
}

void SceneObject::SetActive(bool active)
{
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshHierarchyState(_parent == nullptr || _parent->IsActiveInHierarchy());
}

void SceneObject::RefreshHierarchyState(bool parentActive)
{
    const bool active = parentActive && _activeSelf && !_destroyRequested;
    // An unchanged result ends the walk, since the subtree depends on this flag alone. For
    // example, a child switched off itself stays inactive when its parent is switched on, and its
    // own children are not visited.
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    if (!active) {
        StopAllRoutines();
    }
    // Indexed loops with the size read each round, because a refresh may run code that adds
    // components or children, and a growing vector would invalidate iterators.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->RefreshEnabledState();
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->RefreshHierarchyState(active);
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition)
{
    if (parent == _parent) {
        return;
    }
    for (const SceneObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            return; // an object cannot become its own descendant
        }
    }
    // Read while the old parent is still linked, so that the values can be put back once the new
    // parent is in place.
    const Vector3 worldPosition = _node.GetPosition();
    const float worldRotation = _node.GetRotation();
    // Must come before MoveToScene: a root is released through _scene, which that call changes.
    // Until the object is adopted again, this local pointer is its only owner.
    std::unique_ptr<SceneObject> self = DetachFromOwner();
    if (parent != nullptr) {
        if (&parent->GetScene() != _scene) {
            MoveToScene(parent->GetScene());
        }
        _parent = parent;
        _node._parent = &parent->_node;
        parent->_children.push_back(std::move(self));
    } else {
        _scene->AdoptRoot(std::move(self));
    }
    if (keepWorldPosition) {
        _node.SetPosition(worldPosition);
        _node.SetRotation(worldRotation);
    }
    RefreshHierarchyState(_parent == nullptr || _parent->IsActiveInHierarchy());
}

SceneObject& SceneObject::CreateChild(std::string name)
{
    auto child = std::make_unique<SceneObject>(*_scene, std::move(name));
    child->_parent = this;
    child->_node._parent = &_node;
    // Copied directly rather than refreshed: the new child has no components or children to
    // notify, and under an inactive parent it must start inactive.
    child->_activeInHierarchy = _activeInHierarchy;
    SceneObject& created = *child;
    _children.push_back(std::move(child));
    return created;
}

SceneObject* SceneObject::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    // Without a slash, substr takes the whole path. For "a/b" the head is "a" and the search goes
    // on in that child with "b"; only the first child named "a" is tried.
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : _children) {
        if (child->_name == head) {
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

RoutineId SceneObject::StartRoutine(Routine routine)
{
    if (!_activeInHierarchy) {
        return 0; // an inactive object runs no routines
    }
    return GetEngine().GetRoutines().Start(std::move(routine), this);
}

void SceneObject::StopRoutine(RoutineId id)
{
    GetEngine().GetRoutines().Stop(id);
}

void SceneObject::StopAllRoutines()
{
    GetEngine().GetRoutines().StopOwnedBy(this);
}

void SceneObject::Destroy()
{
    if (_destroyRequested) {
        return;
    }
    MarkDestroyed();
    _scene->RequestDestroy(*this);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component& attached = *component;
    // Attached first, so the scene receives a component that already knows its object.
    attached.Attach(*this);
    _components.push_back(std::move(component));
    _scene->Register(attached);
    _scene->QueueCreate(attached);
}

void SceneObject::MarkDestroyed()
{
    _destroyRequested = true;
    StopAllRoutines();
    // Tweens keyed by this object or its components would otherwise write into freed memory.
    TweenManager& tweens = GetEngine().GetTweens();
    tweens.Cancel(this);
    for (auto& component : _components) {
        component->_destroyPending = true;
        tweens.Cancel(component.get());
    }
    for (auto& child : _children) {
        child->MarkDestroyed();
    }
}

void SceneObject::RunDestroyHooks()
{
    StopAllRoutines();
    // Children go before this object's own components, so a parent's hooks run after those of its
    // whole subtree.
    for (auto& child : _children) {
        child->RunDestroyHooks();
    }
    for (auto& component : _components) {
        if (component->_destroyed) {
            continue;
        }
        // OnDisable goes only to components whose enabled flag is set, and OnDestroy only to those
        // already created. Setting _destroyed makes a second pass skip the component.
        if (component->_enabledNotified) {
            component->_enabledNotified = false;
            _scene->Unlist(*component);
            component->OnDisable();
        }
        component->_destroyed = true;
        if (component->_created) {
            component->OnDestroy();
        }
        _scene->Unregister(*component);
    }
    _activeInHierarchy = false;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner()
{
    if (_parent == nullptr) {
        return _scene->ReleaseRoot(*this);
    }
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    _node._parent = nullptr;
    return self;
}

void SceneObject::MoveToScene(Scene& scene)
{
    for (auto& component : _components) {
        _scene->Unregister(*component);
        scene.Register(*component);
        if (component->_enabledNotified) {
            scene.List(*component);
        }
        // A component that is enabled but not yet started is queued again, so that its start is
        // pending in the new scene.
        if (component->_enabledNotified && !component->_started) {
            component->_startQueued = true;
            scene.QueueStart(*component);
        }
    }
    // Switched only after the loop, which still needs the old scene to unregister from.
    _scene = &scene;
    for (auto& child : _children) {
        child->MoveToScene(scene);
    }
}

} // namespace gridhold::engine
