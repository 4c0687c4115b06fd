#pragma once
// What an onboarding guide asks of a view element it points at: its identifier and the component,
// scene object and transform it stands for.

#include <string>

#include "engine/lang/Exception.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace Kestrune::Onboarding {

/// An onboarding target (see the top of this header).
class IOnboardingObjectLocator {
public:
    virtual ~IOnboardingObjectLocator() = default;
    virtual std::string Id() const = 0;
    /// The linked component as it is; none when absent.
    virtual Engine::Ref<Engine::Component> GetLinkedComponent() const = 0;
    virtual Engine::Ref<Engine::SceneObject> GetLinkedSceneObject() const = 0;
    virtual Engine::Ref<Engine::Transform> GetLinkedTransform() const = 0;

    /// The linked component as a TComponent: none when absent, InvalidCastException when it is of
    /// another kind.
    template <typename TComponent>
    Engine::Ref<TComponent> GetLinkedComponent() const {
        const Engine::Ref<Engine::Component> linked = GetLinkedComponent();
        if (!linked) return Engine::Ref<TComponent>();
        const Engine::Ref<TComponent> cast = linked.template As<TComponent>();
        if (!cast)
            throw Engine::InvalidCastException("Unable to cast object of type '" + linked->GetType().FullName() + "' to type '" +
                                               TComponent::StaticType().FullName() + "'.");
        return cast;
    }
};

} // namespace Kestrune::Onboarding
