/*
 * Does its whole job in the creation step: after the base step it instantiates the template held
 * in the reflected field, or logs why it could not, and then destroys its own object.
 */
#include "services/zephrahelper/QuillmarkLoader.h"

#include <exception>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"

namespace Template::ZephraHelper {

void QuillmarkLoader::CreationStep() {
    Behaviour::CreationStep();
    const Engine::Ref<Engine::SceneObject> own = sceneObject();
    // Built up front because both error messages use it; without an owning object the name is
    // empty.
    const std::string where = "QuillmarkLoader on '" + (own ? own->name() : std::string()) + "'";
    if (!quillmarkArchetype) {
        Engine::Debug::LogError(where + ": quillmarkArchetype is not set; the publisher's SDK is not loaded", this);
    } else {
        try {
            Engine::Resources::Instantiate(quillmarkArchetype);
        } catch (const std::exception& error) {
            // Logged instead of passed on, so the Destroy below still runs.
            Engine::Debug::LogError(where + ": quillmarkArchetype could not be instantiated: " + error.what(), this);
        }
    }
    Destroy(own);
}

void QuillmarkLoader::Reflect(Engine::TypeBuilder<QuillmarkLoader>& builder) {
    builder.Field("quillmarkArchetype", &QuillmarkLoader::quillmarkArchetype);
}

} // namespace Template::ZephraHelper
