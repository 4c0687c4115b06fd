/*
 * Finds a scene's file by name in the resources index and passes its contents to the data-file
 * reader.
 */
#include "engine/scene/SceneFileLoader.h"

#include "engine/lang/Exception.h"
#include "engine/resources/Resources.h"
#include "engine/scene/DataFileReader.h"

namespace Engine {

bool SceneFileLoader::HasScene(const std::string& name) const { return Resources::Index().FindScene(name) != nullptr; }

void SceneFileLoader::Populate(const std::string& name, const Scene& scene) {
    const AssetIndex& index = Resources::Index();
    const AssetIndex::File* file = index.FindScene(name);
    // Checked again because Populate runs later than the HasScene test made when the load is
    // requested.
    if (file == nullptr) throw InvalidOperationException("The scene '" + name + "' cannot be loaded: there is no scene of that name.");
    DataFileReader::PopulateScene(DataFileReader::ReadFile(index.FullPath(*file), index.Label(*file)), scene);
}

} // namespace Engine
