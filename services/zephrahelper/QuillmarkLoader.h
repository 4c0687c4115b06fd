#pragma once
// Brings the publisher's SDK object into the scene: on creation it instantiates the SDK's object
// template and destroys its own object, whose only purpose that was. A missing or broken template
// is logged by name; the loader goes all the same.

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class SceneObjectTemplate;
}

namespace Template::ZephraHelper {

/// The publisher SDK loader (see the top of this header).
class QuillmarkLoader : public Engine::Behaviour {
    ENGINE_COMPONENT(QuillmarkLoader, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<QuillmarkLoader>& builder);

public:
    /// The object template of the publisher's SDK.
    Engine::Ref<Engine::SceneObjectTemplate> quillmarkArchetype;

protected:
    void CreationStep() override;
};

} // namespace Template::ZephraHelper
