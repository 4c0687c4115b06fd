#pragma once
// The position, rotation and scale of a scene object, and its place in the hierarchy: parent and
// ordered children. Every scene object has exactly one, as its first component; it is destroyed
// only with its object. Local values are stored; world values are computed through the parents.
// Axes: x right, y up, z forward.
//
// Parenting moves a root object out of its scene's root list (into the parent's scene, when that
// differs); unparenting makes it a root of its scene again, at the end of the root list.
//
// A subclass (the UI's rect transform) may take the place of an object's plain transform: adding
// one as a component replaces the plain transform, keeping parent, children and local values (the
// plain transform's Refs read as dead). ChangeCount() counts every local-value and hierarchy change
// of any transform; each transform's ChangeStamp() is the count at its own last change and
// ChildrenStamp() at the last change of its child list, so a cache built from one subtree (a canvas's
// hit index) rebuilds only when a transform of that subtree changed.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace Engine {

/// Position, rotation, scale and hierarchy of a scene object.
class Transform : public Component {
    ENGINE_COMPONENT(Transform, Component)
    static void Reflect(::Engine::TypeBuilder<Transform>& builder);

public:
    /// Made by SceneObject::Create only (AddComponent refuses a second transform).
    Transform() = default;

    /// The parent, or empty for a root object.
    Ref<Transform> parent() const { return Ref<Transform>(parent_); }
    /// Re-parents (null makes the object a root of its scene). With `worldPositionStays` the world
    /// position, rotation and (as far as it can) scale are kept; otherwise the local values are.
    /// InvalidOperationException when the parent is this transform or one of its descendants.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    /// The topmost transform above this one (itself for a root).
    Ref<Transform> root() const;
    /// Whether this transform is `parent` or below it.
    bool IsChildOf(const Ref<Transform>& parent) const;

    /// The number of direct children.
    std::int32_t childCount() const { return static_cast<std::int32_t>(children_.size()); }
    /// The child at an index; ArgumentOutOfRangeException outside 0..childCount-1.
    Ref<Transform> GetChild(std::int32_t index) const;
    /// The place among the siblings (the scene's root objects for a root).
    std::int32_t GetSiblingIndex() const;
    /// Moves to a place among the siblings (clamped to the list).
    void SetSiblingIndex(std::int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The first direct child with exactly this name, or empty.
    Ref<Transform> Find(std::string_view name) const;

    /// Position, rotation and scale relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value) {
        localPosition_ = value;
        Stamp();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value) {
        localRotation_ = value;
        Stamp();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value) {
        localScale_ = value;
        Stamp();
    }
    /// The local rotation as Euler angles in degrees.
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& value) { SetLocalRotation(Quaternion::Euler(value)); }

    /// World position.
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    /// World rotation.
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    /// Sets world position and rotation together.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    /// The world rotation as Euler angles in degrees.
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& value) { SetRotation(Quaternion::Euler(value)); }
    /// World scale as the product of the local scales (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    /// The world's z, x and y axes of this transform.
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    /// Local space to world space (parents' matrices times this transform's TRS).
    Matrix4x4 localToWorldMatrix() const;
    /// World space to local space.
    Matrix4x4 worldToLocalMatrix() const;
    /// A local point in world space.
    Vector3 TransformPoint(const Vector3& point) const;
    /// A world point in local space.
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// A local direction in world space (rotation only).
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    /// A world direction in local space (rotation only).
    Vector3 InverseTransformDirection(const Vector3& direction) const {
        return Quaternion::Inverse(rotation()) * direction;
    }
    /// A local vector in world space (rotation and scale, no translation).
    Vector3 TransformVector(const Vector3& vector) const;
    /// A world vector in local space (rotation and scale, no translation).
    Vector3 InverseTransformVector(const Vector3& vector) const;

    /// The number of local-value and hierarchy changes of all transforms so far (only ever grows).
    static std::uint64_t ChangeCount() { return changeCount_; }
    /// ChangeCount() at this transform's last local-value or parent change.
    std::uint64_t ChangeStamp() const { return changeStamp_; }
    /// ChangeCount() at the last change of this transform's children (added, removed or reordered).
    std::uint64_t ChildrenStamp() const { return childrenStamp_; }

protected:
    /// Called after SetParent changed the parent (also after a replacement took this place).
    virtual void ParentChanged() {}

private:
    friend class SceneObject;
    friend class SceneRegistry;

    /// This transform's own TRS applied to a point, and its inverse.
    Vector3 ApplyLocal(const Vector3& point) const;
    Vector3 ApplyLocalInverse(const Vector3& point) const;
    /// The sibling list this transform sits in (the parent's children, or the scene's roots).
    void MoveInSiblings(std::int32_t index);
    /// Whether `replacement` may take the place of `owner`'s transform: a subclass replacing a plain one.
    static bool MayReplace(const SceneObject& owner, const Transform& replacement);
    /// Puts `replacement` in the place of `owner`'s plain transform (see the top of this header).
    static void Replace(SceneObject& owner, std::shared_ptr<Component> replacement);

    /// Counts a change of this transform (and of the child list of `parent`, when given).
    void Stamp(Transform* parent = nullptr) {
        changeStamp_ = ++changeCount_;
        if (parent != nullptr) parent->childrenStamp_ = changeCount_;
    }

    static inline std::uint64_t changeCount_ = 0;
    std::uint64_t changeStamp_ = 0;
    std::uint64_t childrenStamp_ = 0;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
};

} // namespace Engine
