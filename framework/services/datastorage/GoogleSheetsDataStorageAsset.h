#pragma once
// The spreadsheet importer's record of one spreadsheet. The importer lives in the authoring tools:
// it subscribes to FetchSheetCalled, and an editor asks for a fetch through FetchSheet.

#include <string>

#include "engine/lang/Event.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineDataObject.h"

namespace Kestrune {

/// The importer's record of one spreadsheet (see the top of this header).
class GoogleSheetsDataStorageAsset : public EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(GoogleSheetsDataStorageAsset, EngineWrapper::EngineDataObject)

public:
    /// The spreadsheet's id.
    std::string sheetId;
    /// The gid of the spreadsheet's master sheet.
    std::string masterSheetGid;
    /// Whether a fetch is in progress.
    bool busy = false;
    /// Whether fetching is allowed.
    bool allowFetch = false;

    /// Raised by FetchSheet with the editor object that asks; the importer subscribes.
    Engine::Event<Engine::Ref<Engine::Object>> FetchSheetCalled;

    /// Raises FetchSheetCalled(editor) when there is a subscriber.
    void FetchSheet(const Engine::Ref<Engine::Object>& editor);

private:
    static void Reflect(Engine::TypeBuilder<GoogleSheetsDataStorageAsset>& builder);
};

} // namespace Kestrune
