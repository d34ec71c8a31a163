#include "engine/scene/Scene.h"

#include "engine/scene/Template.h"

#include <algorithm>

namespace gridhold::engine {

Scene::Scene(Engine& engine, std::string name) : _engine(&engine), _name(std::move(name)) {}

Scene::~Scene()
{
    // Runs the destroy hooks while the scene's lists still exist; the objects are freed afterwards
    // with the members.
    DestroyAll();
}

SceneObject& Scene::CreateObject(std::string name)
{
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& created = *object;
    _roots.push_back(std::move(object));
    return created;
}

SceneObject& Scene::Instantiate(const Template& recipe, Vector3 position, float rotation, SceneObject* parent, bool active)
{
    // Creation hooks wait until this scope closes on return, so they have run before the caller
    // gets the instance, unless an outer scope is still open.
    ConstructionScope scope(*this);
    SceneObject& instance = parent != nullptr ? parent->CreateChild(recipe.GetName()) : CreateObject(recipe.GetName());
    // Activity and placement are set before Build, so what it adds finds them in place.
    instance.SetActive(active);
    instance.GetNode().SetPosition(position);
    instance.GetNode().SetRotation(rotation);
    recipe.Build(instance);
    return instance;
}

SceneObject* Scene::FindObject(std::string_view name) const
{
    struct Search {
        static SceneObject* In(SceneObject& object, std::string_view wanted)
        {
            // An object is tested before its children, so a parent wins over a descendant of the
            // same name.
            if (object.GetName() == wanted) {
                return &object;
            }
            for (int i = 0; i < object.GetChildCount(); ++i) {
                if (SceneObject* found = In(object.GetChild(i), wanted)) {
                    return found;
                }
            }
            return nullptr;
        }
    };
    for (const auto& root : _roots) {
        if (SceneObject* found = Search::In(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

Scene::ConstructionScope::ConstructionScope(Scene& scene) : _scene(scene)
{
    ++_scene._constructionDepth;
}

Scene::ConstructionScope::~ConstructionScope()
{
    // With nested scopes only the outermost one flushes.
    if (--_scene._constructionDepth == 0) {
        _scene.FlushCreates();
    }
}

void Scene::Register(Component& component)
{
    component._sceneIndex = _components.size();
    _components.push_back(&component);
}

void Scene::Unregister(Component& component)
{
    Unlist(component);
    const std::size_t index = component._sceneIndex;
    if (index < _components.size() && _components[index] == &component) {
        // The slot is emptied rather than erased, because erasing would shift the components
        // behind it away from their stored indices.
        _components[index] = nullptr;
        _hasDeadComponents = true;
    }
    // Nulling keeps the positions of a flush or start pass that may be walking these queues right
    // now.
    std::replace(_pendingCreates.begin(), _pendingCreates.end(), &component, static_cast<Component*>(nullptr));
    if (component._startQueued) {
        std::replace(_pendingStarts.begin(), _pendingStarts.end(), &component, static_cast<Component*>(nullptr));
        component._startQueued = false;
    }
}

void Scene::List(Component& component)
{
    for (int i = 0; i < Component::PhaseCount; ++i) {
        const auto phase = static_cast<Component::Phase>(i);
        const std::uint8_t bit = Component::PhaseBit(phase);
        const bool startsHere = phase != Component::Phase::LateUpdate && !component._started;
        const bool wanted = (component._absentHooks & bit) == 0 || startsHere;
        if (wanted && (component._listedPhases & bit) == 0) {
            _phases[static_cast<std::size_t>(i)].Add(component);
            component._listedPhases |= bit;
        }
    }
    if (component._drawnSlot == Component::NotListed && component.IsDrawnKind()) {
        component._drawnSlot = _drawnKinds.size();
        _drawnKinds.push_back(&component);
        _drawnKindsOrdered = false;
    }
}

void Scene::Unlist(Component& component)
{
    for (int i = 0; i < Component::PhaseCount; ++i) {
        const std::uint8_t bit = Component::PhaseBit(static_cast<Component::Phase>(i));
        if ((component._listedPhases & bit) != 0) {
            _phases[static_cast<std::size_t>(i)].Remove(component);
            component._listedPhases &= static_cast<std::uint8_t>(~bit);
        }
    }
    if (component._drawnSlot != Component::NotListed) {
        Component* last = _drawnKinds.back();
        _drawnKinds[component._drawnSlot] = last;
        last->_drawnSlot = component._drawnSlot;
        _drawnKinds.pop_back();
        component._drawnSlot = Component::NotListed;
        _drawnKindsOrdered = false;
    }
}

void Scene::OrderDrawnKinds()
{
    if (_drawnKindsOrdered) {
        return;
    }
    std::sort(_drawnKinds.begin(), _drawnKinds.end(), [](const Component* a, const Component* b) { return a->_sceneIndex < b->_sceneIndex; });
    for (std::size_t i = 0; i < _drawnKinds.size(); ++i) {
        _drawnKinds[i]->_drawnSlot = i;
    }
    _drawnKindsOrdered = true;
}

void Scene::QueueCreate(Component& component)
{
    _pendingCreates.push_back(&component);
    if (_constructionDepth == 0) {
        FlushCreates();
    }
}

void Scene::FlushCreates()
{
    // Hooks may create further components; those join the queue and run in this same flush.
    for (std::size_t i = 0; i < _pendingCreates.size(); ++i) {
        Component* component = _pendingCreates[i];
        if (component == nullptr || component->_created || component->_destroyed) {
            continue;
        }
        // Set before the hook: if OnCreate adds a component outside any scope, a nested flush
        // walks the queue from the beginning and must pass over this one.
        component->_created = true;
        component->OnCreate();
        component->RefreshEnabledState();
    }
    _pendingCreates.clear();
}

void Scene::RequestDestroy(SceneObject& object)
{
    _pendingDestroys.push_back(&object);
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> object)
{
    object->_scene = this;
    object->_parent = nullptr;
    object->_node._parent = nullptr;
    _roots.push_back(std::move(object));
}

// Hands ownership to the caller, or returns null and changes nothing when the object is not a root
// of this scene.
std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& object)
{
    auto it = std::find_if(_roots.begin(), _roots.end(), [&object](const auto& root) { return root.get() == &object; });
    if (it == _roots.end()) {
        return nullptr;
    }
    std::unique_ptr<SceneObject> released = std::move(*it);
    _roots.erase(it);
    return released;
}

void Scene::QueueStart(Component& component)
{
    _pendingStarts.push_back(&component);
}

void Scene::RunStarts()
{
    // Starts may enable further components; those wait for the next pass, as they would have.
    const std::size_t count = _pendingStarts.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _pendingStarts[i];
        if (component == nullptr) {
            continue;
        }
        component->_startQueued = false;
        if (!component->_destroyPending) {
            component->RunStartIfNeeded();
        }
    }
    // Removes only the entries this pass handled. With three queued and two more added by their
    // starts, the first three go and the two stay for the next pass.
    _pendingStarts.erase(_pendingStarts.begin(), _pendingStarts.begin() + static_cast<std::ptrdiff_t>(count));
}

// Walks the components listed for one phase. The update phases start a component right before its
// first hook, while late update passes over those that have not started.
template <typename Hook>
void Scene::RunPhase(Component::Phase phase, Hook hook)
{
    const std::uint8_t bit = Component::PhaseBit(phase);
    PhaseList& list = _phases[static_cast<std::size_t>(phase)];
    // Components registered during the walk wait for the next one.
    list.Walk(_components.size(), [&](Component& component) {
        if (!component._enabledNotified || component._destroyPending) {
            return;
        }
        if (phase == Component::Phase::LateUpdate) {
            if (!component._started) {
                return;
            }
        } else {
            component.RunStartIfNeeded();
        }
        if ((component._absentHooks & bit) == 0) {
            hook(component);
        }
        // Read again after the start and the hook, since either may have changed it. Once started,
        // a component without this hook has no reason to stay listed; the listed bit guards
        // against one that has already been taken off during the call.
        if ((component._absentHooks & bit) != 0 && component._started && (component._listedPhases & bit) != 0) {
            list.Remove(component);
            component._listedPhases &= static_cast<std::uint8_t>(~bit);
        }
    });
}

void Scene::RunFixedUpdate()
{
    RunPhase(Component::Phase::FixedUpdate, [](Component& component) { component.OnFixedUpdate(); });
}

void Scene::RunUpdate()
{
    RunPhase(Component::Phase::Update, [](Component& component) { component.OnUpdate(); });
}

void Scene::RunLateUpdate()
{
    RunPhase(Component::Phase::LateUpdate, [](Component& component) { component.OnLateUpdate(); });
}

void Scene::DestroyPending()
{
    // Destroy hooks may ask for more destruction; keep going until the queue is empty.
    while (!_pendingDestroys.empty()) {
        std::vector<SceneObject*> batch;
        // Requests made by the hooks below collect in the emptied queue and form the next batch.
        batch.swap(_pendingDestroys);
        // A child whose ancestor is also going is destroyed with the ancestor: drop it first,
        // before any memory is released.
        std::erase_if(batch, [&batch](const SceneObject* object) {
            // Looks at the whole chain of ancestors, not just the parent. If A contains B, B
            // contains C and all three are queued, only A remains.
            for (const SceneObject* up = object->GetParent(); up != nullptr; up = up->GetParent()) {
                if (std::find(batch.begin(), batch.end(), up) != batch.end()) {
                    return true;
                }
            }
            return false;
        });
        for (SceneObject* object : batch) {
            object->RunDestroyHooks();
            // The object is freed when this pointer goes out of scope, after its hooks have run.
            std::unique_ptr<SceneObject> released = object->DetachFromOwner();
        }
    }
    if (_hasDeadComponents) {
        std::erase(_components, nullptr);
        // Survivors at 0, 2 and 3 become 0, 1 and 2. Their relative order is unchanged, so the
        // phase lists stay sorted without a rebuild. This must not happen during a walk, which
        // compares against the old indices.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            _components[i]->_sceneIndex = i;
        }
        _hasDeadComponents = false;
    }
}

void Scene::DestroyAll()
{
    // Runs every destroy hook now; the objects themselves are freed with the scene, which the
    // scene manager keeps until the end of the frame (the unload may come from inside it).
    for (auto& root : _roots) {
        // Every root is marked before the first hook runs.
        root->MarkDestroyed();
    }
    // A hook may add a root; the index survives the growth, and the new root is visited too.
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        _roots[i]->RunDestroyHooks();
    }
    // These queues hold plain pointers to objects that are about to be freed, so nothing may
    // remain in them.
    _pendingDestroys.clear();
    _pendingCreates.clear();
    _pendingStarts.clear();
}

} // namespace gridhold::engine
