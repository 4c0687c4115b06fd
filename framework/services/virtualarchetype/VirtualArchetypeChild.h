#pragma once
// Shows an object template as this object's child without the instance being part of the scene's
// data: the scene stores only the reference to the template, and the instance is made again
// whenever the component is created.

#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"

namespace Kestrune::VirtualArchetypeManagement {

/// A template shown as a child (see the top of this header).
class VirtualArchetypeChild : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(VirtualArchetypeChild, EngineWrapper::EngineBehaviour)
    static void Reflect(Engine::TypeBuilder<VirtualArchetypeChild>& builder);

public:
    static constexpr const char* virtualPrefix = "Virtual_";

    VirtualArchetypeChild();
    ~VirtualArchetypeChild() override;

    const Engine::Ref<Engine::SceneObjectTemplate>& ChildArchetype() const { return childArchetype; }
    void SetChildArchetype(const Engine::Ref<Engine::SceneObjectTemplate>& virtualChildArchetype) { childArchetype = virtualChildArchetype; }
    const Engine::Ref<Engine::SceneObject>& InstantiatedObject() const { return instantiatedObject_; }
    bool HasReferenceToInstantiate() const { return static_cast<bool>(childArchetype); }
    bool HasInstantiatedObject() const { return static_cast<bool>(instantiatedObject_); }

    /// Destroys the current children (at the end of the frame), then instantiates the template as the
    /// only child and names this object after it ("Virtual_NoChildAssigned" without a template).
    void InstantiateVirtualChild();
    /// Makes `go` a child at local zero with no rotation, its scale multiplied by the scales from
    /// this object up to the root.
    void SetObjectAsChild(const Engine::Ref<Engine::SceneObject>& go);
    /// Destroys the instance at once.
    void DestroyInstantiatedObject();

protected:
    void CreationStep() override;

private:
    Engine::Ref<Engine::SceneObjectTemplate> childArchetype;
    Engine::Ref<Engine::SceneObject> instantiatedObject_;
};

} // namespace Kestrune::VirtualArchetypeManagement
