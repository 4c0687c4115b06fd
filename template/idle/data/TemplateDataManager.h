#pragma once
// The template's data manager: the template's and the game's localisation tables, the active language,
// and the one way template and game code turn localisation keys into text.

#include "engine/lang/Reflected.h"
#include "framework/services/datastorage/BaseDataManager.h"

namespace Template {

/// The template's data manager (see the top of this header).
class TemplateDataManager : public Kestrune::BaseDataManager {
    ENGINE_COMPONENT(TemplateDataManager, Kestrune::BaseDataManager)

public:
    /// Remote data is not supported: NotImplementedException.
    void LoadRemoteData(Engine::Action<> onCompleteCallback) override;
};

} // namespace Template
