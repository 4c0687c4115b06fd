#pragma once
// A component: a part of one scene object (its transform, a behaviour, ...). Component classes
// declare themselves with ENGINE_COMPONENT(Self, Base), which is ENGINE_REFLECTED plus the record of
// which per-frame steps the class overrides (decided at compile time), so that only behaviours that
// override a per-frame step are entered in that step's list. Adding a component whose class lacks
// its own ENGINE_COMPONENT is refused. Step overrides must be protected or public: one that a class
// hides as private from its subclasses is assumed overridden by them.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/PoolAllocator.h"
#include "engine/object/SceneObject.h"

namespace Engine {

class Behaviour;
class Routine;
class Transform;

namespace Detail {

/// The steps a behaviour class overrides, as bits.
enum StepBits : std::uint8_t {
    kPhysicsStepBit = 1,
    kFrameStepBit = 2,
    kAfterFrameStepBit = 4,
    kFirstFrameStepBit = 8,
};

/// What ENGINE_COMPONENT records of a class: the class itself and the steps it overrides.
struct ComponentTraits {
    const std::type_info* declared = nullptr;
    std::uint8_t steps = 0;
};

/// Finds a class's step overrides; a friend of every component class, so it sees protected steps.
template <typename T>
struct StepProbe {
    static ComponentTraits Traits() {
        std::uint8_t steps = 0;
        if constexpr (T::IsBehaviourClass) {
            if constexpr (requires { &T::PhysicsStep; }) {
                if constexpr (!std::is_same_v<decltype(&T::PhysicsStep), void (Behaviour::*)()>) steps |= kPhysicsStepBit;
            } else {
                steps |= kPhysicsStepBit;
            }
            if constexpr (requires { &T::FrameStep; }) {
                if constexpr (!std::is_same_v<decltype(&T::FrameStep), void (Behaviour::*)()>) steps |= kFrameStepBit;
            } else {
                steps |= kFrameStepBit;
            }
            if constexpr (requires { &T::AfterFrameStep; }) {
                if constexpr (!std::is_same_v<decltype(&T::AfterFrameStep), void (Behaviour::*)()>) steps |= kAfterFrameStepBit;
            } else {
                steps |= kAfterFrameStepBit;
            }
            if constexpr (requires { &T::FirstFrameStep; }) {
                if constexpr (!std::is_same_v<decltype(&T::FirstFrameStep), Routine (Behaviour::*)()>) steps |= kFirstFrameStepBit;
            } else {
                steps |= kFirstFrameStepBit;
            }
        }
        return ComponentTraits{&typeid(T), steps};
    }
};

} // namespace Detail

/// Base of everything that can be added to a scene object.
class Component : public Object {
    ENGINE_REFLECTED(Component, Object)

public:
    /// False here; true from Behaviour down (read by ENGINE_COMPONENT).
    static constexpr bool IsBehaviourClass = false;

    /// The scene object this component is part of (empty once the component is destroyed).
    Ref<SceneObject> sceneObject() const { return Ref<SceneObject>(sceneObject_); }
    /// The transform of the scene object.
    Ref<Transform> transform() const;
    /// The scene object's name.
    std::string name() const override;
    /// Renames the scene object.
    void SetName(std::string name) override;
    /// The scene object's tag test.
    bool CompareTag(std::string_view tag) const;

    /// The forms of SceneObject, asked of this component's scene object.
    template <typename T>
    Ref<T> GetComponent() const {
        return Owner().template GetComponent<T>();
    }
    Ref<Component> GetComponent(const Type& type) const { return Owner().GetComponent(type); }
    template <typename T>
    std::vector<Ref<T>> GetComponents() const {
        return Owner().template GetComponents<T>();
    }
    std::vector<Ref<Component>> GetComponents(const Type& type) const { return Owner().GetComponents(type); }
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return Owner().template GetComponentInChildren<T>(includeInactive);
    }
    Ref<Component> GetComponentInChildren(const Type& type, bool includeInactive = false) const {
        return Owner().GetComponentInChildren(type, includeInactive);
    }
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Owner().template GetComponentsInChildren<T>(includeInactive);
    }
    std::vector<Ref<Component>> GetComponentsInChildren(const Type& type, bool includeInactive = false) const {
        return Owner().GetComponentsInChildren(type, includeInactive);
    }
    template <typename T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return Owner().template GetComponentInParent<T>(includeInactive);
    }
    Ref<Component> GetComponentInParent(const Type& type, bool includeInactive = false) const {
        return Owner().GetComponentInParent(type, includeInactive);
    }
    template <typename T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return Owner().template GetComponentsInParent<T>(includeInactive);
    }
    std::vector<Ref<Component>> GetComponentsInParent(const Type& type, bool includeInactive = false) const {
        return Owner().GetComponentsInParent(type, includeInactive);
    }

    /// A new default S from the pool of its class; the registry's factory makes components here.
    template <typename S>
    static std::shared_ptr<S> MakeShared() {
        return Detail::MakePooled<S>();
    }

protected:
    Component() = default;
    ~Component() override;

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class Transform;
    friend class Object;
    template <typename>
    friend struct Detail::StepProbe;

    /// Written by ENGINE_COMPONENT in every component class.
    virtual Detail::ComponentTraits ComponentTraitsOf() const { return Detail::ComponentTraits{&typeid(Component), 0}; }
    /// Called once the component is part of its object (behaviours run their creation step here).
    virtual void Attached(const Detail::ComponentTraits&) {}
    /// The object became active or inactive in the hierarchy.
    virtual void ObjectActivityChanged() {}
    /// Destruction, first half: stop working (behaviours: routines stopped, disable step).
    virtual void BeginDestruction() {}
    /// Destruction, second half: the destruction step.
    virtual void RunDestructionStep() {}

    void DestroyNow() override;
    const SceneObject& Owner() const { return *sceneObject().Get(); }

    /// Keeps the scene object's name for a destroyed component (error reports ask for it).
    void KeepLastName(const std::string& name);

    SceneObject* sceneObject_ = nullptr;
};

} // namespace Engine

/// Declares a component class: ENGINE_REFLECTED plus the record of the steps it overrides.
#define ENGINE_COMPONENT(Self, Base)                                                        \
    ENGINE_REFLECTED(Self, Base)                                                            \
    template <typename>                                                                     \
    friend struct ::Engine::Detail::StepProbe;                                              \
    ::Engine::Detail::ComponentTraits ComponentTraitsOf() const override {                  \
        return ::Engine::Detail::StepProbe<Self>::Traits();                                 \
    }

#include "engine/object/Transform.h"
