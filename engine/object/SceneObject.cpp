/*
 * Builds scene objects, keeps their activity flags up to date, attaches and finds their
 * components, and destroys whole hierarchies. The object table owns the objects and components;
 * the links between them (components_, transform_, children_, a scene's roots) are plain pointers,
 * so an object enters the table before a Ref to it is made and leaves the lists before its
 * identity ends. Steps run on components may change these lists, so the walks that run them go
 * over copied Refs and test each one again. Searches run no steps and use plain pointers until
 * they return.
 */
#include "engine/object/SceneObject.h"
#include "engine/object/StructureChanges.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneData.h"

namespace Engine {

namespace Detail {

// Needs a non-null component, since typeid reads its dynamic class. A class the registry does not
// know matches no type at all, not even that of a registered base.
bool IsComponentOfType(const Component* component, const void* type) {
    const Type* own = FindTypeOf(typeid(*component));
    return own != nullptr && static_cast<const Type*>(type)->IsAssignableFrom(*own);
}

namespace {
// Addresses of type_info objects are aligned, so their low bits hardly differ, yet the callers'
// mask keeps only low bits. The multiplication spreads the differences upwards and the shift
// brings the upper half down to where the mask looks.
std::size_t Hash(const std::type_info* type) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32);
}
} // namespace

// Looks the dynamic class up by the address of its type_info and, on a hit, adds the stored offset
// to the component's address; on a miss it runs the cast and stores the result, a failed cast
// included. Should one class have two type_info addresses, each simply gets its own slot with the
// same answer.
const void* ComponentCastCache::Apply(const Component* component, Cast cast) {
    if (component == nullptr) return nullptr;
    const std::type_info* type = &typeid(*component);
    const auto base = reinterpret_cast<std::uintptr_t>(component);
    // The sum is done on unsigned integers, so a target part lying before the component part works
    // too: base 0x1000 with offset -16 wraps round to 0x0FF0.
    const auto at = [](std::uintptr_t address, std::ptrdiff_t offset) {
        return reinterpret_cast<const void*>(address + static_cast<std::uintptr_t>(offset));
    };
    if (!slots_.empty()) {
        const std::size_t mask = slots_.size() - 1;
        // Probes linearly from the hashed slot. Entries are never removed, so the first empty slot
        // proves the class absent, and as half the table or more is empty the loop ends.
        for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.type == type) return slot.offset == kNone ? nullptr : at(base, slot.offset);
            if (slot.type == nullptr) break;
        }
    }
    const void* cast_ = cast(component);
    // Offset 0 is an ordinary answer (the target part starts where the component part does), so
    // "no such part" needs the separate value kNone.
    const std::ptrdiff_t offset =
        cast_ == nullptr ? kNone : static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(cast_) - base);
    // Grows before the insertion so that the table stays at most half full. The first entry makes
    // 16 slots; the ninth finds 2 * 9 > 16 and doubles them to 32. Every old entry is inserted
    // afresh because its place depends on the mask.
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.type != nullptr) Insert(slot);
    }
    Insert(Slot{type, offset});
    return cast_;
}

// Expects that the class is not in the table yet and that a slot is free; Apply sees to both, and
// nothing is checked here.
void ComponentCastCache::Insert(const Slot& entry) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Hash(entry.type) & mask;
    while (slots_[i].type != nullptr) i = (i + 1) & mask;
    slots_[i] = entry;
    ++used_;
}

} // namespace Detail

SceneObject::SceneObject(Key, std::string name) { name_ = std::move(name); }

Ref<SceneObject> SceneObject::Create(std::string name) { return CreateIn(std::move(name), Detail::ActiveScene()); }

Ref<SceneObject> SceneObject::Create(std::string name, const Scene& scene) {
    Detail::SceneData* data = Detail::FindScene(scene.handle());
    if (data == nullptr) throw ArgumentException("The scene is not valid.", "scene");
    return CreateIn(std::move(name), *data);
}

// The table takes over the shared pointer first; the raw pointer stays good because moving the
// owner does not move the object. The active flag is set directly, as there are no behaviours to
// tell yet.
Ref<SceneObject> SceneObject::CreateIn(std::string name, Detail::SceneData& scene) {
    auto object = std::make_shared<SceneObject>(Key{}, std::move(name));
    SceneObject* raw = object.get();
    Detail::ObjectTable::Add(std::move(object));
    raw->sceneHandle_ = scene.handle;
    raw->activeInHierarchy_ = true;
    scene.roots.push_back(raw);

    // The transform is linked by hand, because Attach accepts a Transform only as a replacement.
    // Pushing it here, before anything else can be added, makes it the first component.
    auto transform = Detail::MakePooled<Transform>();
    Transform* transformRaw = transform.get();
    Detail::ObjectTable::Add(std::move(transform));
    transformRaw->sceneObject_ = raw;
    raw->components_.push_back(transformRaw);
    raw->transform_ = transformRaw;
    return Ref<SceneObject>(raw);
}

// Under an inactive parent only the own flag changes: the refresh then finds activeInHierarchy_
// unchanged and runs no steps.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

void SceneObject::SetLayer(std::int32_t layer) {
    if (layer < 0 || layer > 31) throw ArgumentOutOfRangeException("layer", "A layer is a number from 0 to 31.");
    layer_ = layer;
}

Ref<Transform> SceneObject::transform() const { return Ref<Transform>(transform_); }

Scene SceneObject::scene() const { return Scene(sceneHandle_); }

// Null for a root object, and also for a destroyed one, whose transform_ has been cleared.
SceneObject* SceneObject::Parent() const {
    if (transform_ == nullptr || transform_->parent_ == nullptr) return nullptr;
    return transform_->parent_->sceneObject_;
}

// An object whose transform_ is already cleared adds just itself.
void SceneObject::CollectHierarchy(std::vector<SceneObject*>& out) {
    out.push_back(this);
    if (transform_ == nullptr) return;
    for (Transform* child : transform_->children_) child->sceneObject_->CollectHierarchy(out);
}

// Changes only the handles; the scenes' lists of roots are not touched here.
void SceneObject::SetSceneRecursive(std::int32_t sceneHandle) {
    std::vector<SceneObject*> hierarchy;
    CollectHierarchy(hierarchy);
    for (SceneObject* object : hierarchy) object->sceneHandle_ = sceneHandle;
}

// Stops at the first object whose flag stays the same, since everything below it then stays the
// same too. Take A over B over C, with B's own flag off: switching A off changes A, finds B
// already inactive and never visits C. An object being destroyed counts as inactive, so
// SetActive(true) from one of its steps cannot bring it back.
void SceneObject::Propagate(SceneObject& object, bool parentActive, std::vector<Ref<SceneObject>>& changed) {
    const bool active = parentActive && object.activeSelf_ && !object.destroying_;
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    changed.emplace_back(&object);
    for (Transform* child : object.transform_->children_) Propagate(*child->sceneObject_, active, changed);
}

void SceneObject::RefreshActivity() {
    // Every flag first, then the steps: a step that changes activity again starts its own refresh,
    // and the notifications below read the flags as they are by then.
    std::vector<Ref<SceneObject>> changed;
    const SceneObject* parent = Parent();
    // A root object is treated as if it had an active parent.
    Propagate(*this, parent == nullptr || parent->activeInHierarchy_, changed);
    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject>& ref : changed) {
        SceneObject* object = ref.TryGet();
        if (object == nullptr) continue;
        // Copied because a step may add or remove components of this object. Below, a component is
        // told only if it still lives and still belongs to this object.
        components.assign(object->components_.begin(), object->components_.end());
        for (const Ref<Component>& component : components)
            if (Component* live = component.TryGet(); live != nullptr && live->sceneObject_ == object) live->ObjectActivityChanged();
    }
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    ++Detail::structureChanges;
    const Component& added = *component;
    const Detail::ComponentTraits traits = added.ComponentTraitsOf();
    // A class derived from a declared component but lacking its own declaration reports its base
    // here, so the two types differ and it is refused. Nothing has been registered or linked by
    // then.
    if (traits.declared == nullptr || *traits.declared != typeid(added))
        throw InvalidOperationException("The component class '" + CppTypeName(typeid(added)) +
                                        "' does not declare itself with ENGINE_COMPONENT.");
    if (const auto* transform = dynamic_cast<const Transform*>(&added); transform != nullptr) {
        if (!Transform::MayReplace(*this, *transform)) throw InvalidOperationException("A scene object has exactly one Transform.");
        Transform::Replace(*this, std::move(component));
        return;
    }
    // Attached comes last: it may run the creation and enable steps, which must find the component
    // in the table, linked to its object and listed.
    Component* raw = component.get();
    Detail::ObjectTable::Add(std::move(component));
    raw->sceneObject_ = this;
    components_.push_back(raw);
    raw->Attached(traits);
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    if (!TypeOf<Component>().IsAssignableFrom(type))
        throw ArgumentException("The type '" + type.FullName() + "' is not a component class.", "type");
    if (type.IsAbstract() || !type.HasFactory())
        throw ArgumentException("The component class '" + type.FullName() + "' cannot be created.", "type");
    // The check above guarantees a Component class, which makes the static cast to Reflected
    // valid; the dynamic cast then tests what the factory really made.
    Value made = type.CreateInstance();
    auto component = std::dynamic_pointer_cast<Component>(std::static_pointer_cast<Reflected>(made.SharedObject()));
    if (!component) throw ArgumentException("The type '" + type.FullName() + "' did not make a component.", "type");
    Component* raw = component.get();
    Attach(std::move(component));
    // Made only after Attach, since a Ref to an object not yet in the table would be dead.
    return Ref<Component>(raw);
}

Component* SceneObject::Find(Detail::ComponentMatch match, const void* context, Search search, bool includeInactive) const {
    switch (search) {
    case Search::Self:
        for (Component* component : components_)
            if (match(component, context)) return component;
        return nullptr;
    case Search::Children: {
        // An inactive object ends the search of its whole branch, because its descendants are
        // inactive as well.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        for (Component* component : components_)
            if (match(component, context)) return component;
        for (Transform* child : transform_->children_)
            if (Component* found = child->sceneObject_->Find(match, context, Search::Children, includeInactive)) return found;
        return nullptr;
    }
    case Search::Parents:
        for (const SceneObject* object = this; object != nullptr; object = object->Parent()) {
            // Goes on instead of stopping, as in the search of children: an inactive object can
            // still have active ancestors.
            if (!includeInactive && !object->activeInHierarchy_) continue;
            for (Component* component : object->components_)
                if (match(component, context)) return component;
        }
        return nullptr;
    }
    return nullptr;
}

std::vector<Component*> SceneObject::Collect(Detail::ComponentMatch match, const void* context, Search search,
                                             bool includeInactive) const {
    std::vector<Component*> found;
    switch (search) {
    case Search::Self:
        for (Component* component : components_)
            if (match(component, context)) found.push_back(component);
        break;
    case Search::Children: {
        std::vector<SceneObject*> hierarchy;
        // CollectHierarchy is non-const only because it hands out mutable pointers; it changes
        // nothing.
        const_cast<SceneObject*>(this)->CollectHierarchy(hierarchy);
        for (const SceneObject* object : hierarchy) {
            if (!includeInactive && !object->activeInHierarchy_) continue;
            for (Component* component : object->components_)
                if (match(component, context)) found.push_back(component);
        }
        break;
    }
    case Search::Parents:
        for (const SceneObject* object = this; object != nullptr; object = object->Parent()) {
            if (!includeInactive && !object->activeInHierarchy_) continue;
            for (Component* component : object->components_)
                if (match(component, context)) found.push_back(component);
        }
        break;
    }
    return found;
}

std::vector<Ref<Component>> SceneObject::Refs(const std::vector<Component*>& components) {
    return std::vector<Ref<Component>>(components.begin(), components.end());
}

// In this and the forms below, the type's address is the search context and is used only during
// the call. A search without a match gives null, which becomes an empty Ref.
Ref<Component> SceneObject::GetComponent(const Type& type) const {
    return Ref<Component>(Find(&Detail::IsComponentOfType, &type, Search::Self, true));
}
std::vector<Ref<Component>> SceneObject::GetComponents(const Type& type) const {
    return Refs(Collect(&Detail::IsComponentOfType, &type, Search::Self, true));
}
Ref<Component> SceneObject::GetComponentInChildren(const Type& type, bool includeInactive) const {
    return Ref<Component>(Find(&Detail::IsComponentOfType, &type, Search::Children, includeInactive));
}
std::vector<Ref<Component>> SceneObject::GetComponentsInChildren(const Type& type, bool includeInactive) const {
    return Refs(Collect(&Detail::IsComponentOfType, &type, Search::Children, includeInactive));
}
Ref<Component> SceneObject::GetComponentInParent(const Type& type, bool includeInactive) const {
    return Ref<Component>(Find(&Detail::IsComponentOfType, &type, Search::Parents, includeInactive));
}
std::vector<Ref<Component>> SceneObject::GetComponentsInParent(const Type& type, bool includeInactive) const {
    return Refs(Collect(&Detail::IsComponentOfType, &type, Search::Parents, includeInactive));
}

void SceneObject::DestroyNow() {
    // The whole hierarchy leaves the world first (every disable step), then every destruction
    // step runs, then every identity ends; so each destruction step can still reach the others.
    // While this runs the hierarchy cannot change (Transform::SetParent refuses).
    ++Detail::structureChanges;
    std::vector<SceneObject*> hierarchy;
    CollectHierarchy(hierarchy);
    // Refs, because a step may destroy another object of the hierarchy; the passes below skip
    // those that are gone.
    const std::vector<Ref<SceneObject>> doomed(hierarchy.begin(), hierarchy.end());
    // All marks are set before any step runs, so an early step cannot reactivate an object whose
    // turn comes later.
    for (SceneObject* object : hierarchy) {
        object->destroying_ = true;
        for (Component* component : object->components_) component->destroying_ = true;
    }

    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject>& ref : doomed) {
        SceneObject* object = ref.TryGet();
        if (object == nullptr) continue;
        object->activeInHierarchy_ = false;
        components.assign(object->components_.begin(), object->components_.end());
        for (const Ref<Component>& component : components)
            if (Component* live = component.TryGet()) live->BeginDestruction();
    }
    for (const Ref<SceneObject>& ref : doomed) {
        SceneObject* object = ref.TryGet();
        if (object == nullptr) continue;
        // Read again rather than reused, so that components added during the first pass get their
        // destruction step as well.
        components.assign(object->components_.begin(), object->components_.end());
        for (const Ref<Component>& component : components)
            if (Component* live = component.TryGet()) live->RunDestructionStep();
    }

    // Leave the parent's children or the scene's roots, then end every identity (objects added
    // below the hierarchy during the steps included; they never became active).
    if (SceneObject* parent = Parent()) {
        std::erase(parent->transform_->children_, transform_);
        transform_->parent_ = nullptr;
    } else if (Detail::SceneData* scene = Detail::FindScene(sceneHandle_)) {
        std::erase(scene->roots, this);
    }
    // Counted a second time because steps ran since the first: a reader that noted the counter
    // during one of them still sees a difference after the unlinking.
    ++Detail::structureChanges;
    hierarchy.clear();
    // Gathered in full before the loop, which clears the transform_ pointers the gathering walks
    // through.
    CollectHierarchy(hierarchy);
    for (SceneObject* object : hierarchy) {
        for (Component* component : object->components_) {
            // The name is passed on before the next statement cuts the component's link to its
            // object.
            component->KeepLastName(object->name_);
            component->sceneObject_ = nullptr;
            Detail::ObjectTable::Kill(*component);
        }
        object->components_.clear();
        object->transform_ = nullptr;
        Detail::ObjectTable::Kill(*object);
    }
}

} // namespace Engine
