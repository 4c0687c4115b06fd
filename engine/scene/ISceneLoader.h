#pragma once
// The seam through which scene files reach the scene containers: the data-file reader implements
// it and installs it with SceneRegistry::SetSceneLoader. The engine makes the empty scene, calls
// Populate, and completes the load operation (or fails it with the exception's message).

#include <string>

namespace Engine {

class Scene;

/// Fills scenes from their files.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    /// Whether a scene of this name can be loaded.
    virtual bool HasScene(const std::string& name) const = 0;
    /// Creates the objects of the named scene in `scene` (new, empty, not yet loaded), e.g. with
    /// SceneObject::Create(name, scene). Throws when the file does not fit; the engine then removes
    /// the partly filled scene and fails the load with the exception's message.
    virtual void Populate(const std::string& name, const Scene& scene) = 0;
};

} // namespace Engine
