/*
 * Turns an authored path string into an optional target and passes the indent flag to the
 * installed action, which does the writing.
 */
#include "framework/services/datastorage/DataStorageExportAsset.h"

#include <utility>

#include "engine/lang/Registry.h"
#include "framework/core/json/SerialiseIgnoreAttribute.h"

namespace Kestrune::Json {

std::optional<SystemPath> DataStorageExportAsset::exportPath() const {
    if (tempExportPath.empty()) return std::nullopt;
    return SystemPath(tempExportPath);
}

// Replaces any earlier action, since one is held at a time; installing an empty one makes Export
// do nothing.
void DataStorageExportAsset::SetExportAction(Engine::Action<bool> action) { exportAction = std::move(action); }

void DataStorageExportAsset::Export() {
    if (exportAction) exportAction(indented);
}

void DataStorageExportAsset::Reflect(Engine::TypeBuilder<DataStorageExportAsset>& builder) {
    builder.Field("tempExportPath", &DataStorageExportAsset::tempExportPath).Private().Stored();
    builder.Field("indented", &DataStorageExportAsset::indented);
    // Worked out from tempExportPath on each read, so in JSON it would only repeat the stored
    // string.
    builder.Property("exportPath", &DataStorageExportAsset::exportPath).With<SerialiseIgnoreAttribute>();
}

} // namespace Kestrune::Json
