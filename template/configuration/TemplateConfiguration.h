#pragma once
// The template's own configuration asset at resources "configuration/templateconfiguration". So far it
// holds the advertising SDK's test devices.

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

    std::vector<std::string> adMobTestDevices;
};

} // namespace Template
