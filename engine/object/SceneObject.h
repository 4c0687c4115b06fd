#pragma once
// A scene object: a named thing in a scene with an active flag, a transform (always its first
// component, through which it has a parent and children) and further components in order.
//
// Activity. An object is active in the hierarchy when it and all its ancestors are active. When
// that changes, its behaviours are told, parents before children, components in order: becoming
// active, each behaviour not yet created runs its creation step, then (when enabled) its enable
// step; becoming inactive, each behaviour's routines are stopped and live ones run their disable
// step. A behaviour added to an inactive object waits for the object's first activation before its
// creation step.
//
// Component queries: a T matches a component of class T, of a class derived from T, or of a class
// implementing the interface T; the type-erased forms match by registry type (IsAssignableFrom).
// "InChildren" searches the object and its descendants depth first, "InParent" the object and its
// ancestors; both skip inactive objects unless `includeInactive`. GetComponent forms return an
// empty Ref when nothing matches.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/PoolAllocator.h"

namespace Engine {

class Component;
class Scene;
class Transform;

namespace Detail {
struct SceneData;
/// A component test for the searches: the component and a context the test was made with.
using ComponentMatch = bool (*)(const Component* component, const void* context);
/// The answers of one target class's casts, per dynamic class of component: where the target part
/// lies from the component part, or none. A class's layout is fixed, so dynamic_cast (which compares
/// type names along the hierarchy) runs once per class instead of once per component per query.
/// Only whole objects are asked (a component is listed after its construction and unlisted before
/// its destruction), so the offset of a virtual base is that of the finished class.
class ComponentCastCache {
public:
    using Cast = const void* (*)(const Component* component);
    /// The component as the target class (through `cast` the first time its class is seen), or null.
    const void* Apply(const Component* component, Cast cast);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    void Insert(const Slot& entry);
    std::vector<Slot> slots_; // open addressing, a power of two long, at most half full
    std::size_t used_ = 0;
};
template <typename T>
const void* DynamicCastTo(const Component* component) {
    return dynamic_cast<const T*>(component);
}
template <typename T>
const void* CachedCastTo(const Component* component) {
    thread_local ComponentCastCache cache;
    return cache.Apply(component, &DynamicCastTo<T>);
}
/// The component as a T, or null (null for null).
template <typename T>
T* ComponentAs(const Component* component) {
    return static_cast<T*>(const_cast<void*>(CachedCastTo<std::remove_cv_t<T>>(component)));
}
template <typename T>
bool IsComponentOf(const Component* component, const void*) {
    return ComponentAs<const T>(component) != nullptr;
}
/// Matches components whose registry type is assignable to the Type given as context.
bool IsComponentOfType(const Component* component, const void* type);
} // namespace Detail

/// A named object in a scene, with a transform and components (see the top of this header).
class SceneObject final : public Object {
    ENGINE_REFLECTED(SceneObject, Object)
    static void Reflect(::Engine::TypeBuilder<SceneObject>& builder);

    struct Key {
        explicit Key() = default;
    };

public:
    /// Use Create(); the key keeps construction inside the engine.
    SceneObject(Key, std::string name);

    std::string name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }

    /// A new active scene object with a transform, as a root object of the active scene.
    static Ref<SceneObject> Create(std::string name = "New Scene Object");
    /// A new active scene object as a root object of the given scene (loaded or being loaded);
    /// ArgumentException when the scene is not valid.
    static Ref<SceneObject> Create(std::string name, const Scene& scene);

    /// The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// Sets the own flag; activity changes of the object and its descendants run their steps.
    void SetActive(bool active);
    /// Active itself and through all ancestors.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// The layer number, 0 to 31 (ArgumentOutOfRangeException otherwise).
    std::int32_t layer() const { return layer_; }
    void SetLayer(std::int32_t layer);
    /// The tag, "Untagged" by default.
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    /// The transform (the first component).
    Ref<Transform> transform() const;
    /// The scene the object belongs to (that of its root object).
    Scene scene() const;

    /// Adds a new component of class T (default-constructed) and returns it. Its creation and
    /// enable steps run now when the object is active. InvalidOperationException for a second
    /// transform or a class without its own ENGINE_COMPONENT.
    template <typename T>
    Ref<T> AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component class");
        static_assert(!std::is_abstract_v<T>, "AddComponent needs a concrete class");
        std::shared_ptr<T> component = Detail::MakePooled<T>();
        T* raw = component.get();
        Attach(std::static_pointer_cast<Component>(std::move(component)));
        return Ref<T>(raw);
    }
    /// Adds a component made by the registry type's factory. ArgumentException when the type is not
    /// a component class or cannot be created.
    Ref<Component> AddComponent(const Type& type);

    /// The first component that is a T, or empty.
    template <typename T>
    Ref<T> GetComponent() const {
        return Ref<T>(Detail::ComponentAs<T>(Find(&Detail::IsComponentOf<T>, nullptr, Search::Self, true)));
    }
    /// The first component of the registry type, or empty.
    Ref<Component> GetComponent(const Type& type) const;
    /// Every component that is a T, in order.
    template <typename T>
    std::vector<Ref<T>> GetComponents() const {
        return Typed<T>(Collect(&Detail::IsComponentOf<T>, nullptr, Search::Self, true));
    }
    /// Every component of the registry type, in order.
    std::vector<Ref<Component>> GetComponents(const Type& type) const;
    /// The first T on this object or below it, depth first.
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return Ref<T>(Detail::ComponentAs<T>(Find(&Detail::IsComponentOf<T>, nullptr, Search::Children, includeInactive)));
    }
    /// The first component of the registry type on this object or below it, depth first.
    Ref<Component> GetComponentInChildren(const Type& type, bool includeInactive = false) const;
    /// Every T on this object and below it, depth first.
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Typed<T>(Collect(&Detail::IsComponentOf<T>, nullptr, Search::Children, includeInactive));
    }
    /// Every component of the registry type on this object and below it, depth first.
    std::vector<Ref<Component>> GetComponentsInChildren(const Type& type, bool includeInactive = false) const;
    /// The first T on this object or an ancestor, nearest first.
    template <typename T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return Ref<T>(Detail::ComponentAs<T>(Find(&Detail::IsComponentOf<T>, nullptr, Search::Parents, includeInactive)));
    }
    /// The first component of the registry type on this object or an ancestor, nearest first.
    Ref<Component> GetComponentInParent(const Type& type, bool includeInactive = false) const;
    /// Every T on this object and its ancestors, nearest first.
    template <typename T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return Typed<T>(Collect(&Detail::IsComponentOf<T>, nullptr, Search::Parents, includeInactive));
    }
    /// Every component of the registry type on this object and its ancestors, nearest first.
    std::vector<Ref<Component>> GetComponentsInParent(const Type& type, bool includeInactive = false) const;

private:
    std::string name_;
    friend class Object;
    friend class Component;
    friend class Transform;
    friend class SceneRegistry;
    friend class Behaviour;

    enum class Search { Self, Children, Parents };

    // Component* results are handed out as Ref at once; templates cast them (Component may be
    // incomplete here, so they never touch it directly).
    Component* Find(Detail::ComponentMatch match, const void* context, Search search, bool includeInactive) const;
    std::vector<Component*> Collect(Detail::ComponentMatch match, const void* context, Search search,
                                    bool includeInactive) const;
    template <typename T>
    static std::vector<Ref<T>> Typed(const std::vector<Component*>& components) {
        std::vector<Ref<T>> typed;
        typed.reserve(components.size());
        for (Component* component : components) typed.emplace_back(Detail::ComponentAs<T>(component));
        return typed;
    }
    static std::vector<Ref<Component>> Refs(const std::vector<Component*>& components);

    static Ref<SceneObject> CreateIn(std::string name, Detail::SceneData& scene);
    static void Propagate(SceneObject& object, bool parentActive, std::vector<Ref<SceneObject>>& changed);
    void Attach(std::shared_ptr<Component> component);
    void DestroyNow() override;
    /// Recomputes activeInHierarchy below this object and tells the behaviours whose object changed.
    void RefreshActivity();
    /// Sets the scene of this object and its descendants.
    void SetSceneRecursive(std::int32_t sceneHandle);
    /// This object and its descendants, depth first (parents before children).
    void CollectHierarchy(std::vector<SceneObject*>& out);
    SceneObject* Parent() const;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    std::int32_t layer_ = 0;
    std::string tag_ = "Untagged";
    std::int32_t sceneHandle_ = 0;
    Transform* transform_ = nullptr;
    std::vector<Component*> components_;
};

} // namespace Engine

#include "engine/object/Component.h"
#include "engine/scene/Scene.h"
