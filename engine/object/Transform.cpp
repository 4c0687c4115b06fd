/*
 * Keeps the parent and child links of scene objects and computes world values from stored local
 * ones. No world value is cached: each read walks the parent_ chain, so a changed ancestor shows
 * at once. Reads towards world space apply each local step from this transform up to the root, and
 * the inverse ones undo them from the root down. Links go both ways, so SetParent and Replace must
 * update parent_, the parent's children_ or the scene's roots, and the change counters together.
 * SetParent checks everything before it edits, then restores world values, stamps, and calls
 * ParentChanged last.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "engine/lang/Exception.h"
#include "engine/object/ObjectTable.h"
#include "engine/object/SceneObject.h"
#include "engine/object/StructureChanges.h"
#include "engine/scene/SceneData.h"

namespace Engine {

namespace {

// The test is for exactly zero, so a tiny divisor still divides: (6, 2, 1) gives 3 and (6, 0, 1)
// gives the fallback 1.
float DivideOr(float value, float divisor, float fallback) { return divisor != 0.0f ? value / divisor : fallback; }

// An axis scaled to zero has lost its coordinate, so it comes back as 0 rather than infinity or
// NaN: (4, 5, 3) over (2, 0, 1) gives (2, 0, 3).
Vector3 DivideScale(const Vector3& value, const Vector3& scale) {
    return {DivideOr(value.x, scale.x, 0.0f), DivideOr(value.y, scale.y, 0.0f), DivideOr(value.z, scale.z, 0.0f)};
}

} // namespace

// Scale comes first, along the unrotated local axes, then rotation, then translation; another
// order would give a different point.
Vector3 Transform::ApplyLocal(const Vector3& point) const {
    return localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
}

// Undoes ApplyLocal in the opposite order: translation, rotation, scale.
Vector3 Transform::ApplyLocalInverse(const Vector3& point) const {
    return DivideScale(Quaternion::Inverse(localRotation_) * (point - localPosition_), localScale_);
}

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
    // A Ref of generation 0 means "no parent"; any other is resolved through Get().
    Transform* newParent = parent.Identity().generation == 0 ? nullptr : parent.Get();
    SceneObject& self = *sceneObject().Get();
    // Setting the same parent again changes nothing: sibling order and stamps stay as they are.
    if (newParent == parent_) return;
    if (self.destroying_ || (newParent != nullptr && newParent->sceneObject().Get()->destroying_))
        throw InvalidOperationException("The hierarchy of a scene object that is being destroyed cannot change.");
    // Walking up from the new parent finds this transform if the link would close a loop, which
    // would make every later walk to the root endless. It runs before any edit, so a throw leaves
    // the hierarchy intact.
    for (const Transform* t = newParent; t != nullptr; t = t->parent_)
        if (t == this) throw InvalidOperationException("A transform cannot become a child of itself or of one of its descendants.");

    // Must be read before parent_ changes, since all three are computed through the old parents.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    Transform* const oldParent = parent_;
    if (parent_ != nullptr) std::erase(parent_->children_, this);
    else if (Detail::SceneData* scene = Detail::FindScene(self.sceneHandle_)) std::erase(scene->roots, &self);

    parent_ = newParent;
    ++Detail::structureChanges;
    if (newParent != nullptr) {
        newParent->children_.push_back(this);
        const std::int32_t parentScene = newParent->sceneObject_->sceneHandle_;
        // The whole subtree takes the parent's scene, not just this object.
        if (parentScene != self.sceneHandle_) self.SetSceneRecursive(parentScene);
    } else if (Detail::SceneData* scene = Detail::FindScene(self.sceneHandle_)) {
        scene->roots.push_back(&self);
    }

    if (worldPositionStays) {
        if (parent_ != nullptr) {
            // parent_ is already the new one here. With an unrotated parent at (10, 0, 0) of scale
            // 2, world (14, 0, 0) becomes local (2, 0, 0).
            localPosition_ = parent_->InverseTransformPoint(worldPosition);
            localRotation_ = Quaternion::Inverse(parent_->rotation()) * worldRotation;
            const Vector3 parentScale = parent_->lossyScale();
            // World scale 6 under parent scale 2 gives local 3; where the parent's scale is 0 no
            // local value can restore it, so the current one stays.
            localScale_ = {DivideOr(worldScale.x, parentScale.x, localScale_.x), DivideOr(worldScale.y, parentScale.y, localScale_.y),
                           DivideOr(worldScale.z, parentScale.z, localScale_.z)};
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    // One count serves the whole move: Stamp marks this transform and the old parent, and the next
    // line gives the new parent the same number.
    Stamp(oldParent);
    if (newParent != nullptr) newParent->childrenStamp_ = changeCount_;
    self.RefreshActivity();
    // Comes last so that an override sees the final links, local values and stamps.
    ParentChanged();
}

// typeid compares exact types, so once a subclass is in place a further replacement is refused.
bool Transform::MayReplace(const SceneObject& owner, const Transform& replacement) {
    return owner.transform_ != nullptr && typeid(*owner.transform_) == typeid(Transform) && typeid(replacement) != typeid(Transform);
}

// Needs an owner that has a transform and a replacement that is a Transform, as neither is checked
// here; MayReplace tests the former.
void Transform::Replace(SceneObject& owner, std::shared_ptr<Component> replacement) {
    Transform* old = owner.transform_;
    // The raw pointer is taken before the shared_ptr is moved into the table.
    auto* made = static_cast<Transform*>(replacement.get());
    Detail::ObjectTable::Add(std::move(replacement));
    made->sceneObject_ = &owner;
    made->parent_ = old->parent_;
    made->children_ = std::move(old->children_);
    made->localPosition_ = old->localPosition_;
    made->localRotation_ = old->localRotation_;
    made->localScale_ = old->localScale_;
    // Swapping the pointer in place keeps the sibling index. A root needs no such step, because
    // the scene's list holds scene objects, not transforms.
    if (made->parent_ != nullptr) std::replace(made->parent_->children_.begin(), made->parent_->children_.end(), old, made);
    for (Transform* child : made->children_) child->parent_ = made;
    std::replace(owner.components_.begin(), owner.components_.end(), static_cast<Component*>(old), static_cast<Component*>(made));
    owner.transform_ = made;
    // The old transform is cut off from the hierarchy before it is killed, so it no longer points
    // at the parent, children or owner that now belong to the replacement.
    old->parent_ = nullptr;
    old->children_.clear();
    old->sceneObject_ = nullptr;
    Detail::ObjectTable::Kill(*old);
    made->Stamp(made->parent_);
    ++Detail::structureChanges;
    made->ParentChanged();
}

Ref<Transform> Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return Ref<Transform>(const_cast<Transform*>(t));
}

// The walk starts at this transform, so it counts as a child of itself; a Ref that resolves to
// nothing gives false.
bool Transform::IsChildOf(const Ref<Transform>& parent) const {
    const Transform* target = parent.TryGet();
    if (target == nullptr) return false;
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == target) return true;
    return false;
}

Ref<Transform> Transform::GetChild(std::int32_t index) const {
    // Tested while still signed, since a negative index would turn into a huge std::size_t.
    if (index < 0 || index >= childCount()) throw ArgumentOutOfRangeException("index", "Transform child out of bounds.");
    return Ref<Transform>(children_[static_cast<std::size_t>(index)]);
}

std::int32_t Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<std::int32_t>(it - parent_->children_.begin());
    }
    const SceneObject& self = *sceneObject().Get();
    const Detail::SceneData* scene = Detail::FindScene(self.sceneHandle_);
    // Without a scene there is no root list to search, so the index is 0.
    if (scene == nullptr) return 0;
    const auto it = std::find(scene->roots.begin(), scene->roots.end(), &self);
    return static_cast<std::int32_t>(it - scene->roots.begin());
}

void Transform::SetSiblingIndex(std::int32_t index) {
    MoveInSiblings(index);
    // For a root parent_ is null, so only its own stamp moves.
    Stamp(parent_);
}

void Transform::SetAsLastSibling() {
    MoveInSiblings(std::numeric_limits<std::int32_t>::max());
    Stamp(parent_);
}

void Transform::MoveInSiblings(std::int32_t index) {
    // The limit is the size after removal. In [A, B, C], moving A to 1 leaves [B, C] and gives [B,
    // A, C]; index 9 is clamped to 2 and gives [B, C, A]. An item not in the list changes nothing.
    auto move = [index](auto& list, auto* item) {
        const auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        const std::int32_t last = static_cast<std::int32_t>(list.size());
        const std::int32_t at = std::clamp(index, 0, last);
        list.insert(list.begin() + at, item);
    };
    if (parent_ != nullptr) {
        move(parent_->children_, this);
        return;
    }
    SceneObject& self = *sceneObject().Get();
    if (Detail::SceneData* scene = Detail::FindScene(self.sceneHandle_)) move(scene->roots, &self);
}

Ref<Transform> Transform::Find(std::string_view name) const {
    for (Transform* child : children_)
        if (child->sceneObject_ != nullptr && child->sceneObject_->name_ == name) return Ref<Transform>(child);
    return Ref<Transform>();
}

Vector3 Transform::position() const { return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& value) {
    // The local position is expressed in the parent's space, so the parent's inverse is used, not
    // this transform's.
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(value) : value;
    Stamp();
}

Quaternion Transform::rotation() const {
    Quaternion result = localRotation_;
    // Each ancestor multiplies from the left, so the root's rotation is applied last.
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) result = t->localRotation_ * result;
    return result;
}

void Transform::SetRotation(const Quaternion& value) {
    // Solves parent rotation * local = value for local.
    localRotation_ = parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * value : value;
    Stamp();
}

// The order is free, as each setter depends only on the parents; the change count rises by two.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    Vector3 result = localScale_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) result = Vector3::Scale(t->localScale_, result);
    return result;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 result = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    for (const Transform* t = parent_; t != nullptr; t = t->parent_)
        result = Matrix4x4::TRS(t->localPosition_, t->localRotation_, t->localScale_) * result;
    return result;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& point) const {
    Vector3 result = ApplyLocal(point);
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) result = t->ApplyLocal(result);
    return result;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // Parent links only lead upwards, but the root's step must be undone first, so the chain is
    // collected and read backwards. With a root at (10, 0, 0) and a child at local (1, 0, 0),
    // neither rotated nor scaled, world (13, 0, 0) becomes (3, 0, 0), then (2, 0, 0).
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t != nullptr; t = t->parent_) chain.push_back(t);
    Vector3 result = point;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) result = (*it)->ApplyLocalInverse(result);
    return result;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    Vector3 result = vector;
    for (const Transform* t = this; t != nullptr; t = t->parent_) result = t->localRotation_ * Vector3::Scale(t->localScale_, result);
    return result;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t != nullptr; t = t->parent_) chain.push_back(t);
    Vector3 result = vector;
    // Same root-first order as InverseTransformPoint, without subtracting positions.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        result = DivideScale(Quaternion::Inverse((*it)->localRotation_) * result, (*it)->localScale_);
    return result;
}

} // namespace Engine
