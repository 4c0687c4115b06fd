#pragma once
// The template's own configuration asset at resources "configuration/templateconfiguration": a version
// number of the configuration and the advertising SDK's test devices.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineDataObject.h"

namespace Template {

/// The template's configuration asset (see the top of this header).
class TemplateConfiguration : public Kestrune::EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(TemplateConfiguration, Kestrune::EngineWrapper::EngineDataObject)
    static void Reflect(Engine::TypeBuilder<TemplateConfiguration>& builder);

public:
    static inline const std::string TemplateConfigurationName = "configuration/templateconfiguration";
    /// The asset; empty when it is missing.
    static Engine::Ref<TemplateConfiguration> GetInstance();

    std::int32_t versionNumber = 1;
    /// Advertising test-device ids handed to the advert service.
    std::vector<std::string> adMobTestDevices;
};

} // namespace Template
