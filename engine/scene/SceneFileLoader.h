#pragma once
// The scene loader the engine installs: scenes are the files assets/scenes/<name>.scene.json of the
// resources service's data folder, by exact name, read by the data-file reader.

#include "engine/scene/ISceneLoader.h"

namespace Engine {

/// Fills scenes from their files (see the top of this header).
class SceneFileLoader : public ISceneLoader {
public:
    bool HasScene(const std::string& name) const override;
    /// Throws DataFileException when the file does not fit.
    void Populate(const std::string& name, const Scene& scene) override;
};

} // namespace Engine
