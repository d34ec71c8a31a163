#pragma once

#include "engine/core/Vector.h"

namespace gridhold::engine {

class SceneObject;

// Transform of a scene object: local position (x, y, z), rotation in degrees about the view
// axis, and scale, relative to the parent's node. World values compose through the parents.
class Node {
public:
    explicit Node(SceneObject& owner) : _owner(&owner) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    SceneObject& GetSceneObject() const { return *_owner; }
    Node* GetParent() const { return _parent; }

    Vector3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    float GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vector3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    // Most battlefield objects sit at the scene root; their world position is their own.
    Vector3 GetPosition() const { return _parent == nullptr ? _localPosition : _parent->TransformPoint(_localPosition); }
    void SetPosition(Vector3 position);
    float GetRotation() const;
    void SetRotation(float degrees);
    // World scale, ignoring rotation (scenes here are 2D with uniform or axis-aligned scales).
    Vector3 GetScale() const;

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // Unit vectors of the node's local x and y axes in world space.
    Vector2 Right() const;
    Vector2 Up() const;

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* _owner;
    // Kept in step with the owner's parent object, so that transforms never leave the node.
    Node* _parent = nullptr;
    Vector3 _localPosition {};
    float _localRotation = 0.0f;
    Vector3 _localScale {1.0f, 1.0f, 1.0f};
};

} // namespace gridhold::engine
