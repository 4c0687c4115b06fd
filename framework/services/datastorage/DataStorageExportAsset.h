#pragma once
// The settings of a JSON export of a data storage asset: where to and whether indented. The export
// itself is tooling's: it installs the action that writes the JSON, and Export() runs it.

#include <optional>
#include <string>

#include "engine/lang/Delegate.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/services/paths/SystemPath.h"

namespace Kestrune::Json {

/// Where and how a data storage asset is exported as JSON (see the top of this header).
class DataStorageExportAsset : public EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(DataStorageExportAsset, EngineWrapper::EngineDataObject)

public:
    /// Whether the export is indented.
    bool indented = false;

    /// The export's target; none when no path is authored.
    std::optional<SystemPath> exportPath() const;
    /// Installs the action that writes the export (it is given `indented`).
    void SetExportAction(Engine::Action<bool> action);
    /// Runs the installed action with `indented`; nothing when none is installed.
    void Export();

private:
    static void Reflect(Engine::TypeBuilder<DataStorageExportAsset>& builder);

    std::string tempExportPath;
    Engine::Action<bool> exportAction;
};

} // namespace Kestrune::Json
